#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "scenes/battle/masonry.h"

namespace quarvel {
namespace {

float largestChange(const Color& a, const Color& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// The stone changes at these floors, and keeps its tint well away from them.
constexpr int kSteps[] = {300, 700, 1200, 2000};

TEST(Masonry, EachStoneTurnsIntoTheNextOverTheFloorsAroundItsStep) {
  float steepest = 0;
  for (int floor = 1; floor < 2605; ++floor) {
    steepest = std::max(steepest, largestChange(masonryTint(floor), masonryTint(floor + 1)));
  }
  // A cut from one stone to the next changes a channel by a tenth or more in one floor.
  EXPECT_LT(steepest, 0.02f);

  for (const int step : kSteps) {
    const Color before = masonryTint(step - 60);
    const Color after = masonryTint(step + 60);
    SCOPED_TRACE(step);
    EXPECT_GT(largestChange(before, after), 0.1f) << "the stones on either side differ";
    EXPECT_EQ(masonryTint(step - 100), before);
    EXPECT_EQ(masonryTint(step + 100), after);
    EXPECT_LT(largestChange(masonryTint(step), blend(before, after, 0.5f)), 0.02f) << "half way at the step";
  }
}

TEST(Masonry, TheFootIsSandstoneAndTheTopSlate) {
  EXPECT_EQ(masonryTint(1), masonryTint(250));
  EXPECT_EQ(masonryTint(0), masonryTint(1));
  EXPECT_EQ(masonryTint(2500), masonryTint(2100));
  EXPECT_EQ(masonryTint(2605), masonryTint(2100));
}

}  // namespace
}  // namespace quarvel
