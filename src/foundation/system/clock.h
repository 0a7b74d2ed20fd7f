#pragma once

#include <chrono>
#include <string>

namespace quarvel {

// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The device clock, and times as text. A Unix time is a double that holds whole seconds.
struct QORTime {
  static double GetNowTime();
  static double getNowTime() { return GetNowTime(); }
  static double ToUnixTime(DateTime dateTime);
  // Limited to the years 1 to 9999, as the time may come from a file or a server.
  static DateTime FromUnixTime(double unixTime);

  // In the device's time zone: "2024/3/5 7:8:9".
  static std::string strDataTime(double unixTime);
  // The time of day of t as it stands, "7:8:9": add the zone's offset first for a local time.
  static std::string GetTimeFromtDataTime(DateTime t);
  // A duration: 3725 is "1:2:5".
  static std::string timeStringFromSec(int time);

  static double GetTimeZoneOffSetSec();
  // The offset as a time of day: "09:00:00" for UTC+9, "19:00:00" for UTC-5.
  static std::string getTimeZoneOffSet();

  // True when the two clocks disagree, by three minutes or more.
  static bool CheckRightTime(double t1, double t2);
  // How often that check has found them to agree.
  static inline unsigned MissRightTimeCount = 0;
};

}  // namespace quarvel
