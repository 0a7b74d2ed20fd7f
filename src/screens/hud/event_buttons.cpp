/*
 * Runs two columns of reward and event buttons beside the battle. awake() wires each button to its
 * action and hides it; afterwards the ON, OFF and check methods show or hide buttons, and each
 * such change lays both columns out again through CheckActivePos(). Whether a button is up is kept
 * nowhere but in its object's active flag. The actions mostly hand over to other windows and
 * managers, and the level 2 gold chests come from a stack in the save data.
 */
#include "screens/hud/event_buttons.h"

#include <algorithm>
#include <random>

#include "ads/extra_reward_watcher.h"
#include "app/audio/sound_effects.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/items/inventory.h"
#include "economy/login_bonus.h"
#include "economy/quests/quest_manager.h"
#include "economy/ranking/timed_battle.h"
#include "engine/tween.h"
#include "engine/ui/text.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "screens/skills/skill_list.h"
#include "screens/skills/skill_window.h"
#include "screens/widgets/button.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

constexpr float kButtonPitch = 90;

bool isShown(const TakarabakoBounsButton* button) { return button->object().activeSelf(); }

// The first floor whose gold chest has not been opened yet.
int nextGoldChestFloor() {
  return EnemyFloorManager::getEnemyDropGoldItemNextFloor(DataVIro81Wrapper::notUserGetGoldItemBestFloor_bfo9());
}

const std::vector<int>& goldChestStack() { return *SaveDataOnCloud::GetInst_ValChangeOF().NotGetGoldBoxLV2Stack; }

// A button comes in as a black silhouette and then takes on its colours.
void fadeIn(TakarabakoBounsButton& button, float silhouetteSeconds, float colorSeconds, std::function<void()> then) {
  button.object().setActive(true);
  // The mark may still be running either kind of tween, as OnAnime() scales its object and
  // OnAnimeFast() colours its image. Leftovers from an earlier showing would fight the new ones.
  killTweens(*button.bikkuri);
  killTweens(button.bikkuri->object());
  for (Graphic* part : std::initializer_list<Graphic*>{button.back, button.ico, button.btn->buttonTMP}) {
    killTweens(*part);
    part->color = Color::clear();
  }
  // Only the alpha rises at first, which gives the silhouette; the icon joins it at once when that
  // is done, and then both take on their colours. The callback holds a reference, so the button
  // has to outlive the tween.
  tweenAlpha(*button.back, 1, silhouetteSeconds).onComplete([&button, colorSeconds, then = std::move(then)] {
    button.ico->color.a = 1;
    tweenColor(*button.btn->buttonTMP, Color::white(), 0.2f);
    tweenColor(*button.back, Color::white(), colorSeconds);
    tweenColor(*button.ico, Color::white(), colorSeconds);
    then();
  });
}

}  // namespace

void LeftTopButtonUIMana::awake() {
  const auto bind = [this](TakarabakoBounsButton* button, void (LeftTopButtonUIMana::*action)()) {
    button->btn->onClick = [this, action] { (this->*action)(); };
    button->object().setActive(false);
    return button;
  };
  using Self = LeftTopButtonUIMana;
  // The order in each list is the order on screen from the top down, and the first button's place
  // in the scene anchors its column.
  Retu1 = {bind(buttonObj_BoxRed, &Self::ActBtn_BoxRed), bind(buttonObj_kuesuto, &Self::ActBtn_Kuesuto),
           bind(buttonObj_BoxGreen, &Self::ActBtn_BoxGreen), bind(buttonObj_SolSkill1, &Self::ActBtn_SolSkill1),
           bind(buttonObj_SolSkill2, &Self::ActBtn_SolSkill2)};
  Retu2 = {bind(buttonObj_timeLimitRanking, &Self::ActBtn_TimeLimitRanking),
           bind(buttonObj_タイムランキング追加報酬再生待ち, &Self::ActBtn_タイムランキング追加報酬再生待ち),
           bind(buttonObj_BoxGoldLV1, &Self::ActBtn_BoxGoldLV1), bind(buttonObj_BoxGoldLV2, &Self::ActBtn_BoxGoldLV2),
           bind(buttonObj_HoutiKidouBonus, &Self::ActBtn_HoutiKidouBonus)};

  // These two make room for a count.
  for (TakarabakoBounsButton* button : {buttonObj_SolSkill1, buttonObj_SolSkill2}) {
    GameObject& icon = button->ico->object();
    icon.setLocalScale(0.92f);
    icon.setLocalY(icon.localPosition().y + 3);
    button->btn->buttonTMP->object().setActive(true);
  }
}

