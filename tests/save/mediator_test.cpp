/*
 * Exercises the mediator and the counters on a loaded record: each test changes values through
 * them, or plants values in the record, and then checks both the returned result and what is
 * stored. Time, luck and frames are driven by the tests through the clock, the random source and
 * the application loop.
 */
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/random.h"
#include "platform/device/clock.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using testing::ElementsAre;
using Mediator = SaveDatMediator;
using Counters = DataVIro81Wrapper;
using enum Mediator::AddSolSkillType;
using MediatorTest = SaveTest;

// Reading past the end gives 0 without lengthening the list, while writing fills the gap with
// zeros.
TEST_F(MediatorTest, LevelListsGrowOnWriting) {
  EXPECT_EQ(Mediator::GetHeroSkillLV(0), 1);
  EXPECT_EQ(Mediator::GetHeroSkillLV(5), 0);
  Mediator::PlusHeroSkillLV(0, 1);
  EXPECT_THAT(*cloud().HeroSkillLv, ElementsAre(2));

  Mediator::SetSoldierLV(5, 3);
  Mediator::PlusSoldierLV(2, 1);
  EXPECT_THAT(*cloud().SoldierLv, ElementsAre(0, 0, 1, 0, 0, 3));
  // Soldier 2 at level 1 adds 0.63 and soldier 5 at level 3 adds 3 * 0.825, in all 3.105.
  EXPECT_NEAR(Mediator::Get重み付き合計SoldierLV(), 0.63 + 3 * 0.825, 1e-5);
  Mediator::ResetSoldierLV();
  // The reset does not lower the result, which stays 5. Afterwards soldier 6 raises it, while the
  // level 0 of soldier 7 does not count.
  EXPECT_EQ(Mediator::SetKaihouSoldierID(), 5);
  cloud().SoldierLv = {0, 0, 0, 0, 0, 0, 1, 0};
  EXPECT_EQ(Mediator::SetKaihouSoldierID(), 6);
}

TEST_F(MediatorTest, SkillLevelsOfBothColoursShareOneCap) {
  struct Case {
    int blue, red, max, plus, expectedBlue;
  };
  // With 3 blue, 4 red and a cap of 8, adding 5 raises blue by just 1. A sum already above the cap
  // is left alone, a cap of 0 means no limit, and lowering stops at 0. The call returns whether
  // the level changed.
  for (const Case& c : {Case{3, 4, 8, 5, 4}, {0, 9, 8, 1, 0}, {2, 0, 0, -5, 0}, {50, 50, 0, 1, 51}, {4, 4, 8, 1, 4}}) {
    cloud().SolSkill_Aoi = {{100, c.blue}};
    cloud().SolSkill_Aka = {{100, c.red}};
    EXPECT_EQ(Mediator::AddSolSkillLvLv(100, c.max, c.plus, Aoi), c.expectedBlue != c.blue);
    EXPECT_EQ(Mediator::GetSolSkillLvLv(100), c.expectedBlue + c.red);
  }
}

TEST_F(MediatorTest, ItemsKeepTheOrderOfFinding) {
  // Item 7 is found twice, which raises its level to 2 but lists it once.
  for (const int id : {7, 2, 7}) Mediator::AddItemLv(id);
  EXPECT_EQ(cloud().ItemLv, (IntMap{{7, 2}, {2, 1}}));
  EXPECT_THAT(*cloud().GetItemIdOrder, ElementsAre(7, 2));
}

TEST_F(MediatorTest, CrystalsNeitherWrapNorAreSpentWhenMissing) {
  Mediator::AddOrUseCry(std::numeric_limits<int>::max());
  Mediator::AddOrUseCry(5);
  EXPECT_EQ(Mediator::GetCry(), std::numeric_limits<int>::max());
  Mediator::AddSolSkillCrystal青(1);
  EXPECT_FALSE(Mediator::UseSolSkillCrystal赤());
  EXPECT_TRUE(Mediator::UseSolSkillCrystal青());
  EXPECT_FALSE(Mediator::UseSolSkillCrystal青());
}

