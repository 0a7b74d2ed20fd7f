/*
 * Fills one replaceable, program-wide clock with functions that ask the system anew at each call.
 */
#include "platform/device/clock.h"

#include <chrono>
#include <ctime>

namespace quarvel::platform {
namespace {

double systemUnixTime() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int systemUtcOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The offset includes daylight saving time when it is in force; a failed conversion counts as
  // UTC.
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace

DeviceClock& deviceClock() {
  static DeviceClock clock{systemUnixTime, systemUtcOffset};
  return clock;
}

}  // namespace quarvel::platform