void LeftTopButtonUIMana::OnAnime(TakarabakoBounsButton& button) {
  GameObject& mark = button.bikkuri->object();
  fadeIn(button, 0.45f, 0.2f, [&mark] { tweenScale(mark, Vec2(1), 0.4f).delay(0.25f).ease(Ease::OutBack); });
  // Set after fadeIn() has ended the old tweens. The mark stays hidden through 0.45 seconds of
  // silhouette and 0.25 of delay, and is at full size after about 1.1 seconds.
  mark.setLocalScale(0);
  CheckActivePos();
}

void LeftTopButtonUIMana::OnAnimeFast(TakarabakoBounsButton& button) {
  constexpr float kColorSeconds = 0.38f;
  Image& mark = *button.bikkuri;
  fadeIn(button, 0.18f, kColorSeconds, [&mark] { tweenColor(mark, Color::white(), kColorSeconds); });
  mark.color = Color::clear();
  CheckActivePos();
}

void LeftTopButtonUIMana::OffBtn(TakarabakoBounsButton& button) {
  button.object().setActive(false);
  CheckActivePos();
}

// The red chest keeps its place even while hidden, so that tapping through a pile of chests never hits another button.
void LeftTopButtonUIMana::CheckActivePos() {
  if (!Retu1.front()) return;  // The battle has not been shown yet.
  for (const Column& column : {Retu1, Retu2}) {
    // The first button's position is a fixed anchor: it is either given this same slot or, while
    // hidden, not moved at all. With the first of Retu2 hidden and two others shown, those two
    // stand at the anchor and 90 below it.
    Vec2 slot = column.front()->object().localPosition();
    for (TakarabakoBounsButton* button : column) {
      if (!isShown(button) && button != buttonObj_BoxRed) continue;
      button->object().setLocalPosition(slot);
      slot.y -= kButtonPitch;
    }
  }
}

// If chests are waiting but the game has not started, the button is left as it is. With chests
// waiting, each call plays the entry again, even on a button that is already up.
void LeftTopButtonUIMana::BoxRed_ONOFFCheck() {
  if (ItemFuncExtends::GetLeftNotGetItemStackCount() == 0) {
    OffBtn(*buttonObj_BoxRed);
  } else if (mainC->gameStartOn) {
    OnAnime(*buttonObj_BoxRed);
  }
}

void LeftTopButtonUIMana::BoxGoldLV1_ONOFFCheck() {
  const int next = nextGoldChestFloor();
  // If the next chest is on floor 40, a record of 39 keeps the button hidden and 40 shows it. A
  // next floor equal to the last opened one means that there is no further chest.
  if (DataVIro81Wrapper::getGoldItemBestSumFloor_bfo8() < next ||
      next == DataVIro81Wrapper::notUserGetGoldItemBestFloor_bfo9()) {
    OffBtn(*buttonObj_BoxGoldLV1);
  } else {
    OnAnime(*buttonObj_BoxGoldLV1);
  }
}

void LeftTopButtonUIMana::BoxGoldLV2_ONOFFCheck() {
  if (goldChestStack().empty()) {
    OffBtn(*buttonObj_BoxGoldLV2);
  } else {
    OnAnime(*buttonObj_BoxGoldLV2);
  }
}

void LeftTopButtonUIMana::BoxGreen_ON() {
  // Repeated calls must not restart the animation of a button that is already up.
  if (!isShown(buttonObj_BoxGreen)) OnAnime(*buttonObj_BoxGreen);
}

void LeftTopButtonUIMana::HoutiKidouBonus_ON() {
  if (!isShown(buttonObj_HoutiKidouBonus)) OnAnimeFast(*buttonObj_HoutiKidouBonus);
}

void LeftTopButtonUIMana::HoutiKidouBonus_OFF() {
  if (isShown(buttonObj_HoutiKidouBonus)) OffBtn(*buttonObj_HoutiKidouBonus);
}

void LeftTopButtonUIMana::TimeLimitRanking_ON() { OnAnimeFast(*buttonObj_timeLimitRanking); }
void LeftTopButtonUIMana::TimeLimitRanking_OFF() { OffBtn(*buttonObj_timeLimitRanking); }

void LeftTopButtonUIMana::BtnOn_タイムランキング追加報酬再生待ち() {
  if (!isShown(buttonObj_タイムランキング追加報酬再生待ち)) OnAnimeFast(*buttonObj_タイムランキング追加報酬再生待ち);
}

void LeftTopButtonUIMana::Kuesuto_ON() { OnAnimeFast(*buttonObj_kuesuto); }
void LeftTopButtonUIMana::Kuesuto_OFF() { OffBtn(*buttonObj_kuesuto); }

void LeftTopButtonUIMana::SolSkill_Aoi(int count) { showCount(*buttonObj_SolSkill1, count); }
void LeftTopButtonUIMana::SolSkill_Aka(int count) { showCount(*buttonObj_SolSkill2, count); }

