/*
 * Decides when the server must be asked for a standing, and turns a standing from a later day into
 * a paid result. The two open functions either request the rank or redraw the one already held.
 * The answer comes back through rankUPDATE_GetResult, which notes the time and turns the loading
 * screen off, then pays and moves the league if isResOK agrees. The saved record is what stops a
 * second payment.
 */
#include "economy/ranking/results.h"

#include <algorithm>

#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/ranking/network.h"
#include "economy/ranking/timed_battle.h"
#include "economy/ranking/tools.h"
#include "foundation/system/clock.h"
#include "save/mediator.h"
#include "save/records/records.h"
#include "screens/overlays/loading_screen.h"
#include "screens/timed_battle/result_window.h"
#include "screens/timed_battle/reward_window.h"
#include "screens/timed_battle/select_window.h"

namespace quarvel {
namespace {

constexpr double kStandingStaysFresh = 180;  // seconds

// A count of -1 means none, and neither the tests nor the loop let it through. The floor goes
// along with the chests.
void pay(const TimeRankingHousyuMana::RankingHousyu& reward, int floor) {
  MainParameMana& hub = *MainGame::inst->mainParaMana;
  if (reward.crystal > 0) MainParameMana::AddOrUseOldCrystal(reward.crystal);
  if (reward.redBox > 0) hub.GetBoxRed_SiteiTimes(reward.redBox, floor);
  for (int chest = 0; chest < reward.goldBoxLV2; ++chest) hub.GetBoxGoldLV2(floor);
  if (reward.skill1 > 0) SaveDatMediator::AddSolSkillCrystal青(reward.skill1);
  if (reward.skill2 > 0) SaveDatMediator::AddSolSkillCrystal赤(reward.skill2);
}

}  // namespace

// Absence is applied first and the place afterwards, each adding to the text. From A with one day
// missed and place 20 the league goes 2, 1, 2 and the text reads "A → B → A".
LeagueMove::LeagueMove(int from, int daysMissed, int place) : league(from), text(TimeRankingMana::GetLeagueStr(from)) {
  const auto moveTo = [this](int next) {
    league = next;
    text += " → " + TimeRankingMana::GetLeagueStr(next);
  };
  const bool isDemotedForAbsence = daysMissed > 0 && from > 0;
  if (isDemotedForAbsence) moveTo(std::max(from - daysMissed, 0));

  // Places 31 to 69 keep the league.
  const int step = place <= kPromotionPlace ? 1 : place >= kDemotionPlace ? -1 : 0;
  const int earned = TimeRankingHousyuMana::clampLeague(league + step);
  // Without absence the arrow is added even if nothing changes, as in "B → B". After a demotion an
  // unchanged league adds no second arrow: A, three days missed and place 80 gives "A → C".
  if (earned != league || !isDemotedForAbsence) moveTo(earned);
}

void TimeRankingResultMana::open_selectWindow(double unixTime) {
  if (!TimeRankingMana::isResOK(TRankTool::getDayID(unixTime))) return;
  AllLoadingScreen::inst->on();
  mana->timeRankingNetworkMana->getRank_LastDayID_startWWW();
}

void TimeRankingResultMana::open_housyuList_rankUpdate(std::optional<double> unixTime) {
  const double now = QORTime::getNowTime();
  if (!unixTime) return mana->openMaintenanceWindow(TimeRankingMana::Trouble::NoNetwork);
  if (QORTime::CheckRightTime(now, *unixTime)) return mana->openMaintenanceWindow(TimeRankingMana::Trouble::WrongClock);

  const int today = TRankTool::getDayID(*unixTime);
  // Until the day of the last battle is over its standing can still change, so it is fetched again
  // after three minutes. lastRankUPDATE starts at 0, so the first look of a session counts as
  // stale.
  const bool isStale =
      today == TimeRankingMana::record().lastEndBattleDayID && now - lastRankUPDATE >= kStandingStaysFresh;
  if (TimeRankingMana::isResOK(today) || isStale) return mana->timeRankingNetworkMana->getRank_LastDayID_startWWW();

  // No request goes out on this path, so no answer will turn the loading screen off; that is done
  // here.
  mana->timeRankingNetworkMana->reRankUpdate();
  AllLoadingScreen::inst->off();
}

void TimeRankingResultMana::rankUPDATE_GetResult() {
  lastRankUPDATE = QORTime::getNowTime();
  AllLoadingScreen::inst->off();
}

void TimeRankingResultMana::rankUPDATE_GetResult(int dayID, int sendZumiFloor, int sumPlayer, int rank) {
  rankUPDATE_GetResult();
  // Standings also arrive on the day of the battle, after each send. The day is then not past
  // lastEndBattleDayID, so they stop here and nothing is paid.
  if (!TimeRankingMana::isResOK(dayID)) return;
  mana->timeRankingNetworkMana->forgetStanding();

  TimeRanking& saved = TimeRankingMana::changeRecord();
  const int place = TRankTool::getZyuni(rank, sumPlayer);
  // The reward belongs to the league held before the move, so it is looked up before myLeague
  // changes. The pointer is not null, because takeStanding admits no negative rank and the place
  // is therefore at least 1.
  const auto& reward = *mana->timeRankingHousyuMana.GetHousyu(saved.myLeague, place);
  // A result on the day right after the last one misses none: 101 - 100 - 1 is 0, while day 103
  // gives 2.
  const LeagueMove move(saved.myLeague, dayID - saved.resDayID - 1, place);
  // A best10Rank of 0 means no best yet. An equal place also replaces the entry, so the floor is
  // that of the latest result at the best place.
  if (saved.best10Rank == 0 || place <= saved.best10Rank) {
    saved.best10Rank = place;
    saved.best10Floor = sendZumiFloor;
  }
  // These two marks make isResOK false for this day and for this battle, so a repeated answer
  // can't pay again.
  saved.resDayID = dayID;
  saved.getResultLastEndBattleDayID = saved.lastEndBattleDayID;
  saved.todayBestFloor = 0;
  saved.myLeague = move.league;
  pay(reward, sendZumiFloor);
  TimeRankingMana::save();

  SelectOneWindow_HousyuKakutokuWindow::inst->openTimeRankingRes(
      TimeRankingMana::timeLimitText(TimeRankingMana::kTenMinutes), sendZumiFloor, place, move.text, reward);
  mana->housyuWindow->visiUPD();
  mana->selectWindow->visiUPD();
}

}  // namespace quarvel
