#pragma once

#include <cstdint>
#include <string>

namespace quarvel {

// The facts about the device that reports and requests carry.
struct SystemData {
  // The SDK level, asked once; -1 when it cannot be told.
  static int GetAndroidAPI();
  // Free storage ("aki youryou") in megabytes; -1 when it cannot be told.
  static float GetAkiryouryouMB();
  // 2 for Android, 1 for anything else.
  static int GetOSInt();
  static std::string GetOSStr();
  // "Android:33"
  static std::string GetOSInfo();
  static std::string GetDeviceName() { return "android"; }
};

namespace Corvi {
// The free storage, for the check at start-up.
struct Storage {
  // Whole megabytes; 0 when it cannot be told.
  static std::int64_t GetFreeDiscSpaceMB();
};
}  // namespace Corvi

}  // namespace quarvel
