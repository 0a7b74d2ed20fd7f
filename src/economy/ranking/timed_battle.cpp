/*
 * Runs a timed battle from the start request to the final floor. timeRankingStartPlay asks the
 * server for the time, and receiveStartPlay writes the day into the saved record and starts the
 * clock. update then counts down until endTimeRanking stores the best floor and hands it to the
 * network component. The day numbers in the record link these steps to isResOK, which tells on a
 * later day whether a result is waiting. The running clock itself is not saved, so a battle ends
 * with the program.
 */
#include "economy/ranking/timed_battle.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/audio/sound_effects.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/quests/quest_manager.h"
#include "economy/ranking/network.h"
#include "economy/ranking/results.h"
#include "economy/ranking/tools.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/ui/text.h"
#include "engine/while_alive.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/time/server_time.h"
#include "online/web/web_client.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "screens/hud/hud.h"
#include "screens/overlays/loading_screen.h"
#include "screens/timed_battle/reward_window.h"

namespace quarvel {
namespace {

int minutesOf(TimeRankingMana::RankingType type) { return type == TimeRankingMana::kTenMinutes ? 10 : 20; }

}  // namespace

const TimeRanking& TimeRankingMana::record() { return *SaveDataOnCloud::GetInst_ValChangeOF().timeRanking; }

TimeRanking& TimeRankingMana::changeRecord() { return *SaveDataOnCloud::GetInst_ValChangeON().timeRanking; }

void TimeRankingMana::save() { SaveDataOnCloud::mana().Save(DataSaveType::LUPD); }

// A battle ended on day 100 has resOkDayID 101, so its result is refused on day 100 and allowed
// from 101 on. Once it is taken, getResultLastEndBattleDayID is 100 as well, which closes it for
// all later days until another battle ends.
bool TimeRankingMana::isResOK(int dayID) {
  const TimeRanking& saved = record();
  // A day of 0 stands for no battle so far.
  const bool hasBattle = saved.lastEndBattleDayID != 0 && saved.resOkDayID != 0;
  const bool isDue = dayID > saved.lastEndBattleDayID && dayID >= saved.resOkDayID;
  const bool isTaken = dayID == saved.resDayID || saved.getResultLastEndBattleDayID == saved.lastEndBattleDayID;
  return hasBattle && isDue && !isTaken;
}

std::string TimeRankingMana::GetLeagueStr(int league) { return {"CBA"[TimeRankingHousyuMana::clampLeague(league)]}; }

std::string TimeRankingMana::getLeaguStr() {
  return QORStr::Rep(L::gTMP("[0]リーグ"), "[0]", GetLeagueStr(record().myLeague));
}

std::string TimeRankingMana::timeLimitText(RankingType type) {
  return QORStr::Rep(L::g("制限時間:[0]分"), "[0]", std::to_string(minutesOf(type)));
}

void TimeRankingMana::awake() {
  timeDisplayText->object().parent()->setActive(false);
  TimeRanking& saved = changeRecord();
  // receiveStartPlay sets rankingStartVar, so 0 means that no battle has been started and the best
  // entries count for nothing.
  if (saved.rankingStartVar == 0) saved.best10Rank = saved.best10Floor = 0;
  // LeagueMove calculates with the saved number as it is, so it is brought into range once at the
  // start.
  saved.myLeague = TimeRankingHousyuMana::clampLeague(saved.myLeague);
}

void TimeRankingMana::BUTTON_housyuWindow() {
  AudioSound::Sound_System_Ok();
  AllLoadingScreen::inst->on();
  housyuWindow->openWindow();
  MainGameUI::CloseBotMainListWindow();

  // One callable serves both outcomes: success passes the time, and failure passes nothing, which
  // arrives as nullopt and is reported as NoNetwork.
  const auto refresh = whileAlive(*this, [this](std::optional<double> serverTime = std::nullopt) {
    timeRankingResultMana->open_housyuList_rankUpdate(serverTime);
  });
  // The delay uses the one slot that all callers of TRankTool::delay share, so another delay asked
  // for meanwhile cancels this refresh.
  TRankTool::delay(*this, Random::range(1.2f, 2.0f),
                   [refresh] { GetTIMEVer3_NewTime優先::GetUnixTime(refresh, refresh); });
}

void TimeRankingMana::timeRankingStartPlay(RankingType rankingType) {
  AllLoadingScreen::inst->on();
  QORwww::POST(whileAlive(*this, std::bind_front(&TimeRankingMana::receiveStartPlay, this, rankingType)),
               whileAlive(*this, [this] { openMaintenanceWindow(Trouble::NoNetwork); }), QORURL::url_TiRaCurrentData);
}

void TimeRankingMana::receiveStartPlay(RankingType rankingType, const WebReply& reply) {
  // Comes before the checks so that a refused start doesn't leave the loading screen on.
  AllLoadingScreen::inst->off();
  const std::optional<double> serverTime = reply.time("time");
  if (!reply.contains("date") || !serverTime) return openMaintenanceWindow(Trouble::Refused);

  const int today = TRankTool::getDayID(*serverTime);
  TimeRanking& saved = changeRecord();
  // Further battles on the same day keep the day's best floor and standing; a new day drops both.
  if (today != saved.startBattleDayID) {
    // An earlier day's floor is still here if its result was never taken.
    saved.todayBestFloor = 0;
    // Without this, a floor equal to the one confirmed earlier would not be sent for the new day.
    timeRankingNetworkMana->forgetStanding();
  }
  saved.nextMovieComp = 0;
  saved.startBattleDayID = today;
  saved.rankingStartVar = MainParameMana::currentVarInt;
  // Set at the start already, so a battle begun today also puts off an older result that is still
  // waiting until tomorrow.
  saved.resOkDayID = today + 1;
  // The start is saved before the clock runs, so the record knows of it even if the program closes
  // during the battle.
  save();

  playTimeMax = static_cast<float>(60 * minutesOf(rankingType));
  playTime = 0;
  // Must be true before closeSelect lets the waiting game reset run, because gameReset hides the
  // clock's panel when no battle is on.
  timeRankingON = true;
  timeDisplayText->setText("");
  timeDisplayText->object().parent()->setActive(true);
  closeSelect();
}

void TimeRankingMana::gameReset() { timeDisplayText->object().parent()->setActive(timeRankingON); }

void TimeRankingMana::update() {
  if (!timeRankingON) return;
  const MainGame& game = *MainGame::inst;
  // Time passes only in actual play: not before the game starts, not in a pause and not while
  // kuestuStartMati is set.
  if (!game.gameStartOn || game.pouse || game.kuestMana->kuestuStartMati) return;

  playTime += Time::deltaTime();
  const float left = playTimeMax - playTime;
  if (left <= 0) return endTimeRanking();

  const int second = static_cast<int>(left);
  // The rest runs once for each whole second on show: with 599.4 seconds left the text is 599, and
  // it stays until less than 599 remain.
  if (second == parentTimeDisuplayTextNum) return;
  parentTimeDisuplayTextNum = second;
  // A battle that runs into the next day is void.
  timeRankingON = TRankTool::deviceDayID() == record().startBattleDayID;
  // A void battle skips endTimeRanking, so its floor is neither stored nor sent. The next update
  // returns at once, which leaves this text standing.
  timeDisplayText->setText(timeRankingON ? std::to_string(second) + L::g("秒") : L::g("無効"));
}

void TimeRankingMana::endTimeRanking() {
  timeRankingON = false;
  const int floor = DataVIro81Wrapper::bestFloor_bfo0();
  timeDisplayText->setText(fmt::format("<size=25>{}</size>\n<size=22>{}</size>", L::g("終了"), floor));

  TimeRanking& saved = changeRecord();
  // The best of the day's battles counts: after 40, a battle that reaches 35 still leaves 40, and
  // that is what gets sent.
  saved.todayBestFloor = std::max(saved.todayBestFloor, floor);
  // The day of the start is used, the same one that the server gave and that update compares with.
  saved.lastEndBattleDayID = saved.startBattleDayID;
  saved.resOkDayID = saved.startBattleDayID + 1;
  // Saved before sending, so the floor is in the record whether or not a reply comes.
  save();
  timeRankingNetworkMana->sendFloor_startWWW(saved.todayBestFloor);
}

}  // namespace quarvel
