/*
 * Compares the economy's formulas with numbers worked out beforehand: the growth of hero and
 * soldiers, the effects and prices of hero skills, the waits of bonus chests and the login payout.
 * The fixture for the growth computes fresh stats for a level on each call, so a test first sets
 * item and skill levels and then asks again to see their effect. Where a wait depends on chance,
 * the random source is held at its lowest value.
 */
#include <gmock/gmock.h>

#include "economy/bonus_boxes.h"
#include "economy/items/item_service.h"
#include "economy/login_bonus.h"
#include "economy/upgrades/upgrades.h"
#include "engine/random.h"
#include "support/economy_fixture.h"

namespace quarvel {
namespace {

class Stats : public ItemTest {
 protected:
  struct Expected {
    int level;
    double hp;
    double attack;
    double price;
  };

  // Compares ratios with 1, so one tolerance serves values from 3 up to 1e190: a price of 132672
  // may be off by about 0.013. An expected value must therefore not be zero.
  static void check(const dataMyPrame& stats, const Expected& expected) {
    SCOPED_TRACE(expected.level);
    EXPECT_NEAR(stats.hp.getDouble() / expected.hp, 1, 1e-7);
    EXPECT_NEAR(stats.atk.getDouble() / expected.attack, 1, 1e-7);
    EXPECT_NEAR(stats.coinNextCost.getDouble() / expected.price, 1, 1e-7);
  }

  // The hero is built with index -1 and no row, while a soldier needs both an index and its row.
  dataMyPrame hero(int level) const {
    dataMyPrame stats(-1, nullptr);
    formulas.GetHeroLVStat(stats, level, false);
    return stats;
  }

  dataMyPrame soldier(int level) const {
    dataMyPrame stats(0, &row);
    formulas.GetMyLVStat(row, stats, level, false);
    return stats;
  }

