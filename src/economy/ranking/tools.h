#pragma once

#include <functional>
#include <string_view>

#include "engine/tween.h"

namespace quarvel {

// What the parts of the timed ranking battle share.
class TRankTool {
 public:
  static constexpr int kSecondsPerDay = 86'400;

  // Whole days since 1970: the UTC calendar day.
  static int getDayID(double unixTime);
  // The same from decimal text. What is no number is the time 0.
  static int getDayID(std::string_view unixTime) { return getDayID(getUnixTime(unixTime)); }
  static double getUnixTime(std::string_view text);
  // That day by the device's clock.
  static int deviceDayID();
  // The place ("zyuni") in percent: 1 is the first of many, 100 the last. `sumPlayer` is at least 1.
  static int getZyuni(int rank, int sumPlayer);
  // Calls back after that many real seconds, unless another such call is asked for first.
  static void delay(const Trackable& owner, float seconds, std::function<void()> callback);

 private:
  static inline Tween dlay_Tween;
};

}  // namespace quarvel
