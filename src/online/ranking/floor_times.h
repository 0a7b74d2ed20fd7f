#pragma once

#include <array>

namespace quarvel {

// The fastest run play times to the milestone floors. They are kept in the cloud record and outlast a game reset.
class FloorTimeRankMana {
 public:
  static constexpr std::array<int, 5> kMilestones = {100, 500, 1000, 1500, 2000};
  // A time of this many seconds or fewer is no record.
  static constexpr int NoDataTime = 5;

  // Whole seconds to `kMilestones[slot]`; 0 is no record.
  static int GetFloorTime(int slot);
  // Call with each new best floor of the run.
  static void UPDBestFloor(int floor);
};

// Reports the five times to the web server, at most once a minute. A report that is held back or fails is not repeated.
class FloorTimeSendServerMana {
 public:
  static void Send();

 private:
  static inline double parentSendTime = -100;  // The real time of the last report.
};

}  // namespace quarvel
