/*
 * Feeds the display's widgets: battle and economy push coins, counts and floors through setters
 * that forward to the top bar, while update polls the crystal balances each frame and passes on a
 * change. It also drives two child widgets on a coarser clock and animates the warning text.
 * Closing a list triggers a save and, in rare cases, the review window. On a start or a reset, the
 * lists are rebuilt or reset and the timed ranking is offered.
 */
#include "screens/hud/hud.h"

#include <cmath>
#include <utility>

#include "app/sharing.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "engine/frame_time.h"
#include "engine/ui/text.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "screens/chests/item_window.h"
#include "screens/hud/bottom_menu.h"
#include "screens/hud/crystal_counter.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/top_bar.h"
#include "screens/windows/window_hub.h"
#include "skills/player_skills.h"

namespace quarvel {
namespace {

constexpr float kChildTickSeconds = 0.02f;

// Stores the value and tells whether it was another before.
bool changed(int& seen, int value) { return std::exchange(seen, value) != value; }

}  // namespace

void MainGameUI::awake() {
  publish(this);
  bottomMainListWindowMana->object().setActive(false);
}

void MainGameUI::start() {
  bottomMainListWindowMana->GameStart();
  keikokuText->setEnabled(false);
}

void MainGameUI::update() {
  // The children get the time gathered since their last tick, not a fixed 0.02: at 60 frames a
  // second one frame's 0.017 falls short, and the next passes on 0.033.
  childUIUpdateTime += Time::deltaTime();
  if (childUIUpdateTime >= kChildTickSeconds) {
    mainBottomUIMana->UPD(childUIUpdateTime);
    bottomMainListWindowMana->shopCrystalBonusUIMana->CrystalTextUPD(childUIUpdateTime);
    childUIUpdateTime = 0;
  }
  if (keikokuOn) animateWarning(Time::deltaTime());
  watchBalances();
}

void MainGameUI::watchBalances() {
  // The seen balances start at -1, so the first frame reports even a balance of 0.
  if (changed(tempSolSkillCrystalAoi, SaveDatMediator::GetSolSkillCrystal青())) {
    leftTopButtonUIMana->SolSkill_Aoi(tempSolSkillCrystalAoi);
  }
  if (changed(tempSolSkillCrystalAka, SaveDatMediator::GetSolSkillCrystal赤())) {
    leftTopButtonUIMana->SolSkill_Aka(tempSolSkillCrystalAka);
  }
  if (changed(tempCrystal, SaveDatMediator::GetCry())) {
    bottomMainListWindowMana->shopCrystalBonusUIMana->SetCrystalDisplyChange(tempCrystal);
    mainC->enemyFloorMana->updateItem50_whenCrystalCh();
  }
}

void MainGameUI::CloseBotMainListWindow() {
  if (inst) inst->bottomMainListWindowMana->ListWindowClick(WindowType::NoneWindow, false);
}

void MainGameUI::setCoin(const BigDoubleQOR& balance) { _TopInfoUIMana->topInfoUITextMana->SetCoin(balance); }

void MainGameUI::setHeroTimes(int times, int syoukan) {
  _TopInfoUIMana->topInfoUITextMana->SetHeroTimes(times, syoukan);
}

void MainGameUI::setSoldierTimes(int times) { _TopInfoUIMana->topInfoUITextMana->SetSoldierTimes(times); }

void MainGameUI::setHuinTimes(int times) { _TopInfoUIMana->topInfoUITextMana->SetHuinTimes(times); }

void MainGameUI::setBestFloor(int times) { _TopInfoUIMana->topInfoUITextMana->SetBestFloor(times); }

void MainGameUI::setKeikoku(std::string_view str) {
  // The start position is read once, before the first warning moves the text. Read again during a
  // running warning, it would be wherever that one had drifted.
  if (!keikokuBaseV3) keikokuBaseV3 = keikokuText->object().localPosition();
  keikokuText->object().setLocalPosition(*keikokuBaseV3);
  keikokuText->setEnabled(true);
  keikokuText->setText(str);
  keikokuText->color.a = 1;
  keikokuOn = true;
  keikokuTime = 0;
}

// The warning drifts up at full strength for most of a second, then fades and speeds away.
void MainGameUI::animateWarning(float dt) {
  keikokuTime += dt;
  const float t = keikokuTime;
  // At 0 s this gives 1. At 1 s it gives ((1 - 0.15) - 0.25) * 0.5 + 0.5 = 0.8, a rise of 30 + 10
  // = 40. The fifth power then takes over, and the warning ends after about 1.45 s.
  const float strength = ((1 - 0.15f * t) - 0.25f * std::pow(t, 5.0f)) * 0.5f + 0.5f;
  if (strength <= 0.08f) {
    keikokuText->setEnabled(false);
    keikokuOn = false;
    return;
  }
  keikokuText->object().setLocalPosition(*keikokuBaseV3 + Vec2(0, 30 * t + 50 * (1 - strength)));
  // Alpha stays at 1 until about 0.8 s, when the strength falls below 0.9.
  if (strength < 0.9f) keikokuText->color.a = strength;
}

void MainGameUI::onListClose(bool /*fromShop*/, WindowType closeWinType, bool /*fromBottomUI*/) {
  ++listCloseTimes;
  mainC->allSaveFromMenuCloseFunc();
  if (closeWinType == WindowType::ItemWindow && isGoodMomentForReview()) {
    mainC->windowUIMana->_QORSnsMana->rebyuOuenOpen();
  }
}

// A player who has come far has looked at a good find, in the quiet first floors of certain runs.
bool MainGameUI::isGoodMomentForReview() const {
  if (!mainC->windowUIMana->takarabakoWindow->isReviewOpen_OptionCloseOrItemList) return false;
  if (mainC->_PlayerSkillMana->IsActiveSkill() || DataVIro81Wrapper::bestFloorSum_gei6() < 150) return false;
  const int resets = DataVIro81Wrapper::resetTimes_pto7();
  const int floor = DataVIro81Wrapper::bestFloor_bfo0();
  // The counter covers closes of every list, so the item window must happen to be the third. Runs
  // after 2, 12 or 24 resets qualify, on floors 5 to 11; without `resets > 0` the first run would
  // pass too, as 0 % 12 is 0.
  return listCloseTimes % 3 == 0 && resets > 0 && (resets % 12 == 0 || resets == 2) && floor >= 5 && floor < 12;
}

void MainGameUI::gameStart2() {
  leftTopButtonUIMana->BoxRed_ONOFFCheck();
  leftTopButtonUIMana->BoxGoldLV1_ONOFFCheck();
  leftTopButtonUIMana->BoxGoldLV2_ONOFFCheck();
  offerTimedRanking();
  bottomMainListWindowMana->MakeListRows();
}

void MainGameUI::gameReset() {
  // The letters show how far a reset got: "ab" without "c" means that the lists were reset but the
  // later steps did not finish.
  MainParameMana::errorCheckStr214 += "a";
  bottomMainListWindowMana->GameReset();
  MainParameMana::errorCheckStr214 += "b";
  setBestFloor(DataVIro81Wrapper::bestFloor_bfo0());
  offerTimedRanking();
  MainParameMana::errorCheckStr214 += "c";
}

void MainGameUI::offerTimedRanking() {
  if (DataVIro81Wrapper::resetTimes_pto7() > 0) leftTopButtonUIMana->TimeLimitRanking_ON();
}

}  // namespace quarvel