// Each call with a count above 0 plays the entry again; 0 or less hides the button.
void LeftTopButtonUIMana::showCount(TakarabakoBounsButton& button, int count) {
  button.btn->buttonTMP->setText(std::to_string(count));
  if (count > 0) {
    OnAnimeFast(button);
  } else {
    OffBtn(button);
  }
}

void LeftTopButtonUIMana::ActBtn_BoxRed() {
  if (!mainC->gameStartOn) return;
  if (ItemFuncExtends::GetLeftNotGetItemStackCount() > 0) {
    AudioSound::Sound_System_Ok();
    mainC->mainParaMana->getOnGetItem();
  }
  // Also reached with an empty stack, so a button left over without chests is hidden by the tap.
  BoxRed_ONOFFCheck();
}

void LeftTopButtonUIMana::ActBtn_BoxGoldLV1() {
  if (!mainC->gameStartOn) return;
  AudioSound::Sound_System_Ok();
  // The floor is worked out here, when the button is pressed, from the last gold chest opened.
  mainC->windowUIMana->onGoldTakarabakoWindow(nextGoldChestFloor(), 1);
  OffBtn(*buttonObj_BoxGoldLV1);
}

void LeftTopButtonUIMana::ActBtn_BoxGoldLV2() {
  if (!mainC->gameStartOn || goldChestStack().empty()) return;
  AudioSound::Sound_System_Ok();
  // The entry stays on the stack while the window is open; BoxGlodLV2Close_FromWindowUIMana()
  // takes it off. Both work on the front entry, so the order of the stack must not change in
  // between.
  mainC->windowUIMana->onGoldTakarabakoWindow(goldChestFloor(goldChestStack().front()), 2);
  OffBtn(*buttonObj_BoxGoldLV2);
}

// An entry is its highest floor times 1000 plus a seed. The product of two draws leans towards floor 100.
int LeftTopButtonUIMana::goldChestFloor(int stackEntry) {
  constexpr int kBaseFloor = 100;
  // The seed comes from the entry itself, so the same entry leads to the same floor each time it
  // is opened.
  std::mt19937 generator(stackEntry % 1000);
  const auto draw = [&generator] { return static_cast<double>(generator()) / std::mt19937::max(); };
  const double first = draw();
  const double second = draw();
  // Entry 250007 has seed 7 and highest floor 250, which leaves 150 floors above the base. Draws
  // of 0.5 and 0.4 would give 0.5 * 150 * 0.4 = 30, so floor 130. With a highest floor below 100
  // the sum can drop under the base, and the result is then held at 99.
  const int floorsAbove = stackEntry / 1000 - kBaseFloor;
  return std::max(static_cast<int>(first * floorsAbove * second) + kBaseFloor, kBaseFloor - 1);
}

void LeftTopButtonUIMana::BoxGlodLV2Close_FromWindowUIMana() {
  if (goldChestStack().empty()) return;
  // Changes go through the ValChangeON access, unlike the reads in goldChestStack(). The save
  // follows directly, so that the removal is kept.
  std::vector<int>& stack = *SaveDataOnCloud::GetInst_ValChangeON().NotGetGoldBoxLV2Stack;
  stack.erase(stack.begin());
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
}

void LeftTopButtonUIMana::ActBtn_BoxGreen() {
  if (!mainC->gameStartOn) return;
  AudioSound::Sound_System_Ok();
  mainC->mainParaMana->loginBonusMana->LoguinBonusOpenCheckStart();
  OffBtn(*buttonObj_BoxGreen);
}

void LeftTopButtonUIMana::ActBtn_HoutiKidouBonus() {
  AudioSound::Sound_System_Ok();
  // Hidden before the action runs, so that if the action shows the button again, it stays up.
  OffBtn(*buttonObj_HoutiKidouBonus);
  mainC->ActKidouBounsFromOfflineBtn();
}

// The ranking, quest and skill buttons only open their windows and stay up; their OFF calls or a
// count of 0 take them away.
void LeftTopButtonUIMana::ActBtn_TimeLimitRanking() { mainC->mainParaMana->timeRankingMana->BUTTON_housyuWindow(); }

void LeftTopButtonUIMana::ActBtn_タイムランキング追加報酬再生待ち() {
  OffBtn(*buttonObj_タイムランキング追加報酬再生待ち);
  mainC->_DougaAdHousyuKansiUpd->Open動画広告タイムランキング追加報酬();
}

void LeftTopButtonUIMana::ActBtn_Kuesuto() { mainC->kuestMana->BUTTON_OpenKuestWindow(); }

void LeftTopButtonUIMana::ActBtn_SolSkill1() { mainC->windowUIMana->_SolSkillListWindow->Open(); }

void LeftTopButtonUIMana::ActBtn_SolSkill2() { mainC->windowUIMana->_SolSkillDetailWindow->OpenRandomGet(); }

}  // namespace quarvel
