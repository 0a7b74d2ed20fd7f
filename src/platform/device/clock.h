#pragma once

#include <functional>

namespace quarvel::platform {

// The device's wall clock, which the player can set to anything. Tests and the driver assign their own functions.
struct DeviceClock {
  std::function<double()> unixTime;  // Seconds, with a fraction.
  std::function<int()> utcOffset;    // Seconds that local time is ahead of UTC.
};

DeviceClock& deviceClock();

inline double unixTime() { return deviceClock().unixTime(); }
inline int utcOffset() { return deviceClock().utcOffset(); }

}  // namespace quarvel::platform
