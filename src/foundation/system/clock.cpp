/*
 * Converts between Unix seconds, calendar time and text. Local text comes from adding the zone's
 * offset to the Unix time and then splitting the result as if it were UTC, so such a shifted value
 * is good only for display.
 */
#include "foundation/system/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/device/clock.h"

namespace quarvel {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;

constexpr double kStartOfYear1 = -62'135'596'800;
constexpr double kEndOfYear9999 = 253'402'300'799;
constexpr double kClockToleranceSeconds = 180;

// Rounding down to the day keeps the result within 0 to 86399 before 1970 too: -1 gives 86399.
int secondOfDay(DateTime t) { return static_cast<int>((floor<seconds>(t) - floor<days>(t)).count()); }

}  // namespace

double QORTime::GetNowTime() { return std::floor(platform::unixTime()); }

double QORTime::ToUnixTime(DateTime dateTime) {
  return static_cast<double>(floor<seconds>(dateTime).time_since_epoch().count());
}

DateTime QORTime::FromUnixTime(double unixTime) {
  // NaN is replaced first, since clamp would let it through to llround. Limiting before the
  // scaling keeps the milliseconds within 64 bits.
  const double bounded = std::isnan(unixTime) ? 0 : std::clamp(unixTime, kStartOfYear1, kEndOfYear9999);
  return DateTime(std::chrono::milliseconds(std::llround(bounded * 1000)));
}

std::string QORTime::strDataTime(double unixTime) {
  const DateTime local = FromUnixTime(unixTime + GetTimeZoneOffSetSec());
  const std::chrono::year_month_day date(floor<days>(local));
  return fmt::format("{}/{}/{} {}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                     GetTimeFromtDataTime(local));
}

std::string QORTime::GetTimeFromtDataTime(DateTime t) { return timeStringFromSec(secondOfDay(t)); }

std::string QORTime::timeStringFromSec(int time) {
  // Hours do not wrap at a day: 90000 gives "25:0:0".
  return fmt::format("{}:{}:{}", time / 3600, time / 60 % 60, time % 60);
}

double QORTime::GetTimeZoneOffSetSec() { return platform::utcOffset(); }

std::string QORTime::getTimeZoneOffSet() {
  // For UTC-5, -18000 falls on the day before 1970 and leaves 68400 seconds, hence 19 hours.
  const int time = secondOfDay(FromUnixTime(GetTimeZoneOffSetSec()));
  return fmt::format("{:02}:{:02}:{:02}", time / 3600, time / 60 % 60, time % 60);
}

bool QORTime::CheckRightTime(double t1, double t2) {
  const bool disagree = std::abs(t1 - t2) >= kClockToleranceSeconds;
  if (!disagree) ++MissRightTimeCount;
  return disagree;
}

}  // namespace quarvel
