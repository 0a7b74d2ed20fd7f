/*
 * Sends a finished battle's floor to the web server, or asks it for the rank of the last battle,
 * and turns either reply into one stored standing. Both reply handlers end in takeStanding, which
 * checks the numbers, keeps them and starts a short delay before rankUpdate. That passes the
 * standing to the reward window and then to the result component, which may take it as the day's
 * result and have it forgotten. A reply that can't be used ends in the maintenance window instead.
 */
#include "economy/ranking/network.h"

#include "economy/ranking/results.h"
#include "economy/ranking/timed_battle.h"
#include "economy/ranking/tools.h"
#include "engine/random.h"
#include "engine/while_alive.h"
#include "online/ids/machine_id.h"
#include "online/web/web_client.h"
#include "save/records/records.h"
#include "screens/timed_battle/reward_window.h"

namespace quarvel {
namespace {

using enum TimeRankingMana::Trouble;

WebFields fieldsWith(const char* name, int value) {
  return {{"s_mid", GetMIDMana::GetMIDStr()},
          {name, std::to_string(value)},
          {"s_league", std::to_string(TimeRankingMana::record().myLeague)},
          {"s_playMode", "1"}};
}

}  // namespace

void TimeRankingNetworkMana::sendFloor_startWWW(int floor) {
  // The standing may come from a rank request as well as from an earlier send. After
  // forgetStanding the same floor is sent again, which a new day's battle needs.
  if (standing_ && standing_->sendZumiFloor == floor) return;
  if (!GetMIDMana::IsGet()) return mana->openMaintenanceWindow(Refused);

  const auto onError = [this] {
    sendFailed_ = true;
    mana->openMaintenanceWindow(NoNetwork);
  };
  QORwww::POST(whileAlive(*this, std::bind_front(&TimeRankingNetworkMana::receiveSendFloor, this)),
               whileAlive(*this, onError), QORURL::url_TiRaSendFl, fieldsWith("s_floor", floor));
  mana->housyuWindow->rankUpdate_fast(floor);
}

void TimeRankingNetworkMana::receiveSendFloor(const WebReply& reply) {
  // An empty reply is let through on purpose: takeStanding finds no floor in it and reports
  // Refused.
  if (!reply.empty() && !reply.contains("sendFloor")) return;
  sendFailed_ = false;
  takeStanding(reply, "sendFloor");
}

void TimeRankingNetworkMana::getRank_LastDayID_startWWW() {
  if (!GetMIDMana::IsGet()) return mana->openMaintenanceWindow(Refused);

  QORwww::POST(whileAlive(*this, std::bind_front(&TimeRankingNetworkMana::receiveRank, this)),
               whileAlive(*this, [this] { mana->openMaintenanceWindow(NoNetwork); }), QORURL::url_TiRaGetZyuni,
               fieldsWith("s_dayID", TimeRankingMana::record().lastEndBattleDayID));
  mana->housyuWindow->rankUpdate_fast(std::nullopt);
}

void TimeRankingNetworkMana::receiveRank(const WebReply& reply) {
  // A missing score counts as 0, so an empty reply also looks like no record; the test for
  // emptiness below sends it on to takeStanding and its error.
  const bool hasNoRecord = reply.contains("DataDelete") || reply.integer("GetScore").value_or(0) <= 0;
  if (hasNoRecord && !reply.empty()) return mana->timeRankingResultMana->rankUPDATE_GetResult();
  takeStanding(reply, "GetScore");
}

// A reply from which no place can be worked out is as good as an empty one.
void TimeRankingNetworkMana::takeStanding(const WebReply& reply, std::string_view floorKey) {
  const std::optional<int> floor = reply.integer(floorKey);
  const std::optional<double> time = reply.time("time");
  const int players = reply.integer("GetSum").value_or(0);
  const int rank = reply.integer("GetRank").value_or(-1);
  // At least one player is needed because getZyuni divides by that number. A missing rank has
  // become -1 and fails here, while rank 0 is valid.
  if (!floor || !time || players < 1 || rank < 0) return mana->openMaintenanceWindow(Refused);

  // The day comes from the reply's own time, so whether a result is due does not depend on the
  // device's clock.
  standing_ = {*floor, players, rank, TRankTool::getDayID(*time)};
  // A newer reply replaces the update still waiting, so two replies close together lead to one
  // rankUpdate.
  dlayTween.kill();
  dlayTween = delayedCall(*this, Random::range(2.0f, 3.5f), [this] { rankUpdate(); });
}

void TimeRankingNetworkMana::rankUpdate() {
  // The standing can be forgotten while the delay runs, hence the second look at it here.
  if (!standing_ || standing_->sendZumiFloor <= 0) return;
  // Must come before rankUPDATE_GetResult, which forgets the standing when it takes a result;
  // after that reRankUpdate would return without showing anything.
  reRankUpdate();
  mana->timeRankingResultMana->rankUPDATE_GetResult(standing_->getDayID, standing_->sendZumiFloor, standing_->sumPlayer,
                                                    standing_->rank);
}

void TimeRankingNetworkMana::reRankUpdate() {
  if (!standing_ || standing_->sendZumiFloor <= 0) return;
  mana->housyuWindow->rankUpdate_fromNet(standing_->sendZumiFloor,
                                         TRankTool::getZyuni(standing_->rank, standing_->sumPlayer));
}

}  // namespace quarvel