  DataMy::Param row{.Name = "剣士", .AddTime = 8, .Hp = 10, .Atk = 20, .Speed = 170, .CoinP1 = 2, .CoinP2 = 100};
  // Must stay above the formulas, which are initialised from it, because members are constructed
  // in the order of their declaration.
  ParameMane upgrades;
  ParameHeroMyMana formulas{upgrades};
};

// The expected values were worked out separately, in plain doubles.
TEST_F(Stats, OfTheHeroGrowThroughEveryStage) {
  constexpr Expected kLevels[] = {
      {1, 4.7140092, 1.694143, 3},
      {99, 8025.06036, 4172.82029, 132672},
      {105, 177708.538, 91989.066, 401930},
      {1000, 1.55930344e+17, 1.24503505e+17, 1.68185285e+18},
      {2500, 1.0280309e+32, 8.69779377e+31, 1.23944851e+33},
      {250000, 8.60954322e+187, 7.55006566e+187, 6.66123885e+190},
  };
  for (const Expected& expected : kLevels) check(hero(expected.level), expected);
  // Levels 209 and 210 lie on either side of a half step in speed. Halves are exact in a float, so
  // plain equality will do.
  for (const auto& [level, speed] : {std::pair(209, 120.0f), {210, 120.5f}, {1000, 150.0f}, {900'000, 225.0f}}) {
    EXPECT_EQ(hero(level).speed, speed);
  }
  // A value too large for a double reads as -1. The price at the same level must still be finite
  // as a big number.
  EXPECT_EQ(hero(20'000'000).hp.getDouble(), -1) << "past the range of a double";
  EXPECT_FALSE(hero(20'000'000).coinNextCost.IsInfinity());
}

TEST_F(Stats, OfASoldierGrowThroughEveryStage) {
  // Levels 0 and 1 have equal hit points and attack, but the price drops from 157 to 152.
  constexpr Expected kLevels[] = {
      {0, 30, 35, 157},
      {1, 30, 35, 152},
      {139, 1275044.99, 1967921.31, 8619347},
      {1999, 3.6977836e+28, 4.70158712e+28, 6.84293213e+39},
      {60000, 1.25235306e+133, 1.59205265e+133, 2.16928192e+135},
  };
  for (const Expected& expected : kLevels) check(soldier(expected.level), expected);
  EXPECT_EQ(soldier(1).addTime, 8);
  EXPECT_EQ(soldier(60000).addTime, 6.5f);
  // The part above 180 is 9, of which half counts: 180 + 4.5 = 184.5.
  EXPECT_EQ(soldier(60000).speed, 184.5f) << "189, with the part above 180 halved";
}

TEST_F(Stats, TakeInItemsPowerUpAndFame) {
  setLevel(1, 3);    // +100 % hit points
  setLevel(46, 10);  // +490 attack, then +50 %
  SaveDatMediator::SetHeroSkillLV(kEntryPowerUp, 10);
  SaveDatMediator::SetHeroSkillLV(kEntryFame, 9);
  const std::array soldiers = {soldier(1), soldier(0)};
  // Hit points are 30 doubled by the item and doubled again by the skill, which makes 120. Attack
  // takes the flat bonus before both factors: (35 + 490) * 1.5 * 2 = 1575.
  check(soldiers[0], {1, 30 * 2 * 2, (35 + 490) * 1.5 * 2, 152});

  // Hands the soldiers' attack to the formulas, so it has to come before the hero is asked. The
  // 157.5 added to the hero's attack is a tenth of the 1575 above, and it is added after the
  // factors.
  formulas.UpdateAllSoderATK(soldiers);
  check(hero(1), {1, 4.7140092 * 4, (1.694143 + 490) * 3 + 157.5, 3});

  // The ratio of a soldier's attack with item 35 at level 1 to that without it. Each call starts
  // by taking the item away, so the calls do not affect one another.
  const auto awakenedGain = [this](int level) {
    setLevel(35, 0);
    const double before = soldier(level).atk.getDouble();
    setLevel(35, 1);
    return soldier(level).atk.getDouble() / before;
  };
  // The item does nothing at level 999 and adds its full percentage from level 1000.
  EXPECT_EQ(awakenedGain(999), 1);
  EXPECT_NEAR(awakenedGain(1000), 1 + KakeraParameMane::GetPara1(35) / 100, 1e-9);
}

TEST(HeroSkills, HaveTheirEffectsAndPrices) {
  struct Case {
    int entry;
    int level;
    double i1;
    double i2;
    double price;  // 0 for any
  };
  // A case that leaves out its price gets zero, which skips the comparison below, where it would
  // be a divisor. Entries with a single effect give -1 as their second value.
  constexpr Case kCases[] = {
      {kEntrySummon, 0, 5, -1, 1000},
      {kEntrySummon, 1, 7, -1, 29210.05},
      {kEntrySeal, 3, 30, -1},
      {kEntryBerserker, 0, 0, -1, 500'000},
      {kEntryBerserker, 5, 4, -1},
      {kEntryBerserker, 25, 7, -1},
      {kEntryTraining, 0, 0, -1, 50'000},
      {kEntryTraining, 4, 7, -1},
      {kEntryTraining, 8, 10.5, -1},
      {kEntryTraining, 28, 20.2, -1},
      {kEntryPowerUp, 1, 10, 10, 632'000},
      {kEntryDoping, 0, 0, 0, 20'000},
      {kEntryDoping, 12, 240, 60},
      {kEntryGoldRain, 1, 100, -1, 7'450'000},
      {kEntryWarp, 0, 0, -1, 6e8},
      {kEntryWarp, 10, 67, -1},
      {kEntryWarp, 11, 70, -1},
      {kEntryUltimateSummon, 1, 50, 10, 4.3245e12},
      {kEntryFame, 0, 0, -1, 1.5e6},
      {kEntryNewDungeon, 0, 0, 0, 1e13},
      {kEntryAutoSeal, 3, 14, 28},
  };
  for (const Case& expected : kCases) {
    SCOPED_TRACE(fmt::format("entry {} at {}", expected.entry, expected.level));
    const SkillParame entry = heroSkillAt(expected.entry, expected.level, {.item8Skill1 = 1.5});
    EXPECT_NEAR(entry.i1, expected.i1, 1e-9);
    EXPECT_NEAR(entry.i2, expected.i2, 1e-9);
    if (expected.price != 0) {
      EXPECT_NEAR(entry.coinNextCost.getDouble() / expected.price, 1, 1e-9);
    }
  }
  EXPECT_EQ(heroSkillAt(kEntrySeal, 0, {}).zyoukeni1, 20);
  EXPECT_EQ(heroSkillAt(kEntrySeal, 3, {}).zyoukeni1, 46);
  EXPECT_EQ(sealPriceFloor(heroSkillAt(kEntryAutoSeal, 3, {})), 283);
}

using BonusTimers = ItemTest;

TEST_F(BonusTimers, TheCloudChestWaitsLongestForANewPlayer) {
  // The lowest draw gives the shortest wait, which makes the results repeatable.
  Random::setSource([] { return 0.0; });
  const auto shortestWait = [](int launches, int chests, float power) {
    DataVIro81Wrapper::kidouTimes_pto6(launches);
    BlueBoxTimeMana timer{.localDougaTimes = chests};
    timer.SetSettingTime(power);
    return timer.timeMax;
  };
  EXPECT_NEAR(shortestWait(1, 0, 1), 327, 0.01);
  EXPECT_NEAR(shortestWait(2, 0, 1), 189, 0.01);
  // One chest already taken gives 225 * 0.83 + 15 = 201.75 seconds. In the next case the power
  // scales the whole sum, the 15 included: 261 * 0.1 = 26.1.
  EXPECT_NEAR(shortestWait(2, 1, 1), 225 * 0.83 + 15, 0.01);
  EXPECT_NEAR(shortestWait(2, 14, 0.1f), (204 + 42 + 15) * 0.1, 0.01);
}

TEST_F(BonusTimers, TheRedChestBonusNeedsAMysticItem) {
  BoxRedExtraBonusMana::ActBoxRedGet();
  EXPECT_FALSE(BoxRedExtraBonusMana::IsExtraBonusON());

  setLevel(62, 1);
  BoxRedExtraBonusMana::ActBoxRedGet();
  EXPECT_EQ(BoxRedExtraBonusMana::GetLeftTime(), 1);
  // After 1.09 of its 1 second the bonus still holds, and at 1.11 it is over, so it outlasts the
  // time left by about a tenth of a second.
  BoxRedExtraBonusMana::UPD(1.09f);
  EXPECT_TRUE(BoxRedExtraBonusMana::IsExtraBonusON());
  BoxRedExtraBonusMana::UPD(0.02f);
  EXPECT_FALSE(BoxRedExtraBonusMana::IsExtraBonusON());
}

TEST(LoginLadder, PaysMoreOnRoundDays) {
  // How round the day is matters more than how late it comes: day 25 pays 10 but day 10 pays 15.
  // Day 1 pays 10 although it is not round.
  for (const auto& [days, crystals] : {std::pair(0, 8), {1, 10}, {7, 8}, {25, 10}, {10, 15}, {60, 20}}) {
    EXPECT_EQ(LoginBonusMana::getRoguinBounasNum(days), crystals) << days;
  }
}

}  // namespace
}  // namespace quarvel
