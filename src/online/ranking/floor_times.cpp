/*
 * Keeps the best run time for each milestone floor and reports the times. `UPDBestFloor` ignores
 * other floors, writes an improved time to the cloud record, saves it and then calls `Send`, which
 * posts every slot.
 */
#include "online/ranking/floor_times.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/frame_time.h"
#include "online/ids/machine_id.h"
#include "online/web/web_client.h"
#include "save/counters.h"
#include "save/records/save_data.h"

namespace quarvel {

int FloorTimeRankMana::GetFloorTime(int slot) {
  const std::vector<int>& times = *SaveDataOnCloud::GetInst_ValChangeOF().FloorTime;
  // The stored list may be shorter than `kMilestones`; a slot beyond its end reads as no record.
  return slot >= 0 && slot < std::ssize(times) ? std::max(times[slot], 0) : 0;
}

void FloorTimeRankMana::UPDBestFloor(int floor) {
  const auto milestone = std::ranges::find(kMilestones, floor);
  if (milestone == kMilestones.end()) return;
  const int slot = static_cast<int>(milestone - kMilestones.begin());
  const int seconds = counterToInt(DataVIro81Wrapper::playTime_pto4());
  const int time = seconds > NoDataTime ? seconds : 0;
  const int record = GetFloorTime(slot);
  // Against a record of 300, a time of 280 replaces it, while 300 or 0 does not.
  if (record != 0 && (time == 0 || time >= record)) return;

  std::vector<int>& times = *SaveDataOnCloud::GetInst_ValChangeON().FloorTime;
  // Reaching floor 1000 first grows an empty list to three slots, the skipped ones being 0.
  if (slot >= std::ssize(times)) times.resize(slot + 1);
  times[slot] = time;
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
  FloorTimeSendServerMana::Send();
}

void FloorTimeSendServerMana::Send() {
  constexpr double kShortestInterval = 60;
  // Starting at -100, `parentSendTime` lets the first report through even at real time 0.
  if (!GetMIDMana::IsGet() || Time::realTime() - parentSendTime < kShortestInterval) return;
  parentSendTime = Time::realTime();
  WebFields fields = {{"s_mid", GetMIDMana::GetMIDStr()}};
  for (int slot = 0; const int floor : FloorTimeRankMana::kMilestones) {
    fields.emplace_back(fmt::format("s_f{}", floor), std::to_string(FloorTimeRankMana::GetFloorTime(slot++)));
  }
  QORwww::POST({}, {}, QORURL::url_FloorTimeSend206, std::move(fields));
}

}  // namespace quarvel
