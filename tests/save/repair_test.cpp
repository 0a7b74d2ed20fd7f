/*
 * Puts numbers that would upset later arithmetic into the shared save records, runs
 * repairImpossibleValues and reads back what it left. The other two tests hold the opposite side:
 * a high floor from a newer version and the records of a real play must come through unchanged.
 */
#include "save/guards/repair.h"

#include <climits>
#include <cmath>

#include "save/app_version.h"
#include "save/counters.h"
#include "support/game_fixture.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;
using RepairTest = SaveTest;

TEST_F(RepairTest, ValuesThatWouldBreakTheArithmeticAreBroughtBack) {
  cloud().HeroSkillLv = {INT_MAX, INT_MAX, -5};
  cloud().EnemyDropItem = IntMap{{19, 99'999}};
  cloud().Coin->set(NAN, INT_MIN, 7);
  cloud().CoinRuikei->set(1234, 0, INT_MAX);
  Counters::crystalBfo25_bfo4(-3);
  Counters::bestFloor_bfo0(10'000'000);
  Counters::SetSin50_NotSave(Counters::Sin::PlayerSkill_RunningTime[0], NAN);
  device().myUnitDataList = {{.id = 0, .hp1 = INFINITY, .floor = 3}};

  repairImpossibleValues();

  // Only a bound is asked for: below INT_MAX / 2, twice the level still fits an int.
  EXPECT_LT(cloud().HeroSkillLv->at(0), INT_MAX / 2);
  EXPECT_EQ(cloud().HeroSkillLv->at(1), 101);  // The top level of Summon.
  EXPECT_EQ(cloud().HeroSkillLv->at(2), 0);
  EXPECT_LE(cloud().EnemyDropItem->get(19), 10);
  EXPECT_EQ(cloud().Coin->GetDoubleA(), (BigDoubleQOR::Triple{0, 0, 0}));
  // The finite 1234 is kept, while the INT_MAX in third place comes down to 4.
  EXPECT_EQ(cloud().CoinRuikei->GetDoubleA(), (BigDoubleQOR::Triple{1234, 0, 4}));
  EXPECT_EQ(SaveDatMediator::GetCry(), 0);
  EXPECT_EQ(Counters::bestFloor_bfo0(), 2500);
  EXPECT_EQ(Counters::GetSin50(Counters::Sin::PlayerSkill_RunningTime[0]), -1);
  EXPECT_LT(device().myUnitDataList->front().floor, 0);
}

TEST_F(RepairTest, ASaveFromANewerVersionKeepsItsHigherFloors) {
  cloud().VerList = {AppSystemDataInit::AppVerInt + 1};
  // 3000 is above the 2500 that the first test is cut to, and stays because VerList holds a
  // version one above this build's.
  Counters::bestFloor_bfo0(3000);
  repairImpossibleValues();
  EXPECT_EQ(Counters::bestFloor_bfo0(), 3000);
}

TEST_F(GameTest, APlayedSaveNeedsNoRepair) {
  driver.run("skip-to 300\nstart\ngive coins 1e400\ngive chest red 2500\ngive chest gold 2500\nautoplay 60\naway 1");
  const auto records = [] {
    return std::pair(SaveDataOnCloud::mana().GetRawData(), SaveDataNoCloud::mana().GetRawData());
  };
  const auto played = records();
  repairImpossibleValues();
  EXPECT_TRUE(records() == played);
}

}  // namespace
}  // namespace quarvel