TEST_F(MediatorTest, OptionsSaveThemselves) {
  Mediator::SetBGM(3);
  Mediator::SetSE(1);
  Mediator::ChangeLVUPButtonType();
  EXPECT_THAT(*device().Option, ElementsAre(0, 1, 3));
  EXPECT_TRUE(Mediator::GetLVUPButtonType1());
  // No test code saves here: the three changes lead to one save within 4.2 seconds.
  Application::runFor(4.2);
  EXPECT_EQ(SaveDataNoCloud::mana().GetSaveCount(), 1);
}

TEST_F(MediatorTest, EachBandGetsItsBlueCrystalByLuckOrInTheEnd) {
  // A roll of 0.99 loses each time, so the drops at resets 7, 8 and 9 are the forced ones. The
  // 0.09 further down wins in all three bands at once.
  Random::setSource([] { return 0.99; });
  const std::map<int, IntMap> forced = {{7, {{2199, 100}}}, {8, {{1199, 100}}}, {9, {{699, 100}}}};
  for (int reset = 1; reset <= 10; ++reset) {
    Mediator::GameReset_ReInitEnemyDropOtherItem();
    EXPECT_EQ(cloud().EnemyDropOtherItem, forced.contains(reset) ? forced.at(reset) : IntMap()) << reset;
  }
  Random::setSource([] { return 0.09; });
  Mediator::GameReset_ReInitEnemyDropOtherItem();
  EXPECT_EQ(cloud().EnemyDropOtherItem, (IntMap{{499, 100}, {999, 100}, {1999, 100}}));
  EXPECT_EQ(device().NotSyutugenSolSkillCrystalAoi2000, 0);
}

// Converting NaN, infinity or 1e30 directly to int is undefined in C++, so the counter has to
// settle these cases itself.
TEST_F(MediatorTest, IntCountersTruncateAndSaturate) {
  using Limits = std::numeric_limits<int>;
  const std::pair<double, int> cases[] = {
      {2.9, 2}, {-2.9, -2}, {1e30, Limits::max()}, {INFINITY, Limits::min()}, {NAN, 0}};
  for (const auto& [stored, expected] : cases) {
    (*cloud().pto15)[7] = stored;
    EXPECT_EQ(Counters::resetTimes_pto7(), expected) << stored;
  }
}

TEST_F(MediatorTest, PlayTimeStillCountsFramesAfterAYear) {
  constexpr double kYear = 365 * 86400.0;
  Counters::playTime_pto4(kYear);
  Counters::playTimeSum_pto5(kYear);
  // At 31536000 seconds neighbouring floats are 2 apart, so a sum kept as float would swallow each
  // 1/60. Sixty frames must add one second.
  for (int frame = 0; frame < 60; ++frame) Counters::playTime_pto4(Counters::playTime_pto4() + 1.0f / 60);
  EXPECT_NEAR(Counters::playTimePlusSum(), 2 * kYear + 1, 1e-4);
}

TEST_F(MediatorTest, LaunchesAreNotedWithVersionAndTime) {
  Mediator mediator;
  const auto launchAt = [&](double time) {
    platform::deviceClock().unixTime = [time] { return time; };
    AppSystemDataInit::Init(mediator);
  };
  launchAt(1000);
  EXPECT_THAT(*cloud().AppRunTime, ElementsAre(1000, 1000, 1000));
  EXPECT_EQ(device().IsTestFirstCheck, false);
  launchAt(5000);
  EXPECT_THAT(*cloud().VerList, ElementsAre(233));

  cloud().VerList = {210, 233, 240};
  launchAt(800);
  // The slots hold the first, the latest and the highest launch time, so a clock set back to 800
  // changes only the middle one.
  EXPECT_THAT(*cloud().AppRunTime, ElementsAre(1000, 800, 5000));
  // The version is compared with the last entry alone: 233 is added again after 240, but was not
  // repeated at the second launch.
  EXPECT_THAT(*cloud().VerList, ElementsAre(210, 233, 240, 233));
  EXPECT_EQ(AppSystemDataInit::GetFirstVer(), 210);
  EXPECT_EQ(AppSystemDataInit::GetMaxVer(), 240);
  EXPECT_EQ(Counters::kidouTimes_pto6(), 3);
}

}  // namespace
}  // namespace quarvel
