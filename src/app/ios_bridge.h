#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/log.h"

namespace quarvel {

// The bridge to iOS. On this platform each call logs an error and gives an empty, zero or false answer.
class iOSPlugin {
  using Text = std::string_view;

 public:
  static void ShowAlert(Text /*title*/, Text /*message*/) { unsupported(__func__); }
  static void ShowAlertConfirmation(Text /*title*/, Text /*message*/, Text /*callback*/) { unsupported(__func__); }
  static void ShareMessage(Text /*title*/, Text /*url*/) { unsupported(__func__); }
  static std::string GetBatteryLevel() { return unsupported<std::string>(__func__); }
  static std::string iCloudGetValue(Text /*key*/) { return unsupported<std::string>(__func__); }
  static bool iCloudSaveValue(Text /*key*/, Text) { return unsupported<bool>(__func__); }
  static int iCloudGetIntValue(Text /*key*/) { return unsupported<int>(__func__); }
  static bool iCloudSaveIntValue(Text /*key*/, int) { return unsupported<bool>(__func__); }
  static bool iCloudGetBoolValue(Text /*key*/) { return unsupported<bool>(__func__); }
  static bool iCloudSaveBoolValue(Text /*key*/, bool) { return unsupported<bool>(__func__); }
  static std::string iCloudGetStringValue(Text /*key*/) { return unsupported<std::string>(__func__); }
  static bool iCloudSaveStringValue(Text /*key*/, Text) { return unsupported<bool>(__func__); }

 private:
  static constexpr const char* NOT_SUPPORTED = "not supported on this platform";

  template <class Result = void>
  static Result unsupported(std::string_view operation) {
    logError(fmt::format("{} {}", operation, NOT_SUPPORTED));
    return Result();
  }
};

}  // namespace quarvel
