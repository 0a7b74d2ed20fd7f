/*
 * Answers questions about the device with plain numbers and strings built from platform::device().
 */
#include "app/system_data.h"

#include "platform/device/device.h"

namespace quarvel {
namespace {

constexpr std::int64_t kMegabyte = 1 << 20;

}  // namespace

int SystemData::GetAndroidAPI() {
  // Read once and kept; -1 stands for a device that reports no level.
  static const int level = platform::device().apiLevel.value_or(-1);
  return level;
}

float SystemData::GetAkiryouryouMB() {
  const auto bytes = platform::device().freeBytes();
  return bytes ? static_cast<float>(*bytes) / kMegabyte : -1;
}

int SystemData::GetOSInt() { return platform::device().system == platform::OperatingSystem::Android ? 2 : 1; }
std::string SystemData::GetOSStr() { return std::to_string(GetOSInt()); }
std::string SystemData::GetOSInfo() { return "Android:" + std::to_string(GetAndroidAPI()); }

// An unknown amount gives 0, which the start-up check lets pass. For 12,581,912 free bytes the
// added 1023 reaches the twelfth megabyte, so the answer is 12.
std::int64_t Corvi::Storage::GetFreeDiscSpaceMB() {
  // A part of a kilobyte counts as a whole one.
  return (platform::device().freeBytes().value_or(0) + 1023) / kMegabyte;
}

}  // namespace quarvel
