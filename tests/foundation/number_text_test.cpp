/*
 * Checks how numbers become short texts through Tani and sprite codes through TaniA. Both depend
 * on the global L::gcountryNum, which selects groups of three digits or, in Japanese, of four.
 */
#include <gmock/gmock.h>

#include "foundation/text/localisation.h"

namespace quarvel {
namespace {

using Big = BigDoubleQOR;
using testing::ElementsAre;

std::vector<int> codes(const NumberCodes& number) { return {number.begin(), number.end()}; }

// Only the first group and the one after it are shown, without leading zeros: 12045 is 12K45. An
// empty second group is dropped and the third does not take its place, so 1000500 is 1M.
TEST(NumberText, ShowsTheTwoLeadingGroups) {
  const struct {
    double value;
    std::string english, japanese;
  } cases[] = {
      {0, "0", "0"},
      {9999.7, "9999", "9999"},
      {10000, "10K", "1万"},
      {12345, "12K345", "1万2345"},
      {12045, "12K45", "1万2045"},
      {1234567, "1M234K", "123万4567"},
      {1000500, "1M", "100万500"},
      {123456789, "123M456K", "1億2345万"},
      {1.2345e20, "123b450a", "1a2345京"},
  };
  for (const auto& [value, english, japanese] : cases) {
    L::gcountryNum = kFrench;
    EXPECT_EQ(L::Tani(Big(value)), english);
    EXPECT_EQ(L::Tani(Big(value).GetDoubleA()), english);
    if (value < 1e15) {
      EXPECT_EQ(L::Tani(value), english);
    }
    L::gcountryNum = kJapanese;
    EXPECT_EQ(L::Tani(Big(value)), japanese);
    if (value < 1e15) {
      EXPECT_EQ(L::Tani(value), japanese);
    }
  }
  // The loop has left the language at Japanese.
  EXPECT_EQ(L::Tani(Big(-12345)), "-1万2345");
  EXPECT_EQ(L::Tani(-5000000.0), "-5000000");
}

TEST(NumberText, RoundingUpCarries) {
  // Cut off after two groups this would read 999B999M; a value so close to the next unit carries
  // into it.
  EXPECT_EQ(L::Tani(Big(999'999'999'999)), "1T");
  EXPECT_EQ(L::Tani(Big(1'999'999'999)), "2B");
  EXPECT_EQ(L::Tani(Big(1e120)), "1aj");
  // A power that comes out a hair too small must not show as 999 of the unit below.
  for (int exponent = 6; exponent <= 306; exponent += 3) {
    EXPECT_THAT(L::Tani(Big(std::pow(10.0, exponent))), testing::MatchesRegex("1[a-zA-Z]+")) << exponent;
  }
}

TEST(NumberText, ValuesBeyondTheLastUnitOverflow) {
  const Big huge = Big().set(1e15, 952, 968);
  EXPECT_EQ(L::Tani(huge), "BigDoubleQOR");
  EXPECT_EQ(L::Tani(Big(1e15).kakeru(1e300)), "BigDoubleQOR");
  // Read backwards, this is 9999 followed by code 39.
  EXPECT_THAT(codes(L::TaniA(huge)), ElementsAre(39, 9, 9, 9, 9));
  L::gcountryNum = kJapanese;
  EXPECT_EQ(L::Tani(huge), "a");
}

TEST(NumberText, SpriteCodesRunBackwards) {
  // Last character first: read from the end, 1 2, the unit, 3 4 5. Code 10 is the first unit, K
  // here and 万 in Japanese.
  EXPECT_THAT(codes(L::TaniA(Big(12345))), ElementsAre(5, 4, 3, 10, 2, 1));
  EXPECT_THAT(codes(L::TaniA(Big(907))), ElementsAre(7, 0, 9));
  for (const double tiny : {-5.0, 0.0, 0.003, 0.5}) EXPECT_THAT(codes(L::TaniA(Big(tiny))), ElementsAre(0));
  // 2ab500aa
  EXPECT_THAT(codes(L::TaniASprit(L::TaniA(Big(2.5e96)))), ElementsAre(14, 14, 0, 0, 5, 15, 14, 2));
  L::gcountryNum = kJapanese;
  EXPECT_THAT(codes(L::TaniA(Big(10000))), ElementsAre(10, 1));
}

}  // namespace
}  // namespace quarvel
