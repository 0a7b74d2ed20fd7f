/*
 * Checks small helpers for time, text, id-indexed lists and JSON, mostly at the edges of their
 * input. The time test replaces the device clock with fixed functions, so its results do not
 * depend on the machine.
 */
#include <gmock/gmock.h>

#include "foundation/collections.h"
#include "foundation/system/clock.h"
#include "foundation/system/log.h"
#include "foundation/text/json_helper.h"
#include "foundation/text/text_tools.h"
#include "platform/device/clock.h"

namespace quarvel {
namespace {

using testing::ElementsAre;

TEST(Clock, TimesAreWrittenInTheDevicesZone) {
  platform::deviceClock() = {[] { return 1709590089.9; }, [] { return 9 * 3600; }};
  EXPECT_EQ(QORTime::GetNowTime(), 1709590089);
  // In UTC this is still 22:08:09 on 4 March; the nine hours carry it into the next day.
  EXPECT_EQ(QORTime::strDataTime(1709590089), "2024/3/5 7:8:9");
  EXPECT_EQ(QORTime::getTimeZoneOffSet(), "09:00:00");
  platform::deviceClock().utcOffset = [] { return -5 * 3600; };
  // A negative offset wraps round the day: 24 minus 5 hours.
  EXPECT_EQ(QORTime::getTimeZoneOffSet(), "19:00:00");
  EXPECT_EQ(QORTime::strDataTime(1e300), "9999/12/31 23:59:59");
  EXPECT_EQ(QORTime::timeStringFromSec(90125), "25:2:5");
  // Rounds down, not towards zero, so half a second before 1970 is -1.
  EXPECT_EQ(QORTime::ToUnixTime(QORTime::FromUnixTime(-0.5)), -1);
}

// Despite its name, CheckRightTime is true when the times are 180 seconds or more apart, in either
// order.
TEST(Clock, ThreeMinutesApartIsAWrongClock) {
  EXPECT_FALSE(QORTime::CheckRightTime(1000, 1179));
  EXPECT_TRUE(QORTime::CheckRightTime(1000, 1180));
  EXPECT_TRUE(QORTime::CheckRightTime(1180, 1000));
}

TEST(TextTools, WorkOnCharactersAndReplaceOnce) {
  EXPECT_EQ(QORStr::MaxSubstring("a勇者é!", 3), "a勇者");
  EXPECT_EQ(QORStr::MaxSubstring("abc", 10), "abc");
  EXPECT_EQ(QORStr::length("a勇者é"), 4);
  // Inserted text is not searched again; here that would go on without end.
  EXPECT_EQ(QORStr::Rep("[0] and [0]", "[0]", "[0]!"), "[0]! and [0]!");
  EXPECT_EQ(QORStr::RT_Size(QORStr::Red("x"), 80), "<size=80%><color=#FF685D>x</color></size>");
  EXPECT_EQ(QORStr::GetMD5HashString("a"), "0CC175B9C0F1B6A831C399E269772661");  // RFC 1321
  // CA drops what was there before, and the text may outgrow the 2 given at the start.
  EXPECT_EQ(FastString(2).CA("old").CA("m").Append(-305).Append("_b").ToString(), "m-305_b");
}

TEST(Collections, ListsByIdGrowOnWritingOnly) {
  std::vector<int> list;
  Set_ForceID_Fill0(list, 3, 7);
  Add_ForceID_Fill0(list, 1, 2);
  // Reading past the end or below zero gives 0 and must not lengthen the list, which keeps the
  // four entries made by writing id 3.
  EXPECT_EQ(Get_ForceID_No0(list, 10), 0);
  EXPECT_EQ(Get_ForceID_No0(list, -1), 0);
  EXPECT_THAT(list, ElementsAre(0, 2, 0, 7));
  EXPECT_EQ(QORLogStr::GetStr(list), "[0,2,0,7]");
  EXPECT_EQ(QORLogStr::GetStrDict(std::map<int, int>{{1, 2}, {3, 4}}), "1:2,3:4,");
}

TEST(JsonHelper, AnyFaultGivesNothing) {
  EXPECT_THAT(JsonHelper::FromJson<int>(R"({"Items": [1, 2]})"), testing::Optional(ElementsAre(1, 2)));
  for (const char* bad : {"", "[1]", "{}", R"({"Items": ["x"]})"}) EXPECT_FALSE(JsonHelper::FromJson<int>(bad)) << bad;
}

}  // namespace
}  // namespace quarvel
