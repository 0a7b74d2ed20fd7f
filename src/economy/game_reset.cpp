// The move to a new dungeon: the run starts again from floor 1, and items, crystals and lifetime totals stay.

#include "app/audio/music.h"
#include "battle/camera/game_camera.h"
#include "battle/camera/reset_animation.h"
#include "battle/collision_passes.h"
#include "battle/damage_meter.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "battle/units/unit_manager.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "economy/items/power_up.h"
#include "economy/ranking/timed_battle.h"
#include "economy/reset_report.h"
#include "economy/upgrades/upgrades.h"
#include "engine/log.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "online/notices/update_notice.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/hud/hud.h"
#include "screens/widgets/button.h"
#include "screens/windows/popup.h"
#include "screens/windows/window_hub.h"
#include "skills/player_skills.h"

namespace quarvel {

namespace {

using Counters = DataVIro81Wrapper;

// The text of the offer names this floor too, so the two must change together.
constexpr int kRankingMinFloor = 170;

// False when the step threw.
bool attempt(const std::function<void()>& step) {
  // Set only after step() has returned, so a throw on the way leaves it false.
  bool finished = false;
  runGuarded([&] {
    step();
    finished = true;
  });
  return finished;
}

}  // namespace

void MainParameMana::SkillReset() {
  if (UNM_AppUpd_AppNew_Mess::CheckAppUPD()) return;
  CommonPopWindow* question = OverloadWindowMana::ComMesageButton2_EscapeButton2(
      L::gTMP("新しいダンジョンに移動する"), L::gTMP("装備アイテムとクリスタルを引き継ぎ"), L::gTMP("はい"),
      L::gTMP("閉じる"), [this] { skill1Reset_Ranking(); });
  question->SetWH(570, 430);
  question->SetTextAutoMax(24);
  question->picture = IcoGraMana::inst->icoNewWorld;
}

void MainParameMana::skill1Reset_Ranking() {
  if (KakeraParameMane::GetCheckCheat()) {
    // A tampered save gets the show of a reset and loses its coins, but is not told why nothing else happens.
    GameAudioMana::StartGameResetAnime();
    mainC->gameCameraC->resetAnime->StartGameResetAnime();
    setStartCoins();
    return;
  }
  // The very first reset, and one made while timeRankingON is set, goes straight ahead without the
  // offer.
  if (Counters::resetTimes_pto7() == 0 || timeRankingMana->timeRankingON) {
    start2GameReset();
    return;
  }

  CommonPopWindow* offer = OverloadWindowMana::ComMesageButton2_EscapeButton2(
      L::gTMP("新しいダンジョンに移動する"), L::g("時間制限バトルに参加しますか") + "\n" + L::g("170階以上必要です"),
      L::gTMP("はい"), L::gTMP("参加しない"), [this] { start2RankingSelect(); }, [this] { start2GameReset(); });
  offer->picture = IcoGraMana::inst->icoNewWorld;
  // At 169 the first button is greyed out and dead, at 170 it works. The second button resets in
  // either case.
  if (Counters::bestFloorOrBestFloorSum() < kRankingMinFloor) {
    offer->button1->interactable = false;
    offer->button1->image->color.a = 0.3f;
  }
}

void MainParameMana::start2RankingSelect() {
  // The reset is only handed over here; it starts when the ranking window calls it back.
  timeRankingMana->openRankingWindow_newDungeon([this] { start2GameReset(); });
}

void MainParameMana::start2GameReset() {
  // Assigning one character drops the trace of the previous reset. A run in which nothing throws
  // ends as ABCDEFGHIJKLMNO; a throw in the enemy floor step ends as ABCDEFS2.
  errorCheckStr214 = 'A';
  // Stays set until the steps and the backup are over. An early return added in between would
  // leave it set.
  ThreedSyori::ThreadPause = true;
  mainC->windowUIMana->houtiCoinWindowKyouseiClose();
  timeRankingMana->gameReset();

  // The quest, the lamp and the power-up look at the ending run's best floor, so they come first.
  GameCamera_ResetAnime& animation = *mainC->gameCameraC->resetAnime;
  animation.StartGameResetAnime();
  animation.StartResetAnime_CheckGirudoBousi();
  animation.StartResetAnime_CheckMahouRanpu();
  errorCheckStr214 += "B";
  // The hub's totals are booked before the steps D to M, so a throw in one of those does not undo
  // them.
  gameReset();
  errorCheckStr214 += "C";
  ItemGaibuPowerUPMana& powerUp = KakeraParameMane::GetItemGaibuPowerUPMana();
  // A throw here has its own fallback and does not keep the remaining steps from running.
  if (!attempt([&] { powerUp.GameReset(); })) powerUp.GameResetError();

  const bool completed = attempt([this] { runResetSteps(); });
  if (completed) {
    errorCheckStr214 += "N";
    // The backup is written only when every step has ended, so a half-finished reset does not
    // reach it from here. A failed write adds S3, but the reset still counts as completed in the
    // report.
    if (!attempt([] { SaveDataOnCloud::mana().Save(DataSaveType::Backup); })) errorCheckStr214 += "S3";
  }
  errorCheckStr214 += completed ? "O" : "S2";
  ThreedSyori::ThreadPause = false;

  if (errorBugHoukokuON) reportResetTrace(errorCheckStr214, !completed);
}

void MainParameMana::runResetSteps() {
  // The list order is the order of execution. The save stands last so that it comes after the
  // other steps have made their changes.
  const std::pair<char, std::function<void()>> steps[] = {
      {'D', [this] { mainC->parameMane->gameReset(); }},
      {'E', [this] { mainC->myMana->gameReset(); }},
      {'F', [this] { mainC->enemyFloorMana->gameReset(); }},
      {'G', [this] { mainC->_PlayerSkillMana->GameReset(); }},
      {'H', [this] { mainC->gameReset(); }},
      {'I', [this] { mainC->parameMane->myLvUpItem25_47Senyou(); }},
      {'J', [this] { mainC->mainGameUIC->gameReset(); }},
      {'K', GameAudioMana::StartGameResetAnime},
      {'L', DamageAveMana::GameReset},
      {'M', [this] { mainC->allSave(true); }},
  };
  for (const auto& [letter, step] : steps) {
    // The letter goes in before the step runs, so the last one ahead of S2 names the step that
    // threw.
    errorCheckStr214 += letter;
    step();
  }
}

void MainParameMana::gameReset() {
  setStartCoins();
  // The run's coins must join the lifetime sum before the next line clears them, or they would be
  // lost.
  SaveDatMediator::coinRuikeiSumExp().plu(SaveDatMediator::coinRuikeiExp());
  SaveDatMediator::coinRuikeiExp().set(0);
  Counters::playTimeSum_pto5(Counters::playTimePlusSum());
  Counters::playTime_pto4(0);
  // Adding 1.0 makes the sum a double, so it cannot overflow as an int before counterToInt
  // converts it.
  Counters::resetTimes_pto7(counterToInt(Counters::resetTimes_pto7() + 1.0));
  Counters::gameResetVarInt_pto10(currentVarInt);
}

void MainParameMana::setStartCoins() {
  // A parameter of 12.7 gives 12 coins and one of -3 gives 0. Because 0.0 is the first argument of
  // max, a NaN gives 0 as well.
  SaveDatMediator::SetCoin(std::max(0.0, std::floor(KakeraParameMane::GetPara1(ItemID::i36金の箱))));
  showCoins();
}

// Only switches the flag on: after a 1, a later 0 changes nothing.
void MainParameMana::setErrorBugHoukokuServer(int t) { errorBugHoukokuON |= t == 1; }

}  // namespace quarvel
