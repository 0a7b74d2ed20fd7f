/*
 * Lets the player set the distance between the best floor and the automatic seal, and shows the
 * floor that results. Open loads the saved distance into the slider, update redraws when the
 * slider or the top bar changes, and Close saves the choice and passes it on to the battle.
 * redTime ties these together: it delays the warning colour and also keeps update redrawing while
 * the chosen floor lies below the seal.
 */
#include "screens/skills/auto_seal_window.h"

#include <fmt/format.h>

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "economy/upgrades/upgrades.h"
#include "engine/frame_time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "screens/hud/top_bar.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

// The seal follows the top floor a moment late, which is no reason to warn. Moving the slider warns at once.
constexpr float kWarningDelay = 1;
// Lies above kWarningDelay, so a redTime set to it passes the wait in the next showFloors.
constexpr float kPastWarningDelay = 1.1f;

}  // namespace

void AutoHuinOpWindow::Open() {
  WinActiveTrueAndEscape();
  numberSet();
  // Read only after numberSet has placed the slider; otherwise the first update would take the
  // difference for a move by the player.
  getHuiinNum = slider->value();
  redTime = kPastWarningDelay;
  showFloors();
}

void AutoHuinOpWindow::numberSet() {
  const ParameMane::Entry skill = mainC->parameMane->getSkillParame(kEntryAutoSeal);
  const auto fewest = static_cast<int>(skill->i1);
  const auto most = static_cast<int>(skill->i2);
  // The bounds swap places because they are negated: counts from 10 to 50 give a slider from -50
  // to -10.
  slider->setRange(-most, -fewest);
  slider->setValue(-DataVIro81Wrapper::autoHuinNum_bfo6());

  const int marks = std::min<int>(most - fewest + 1, std::ssize(n));
  for (int i = 0; i < std::ssize(n); ++i) {
    n[i]->object().setActive(i < marks);
    // Runs from 0 at the first mark to 1 at the last, so five marks stand at 0, 0.25, 0.5, 0.75
    // and 1. The divisor is held at 1 or more because a single mark would divide by zero.
    // Subtracting 0.5 below turns this into an offset from the slider's middle.
    const float along = static_cast<float>(i) / static_cast<float>(std::max(marks - 1, 1));
    n[i]->object().setLocalX(slider->object().rect().size().x * (along - 0.5f));
    n[i]->setText(
        fmt::format("-{}", static_cast<int>(blend(static_cast<float>(most), static_cast<float>(fewest), along))));
  }
}

void AutoHuinOpWindow::update() {
  const TopInfoUITextMana& topBar = *TopInfoUIMana::inst->topInfoUITextMana;
  if (std::exchange(getHuiinNum, slider->value()) != slider->value()) redTime = kPastWarningDelay;
  // A positive redTime means that the wait is running or the warning is up, so showFloors must go
  // on counting. Once it has set redTime to 0, only a change brings a redraw.
  if (redTime > 0 || topBar.GetVisibleTextHuinTimes() != currentHuiin ||
      topBar.GetVisibleTextBestFloor() != bestFloorNum) {
    showFloors();
  }
}

void AutoHuinOpWindow::showFloors() {
  const TopInfoUITextMana& topBar = *TopInfoUIMana::inst->topInfoUITextMana;
  currentHuiin = topBar.GetVisibleTextHuinTimes();
  bestFloorNum = topBar.GetVisibleTextBestFloor();
  bestFloor->setText(std::to_string(bestFloorNum));

  // getHuiinNum is negative, so this subtracts: a best floor of 120 and a slider at -30 choose
  // floor 90.
  const int chosen = bestFloorNum + getHuiinNum;
  const std::string& warning = L::g("一度封印した階は");
  if (chosen >= currentHuiin) {
    redTime = 0;
    tyuui->setText(warning);
    HuiinFloor->setText(std::to_string(chosen));
    return;
  }
  redTime += Time::deltaTime();
  // Until the delay is over, the previous floor and warning texts stay as they were.
  if (redTime <= kWarningDelay) return;
  tyuui->setText(fmt::format("<color=#ee98aa>{}</color>", warning));
  HuiinFloor->setText(fmt::format("<color=#d05060>{}</color>", chosen));
}

void AutoHuinOpWindow::Close() {
  const int openFloors = -slider->value();
  // A save is made only for a changed count, while the enemy floors are given the count on every
  // close.
  if (openFloors != DataVIro81Wrapper::autoHuinNum_bfo6()) {
    DataVIro81Wrapper::autoHuinNum_bfo6(openFloors);
    SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
  }
  mainC->enemyFloorMana->Set勇者スキル自動モンスター封印(openFloors);
  mainC->windowUIMana->autoHuinOptionClose();
  WinActiveFalse();
}

}  // namespace quarvel
