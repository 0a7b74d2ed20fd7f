/*
 * Builds the objects behind the video offers: the ad and analytics components, the cloud chest's
 * offer window and the extra reward's offer window. Each window builder creates the widgets and
 * stores pointers to them in its window component, so that the component can work on them later.
 * buildAds then hands the finished windows to the objects that use them. Several of those are
 * reached through pointers in the scene without a check, so they must have been built before.
 */
#include "scenes/ads/ads_scene.h"

#include "ads/adfurikun.h"
#include "ads/admob/startup.h"
#include "ads/analytics.h"
#include "ads/extra_reward_watcher.h"
#include "ads/mediation.h"
#include "ads/mediation_sdk.h"
#include "app/startup/sequence.h"
#include "battle/effects/crystal_burst.h"
#include "battle/main_game.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "screens/timed_battle/result_window.h"
#include "screens/videos/cloud_chest_window.h"
#include "screens/videos/extra_reward_window.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kWatchWidth = 300;

// The ads component gets pointers to the three initialisers, which sit on the same object.
void buildNetworks(GameObject& object) {
  auto& ads = object.add<AdsManaV2>();
  ads._AdmobInitManaV2 = &object.add<AdmobInitManaV2>();
  ads._MediationAdsInitMana = &object.add<MediationAdsInitMana>();
  ads._ADFInitMana = &object.add<ADFInitMana>();
  ads._ADFInitMana->rewardUtility = platform::AdfurikunSdk::inst;
  object.add<FirebaseMana>();
  object.add<EngineServicesMana>();
}

ButtonW& buildWatchButton(GameObject& parent, std::string name, float height, Action onClick = {}) {
  ButtonW& watch =
      button(parent, std::move(name), bottom(0, kWatchWidth, height), ButtonKind::Positive, std::move(onClick));
  addIcon(watch, "icons/video");
  return watch;
}

// The quartz with its level, over a column of chances for the crystals and one for the chests.
void buildChances(DougaAdKakuninWindow& offer, GameObject& parent) {
  constexpr float kRowPitch = 60;
  // The table ends 16 above the watch button, which stands at the bottom of the same group.
  GameObject& table = well(parent, acrossBottom(kButtonHeight + 16, 268)).object();
  offer.textList[offer.kGainLabel] = &label(table, "gain", topLeft(22, 12, 240, 50), kHeading.left().in(kGold));
  offer.AoiSuisyouHousyuIco = &icon(table, "items/55", topRight(104, 10, 54, 54)).object();
  offer.textList[offer.kQuartzLevel] = &label(table, "level", topRight(14, 12, 84, 50), kHeading.left().in(kSky));

  // The loop variable refers to the array's own slot, so the assignment below fills in the
  // window's pointer.
  for (int index = 0; Text * &chance : offer.housyuTextA) {
    // Indexes 0 to 2 run down the left column, those from 3 on down the right. Index 4 gives 74 +
    // 60 * 1 = 134, the second row of the chests; at 56 high, a row leaves a gap of 4 to the next.
    const float top = 74 + kRowPitch * static_cast<float>(index % 3);
    const bool isChest = index++ >= 3;
    GameObject& row = card(table, isChest ? topRight(14, top, 234, 56) : topLeft(14, top, 234, 56)).object();
    icon(row, isChest ? "icons/chest_red" : "icons/crystal", left(12, 42, 42));
    chance = &label(row, "chance", fill(66, 4, 10, 6), kHeading.left());
  }
}

// Its height is set for each of its two layouts.
DougaAdKakuninWindow& buildCloudChestWindow(GameObject& parent) {
  const Window window = kit::window(parent, "cloud_chest", {570, 420});
  auto& offer = window.root.add<DougaAdKakuninWindow>();
  offer.windowRTF = &window.frame.rect();
  offer.textList[offer.kTitle] = &window.title;
  window.addClose([&offer] { offer.BUTTON_Close(); });

  offer.tuuzouObj = &group(window.body, "plain");
  offer.aoiSuisyouObj = &group(window.body, "quartz");
  // The rays and the crystal share a centre: 62 + 150 / 2 and 96 + 82 / 2 are both 137.
  image(*offer.tuuzouObj, "ui/rays", bottom(62, 150, 150), kSky.withAlpha(0.6f));
  icon(*offer.tuuzouObj, "icons/crystal", bottom(96, 82, 82));
  buildChances(offer, *offer.aoiSuisyouObj);
  offer.textList[offer.kDescription] = &label(window.body, "description", acrossTop(4, 148), kBody.wrapped());

  const auto watchLabel = [&offer](GameObject& layout) {
    // Each layout gets a button of its own with the same action, and the window keeps a pointer to
    // its caption. The handler refers to the component, not to a local object, so it still works
    // after the builder returns.
    return buildWatchButton(layout, "cloud_chest.watch", kButtonHeight, [&offer] { offer.BUTTON_Show(); }).buttonTMP;
  };
  offer.textList[offer.kPlainWatch] = watchLabel(*offer.tuuzouObj);
  offer.textList[offer.kQuartzWatch] = watchLabel(*offer.aoiSuisyouObj);
  return offer;
}

DougaAdTimeRankingTuikaHousyuWindow& buildExtraRewardWindow(GameObject& parent) {
  const Window window = kit::window(parent, "extra_reward", {590, 440});
  auto& offer = window.root.add<DougaAdTimeRankingTuikaHousyuWindow>();
  offer.titleTxt = &window.title;
  // Neither this button nor okBtn gets an action here; the window component receives both as
  // pointers.
  offer.closeBtn = &window.addClose({});
  // Centred on the icon again: 102 + 170 / 2 and 139 + 96 / 2 are both 187.
  image(window.body, "ui/rays", bottom(102, 170, 170), kSky.withAlpha(0.6f));
  icon(window.body, "icons/skill_crystal_blue", bottom(139, 96, 96));
  offer.setumeiTxt = &label(window.body, "description", acrossTop(4, 96), kBody.wrapped());
  offer.okBtn = &buildWatchButton(window.body, "extra_reward.watch", 104);
  return offer;
}

}  // namespace

void buildAds(GameScene& scene) {
  MainGame& game = *scene.mainGame;
  buildNetworks(scene.residents->addChild("ads"));

  DougaAdKakuninWindow& cloudChest = buildCloudChestWindow(*scene.windows);
  cloudChest.mainC = &game;
  game.windowUIMana->dougaAdKakuninWindow = &cloudChest;
  // Searches what scene.game already holds, so the animation must have been built by now.
  game.windowUIMana->blueSuisyouAnime = scene.game->getInChildren<BlueSuisyouAnime>();

  auto& extraReward = buildExtraRewardWindow(*scene.windows);
  scene.singletons->selectOneWindow_HousyuKakutokuWindow->_DougaAdTimeRankingTuikaHousyuWindow = &extraReward;
  game._DougaAdHousyuKansiUpd = &scene.game->addChild("extra reward").add<DougaAdHousyuKansiUpd>();
  // The watcher and the reward selection window share this one offer window.
  game._DougaAdHousyuKansiUpd->_DougaAdTimeRankingTuikaHousyuWindow = &extraReward;
}

}  // namespace quarvel
