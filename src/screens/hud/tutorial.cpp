/*
 * Runs the first-run guide on a slow tick that derives the step from the game's state rather than
 * from a stored progress. Open floors, the hero's level, the soldier's level and the coins decide
 * which bubble is shown, so a step can vanish and return. The guide ends once there is a soldier
 * and the late tabs are open, or at once if the game has ever been reset.
 */
#include "screens/hud/tutorial.h"

#include "ads/analytics.h"
#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/upgrades/upgrades.h"
#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/counters.h"
#include "screens/hud/bottom_menu.h"
#include "screens/hud/hud.h"
#include "screens/widgets/button.h"

namespace quarvel {
namespace {

constexpr float kTickSeconds = 0.05f;
constexpr int kFloorsToUnlockTabs = 5;
constexpr double kFirstSoldierPrice = 15;
constexpr Vec2 kWelcomeSize{380, 170};
constexpr Vec2 kWelcomeWorldPoint{60, 130};
constexpr float kPromptHeight = 90;
constexpr Vec2 kPromptOffset{90, 60};  // from its tab

}  // namespace

void TutorialManager::update() {
  time += Time::deltaTime();
  if (time <= kTickSeconds) return;
  time = 0;
  tick();
}

void TutorialManager::tick() {
  // Returns straight away because finish destroys the object.
  if (DataVIro81Wrapper::resetTimes_pto7() != 0) {
    finish();
    return;
  }

  const int openFloors = EnemyFloorManager::ActiveFloorNumMax.GetValue();
  const bool locked = openFloors < kFloorsToUnlockTabs;
  lockLateTabs(locked);

  const MainBottomUIMana& menu = *mainC->mainGameUIC->mainBottomUIMana;
  const int soldierLevel = mainC->parameMane->GetMyLVStat(0).lv;
  // The order sets the priority: on the first floor the welcome wins even over a hero at level 1.
  // The soldier prompt waits for 15 coins and disappears again if they are spent elsewhere.
  if (openFloors == 1) {
    welcome();
  } else if (mainC->parameMane->GetHeroLVStat().lv == 1) {
    prompt(Step::LevelHero, "勇者をレベルアップしよう！", 340, *menu.bottomButton1);
  } else if (soldierLevel == 0 && MainParameMana::IsUpCoin(kFirstSoldierPrice)) {
    prompt(Step::FirstSoldier, "兵士を獲得しよう！", 310, *menu.bottomButton2);
  } else {
    mode = Step::None;
    // A soldier bought with three floors open hides the bubble, but the guide stays on to unlock
    // the tabs at the fifth.
    if (soldierLevel > 0 && !locked) {
      FirebaseMana::SendEventTutorialComplete();
      finish();
    }
  }
  objRT->object().setActive(mode != Step::None);
}

void TutorialManager::welcome() {
  // The text and the analytics event belong to entering the step. The position below is set on
  // each tick, as the bubble is tied to a point in the world and the camera may move.
  if (mode != Step::Welcome) {
    mode = Step::Welcome;
    objText->setText(QORStr::Rep(L::gTMP("[0]へようこそ！"), "[0]", L::gTMP("Quarvel")));
    objRT->setSizeDelta(kWelcomeSize);
    FirebaseMana::SendEventTutorialBegin();
  }
  objRT->object().setPosition(mainC->gameCameraC->gameCamera->worldToScreen(kWelcomeWorldPoint));
}

void TutorialManager::prompt(Step step, std::string_view textKey, float width, const ButtonW& tab) {
  mode = step;
  objText->setText(L::gTMP(textKey));
  objRT->setSizeDelta({width, kPromptHeight});
  // The offset is in the interface's own units: at a world scale of 2 it becomes 180 by 120.
  objRT->object().setPosition(tab.object().position() + kPromptOffset * mainC->mainUIRT->object().worldScale().x);
}

void TutorialManager::lockLateTabs(bool locked) {
  const MainBottomUIMana& menu = *mainC->mainGameUIC->mainBottomUIMana;
  for (ButtonW* tab : {menu.bottomButton3, menu.bottomButton4}) {
    tab->buttonTMP->color.a = locked ? 0.8f : 1;
    tab->interactable = !locked;
  }
}

void TutorialManager::finish() {
  // A run after a reset ends before tick sets the locks, so the tabs are released here for both
  // ways out.
  lockLateTabs(false);
  mainC->mainParaMana->tyutoriaruEndFunc();
  object().destroy();
}

}  // namespace quarvel
