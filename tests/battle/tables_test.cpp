/*
 * Checks the rules of battle that can be tried without playing: the table of chest drops, the drop
 * chance, the update pace of units and the damage meter. The functions are called directly on
 * fresh save data, with a fixed random source where luck would blur the result. The damage meter
 * keeps static state that moves on with each index step or enough frame time, so its tests depend
 * on the order of their calls.
 */
#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit_manager.h"
#include "battle/units/unit_tools.h"
#include "engine/random.h"
#include "save/counters.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using DropTable = SaveTest;

// Lists the floors in [from, to) that have at least one chest. Entries with 0 are skipped, and the
// map's order keeps the result ascending.
std::vector<int> bossesWithChests(const std::map<int, int>& table, int from, int to) {
  std::vector<int> floors;
  for (const auto& [floor, chests] : table) {
    if (chests > 0 && floor >= from && floor < to) floors.push_back(floor);
  }
  return floors;
}

TEST_F(DropTable, HasItsFixedChestsWhateverTheLuck) {
  for (int roll = 0; roll < 50; ++roll) {
    // Not const, because the checks below read it with [], which adds a 0 for a floor without an
    // entry.
    std::map<int, int> table = EnemyFloorManager::GetEnemyDropItem(roll * 10, 4);
    EXPECT_EQ(bossesWithChests(table, 0, 100), (std::vector{59, 99}));
    EXPECT_EQ(table[119] + table[129], 1);
    EXPECT_EQ(table[149] + table[169], 2);
    EXPECT_EQ(table[199], 2);
    for (int number = 250; number <= 2600; number += 50) {
      // The first rule that fits wins: floor 500 has 4 chests, 600 has 3 and 550 has 1.
      ASSERT_EQ(table[number - 1], number % 500 == 0 ? 4 : number % 100 == 0 ? 3 : 1) << number;
    }
  }
}

TEST_F(DropTable, TopsUpABarrenHundredAndGivesLessOnKnownFloors) {
  DataVIro81Wrapper::アイテム獲得最高階_gei15(499);
  // Rolls close to 1 fail the chances, so what remains is the fixed chests and those added to a
  // barren hundred.
  Random::setSource([] { return 0.999; });
  std::map<int, int> table = EnemyFloorManager::GetEnemyDropItem(0, 8);
  EXPECT_EQ(bossesWithChests(table, 0, 99), std::vector{59});
  EXPECT_EQ(bossesWithChests(table, 200, 300), (std::vector{229, 249, 269, 299}));
  // Index 499 is still known ground and gives 1 chest instead of the usual 4; index 599 lies above
  // it and keeps its 3.
  EXPECT_EQ(table[499], 1);
  EXPECT_EQ(table[599], 3);
}

TEST_F(DropTable, ThinsOutALuckyHundred) {
  Random::setSource([] { return 0.0; });
  const std::map<int, int> table = EnemyFloorManager::GetEnemyDropItem(0, 0);
  // With rolls of 0 every chance succeeds, yet this hundred is cut back to four bosses with
  // chests.
  EXPECT_EQ(bossesWithChests(table, 300, 400), (std::vector{339, 349, 359, 399}));
}

TEST(DropChance, HasAFloorAndACeiling) {
  // 200 / 3700 + 0.12, through the first two soft limits.
  EXPECT_NEAR(EnemyFloorManager::GetItem23ItemDoropRitu(200, 1, 0), 0.15647, 1e-5);
  // The chance does not go below 0.11 here, and the much larger input on the next line ends at
  // 0.44.
  EXPECT_DOUBLE_EQ(EnemyFloorManager::GetItem23ItemDoropRitu(200, 0.5, 5), 0.11);
  EXPECT_DOUBLE_EQ(EnemyFloorManager::GetItem23ItemDoropRitu(2500, 50, 0), 0.44);
}

TEST(UnitPace, QuickensWithSpeedAndSlackensOffScreen) {
  EXPECT_EQ(MyTool::GetUpd更新頻度(520, true).interval, 0.02f);
  // The pace changes just above 520: half a unit more shortens the interval from 0.02 to 0.019.
  EXPECT_EQ(MyTool::GetUpd更新頻度(520.5f, true).interval, 0.019f);
  EXPECT_EQ(MyTool::GetUpd更新頻度(100, false).interval, 0.12f);
  EXPECT_EQ(MyTool::GetUpd更新頻度(5000, false).maxStep, 0.08f);
}

using DamageMeter = SaveTest;
using DamageType = DamageAveMana::DamageType;

TEST_F(DamageMeter, SumsFiftySlotsAcrossTheEndOfItsRing) {
  // Moves the index on first, so that the fifty slots filled below run across the end of the ring.
  for (int i = 0; i < 130; ++i) DamageAveMana::NextDamageIndex();
  DamageAveMana::SetDamage(BigDoubleQOR(600.7), DamageType::スキル単体攻撃);
  DamageAveMana::SetDamage(BigDoubleQOR(400), DamageType::スキル全体攻撃);
  DamageAveMana::SetDamage(BigDoubleQOR(7), DamageType::通常攻撃);
  // Two frames of 0.06 s are one slot.
  for (int i = 0; i < 100; ++i) DamageAveMana::UPD(0.06f);
  // Both kinds of skill damage are added up and the fraction is dropped: 600.7 + 400 gives 1000.
  // Normal hits are kept apart.
  EXPECT_EQ(DamageAveMana::damageAve_＿＿スキル攻撃().getDouble(), 1000);
  EXPECT_EQ(DamageAveMana::damageAve_＿＿＿通常攻撃().getDouble(), 7);

  // One more step pushes the hits out of the fifty slots. The sum falls to 0 at once, while the
  // displayed value only sinks to 899 and the best of this run stays at 1000.
  DamageAveMana::NextDamageIndex();
  EXPECT_EQ(DamageAveMana::damageAve_＿＿スキル攻撃().getDouble(), 0);
  EXPECT_NEAR(DamageAveMana::damageAve_＿＿スキル攻撃_表示用().getDouble(), 899, 1e-9);
  EXPECT_EQ(DamageAveMana::damageAve_＿＿スキル攻撃_表示用_今回最大().getDouble(), 1000);
}

TEST_F(DamageMeter, EarnsACappedSpeedBonusAndKeepsTheBestThroughAReset) {
  device().SkillDamageBestMax->set(5e59);
  DamageAveMana::SetDamage(BigDoubleQOR(5e19), DamageType::スキル全体攻撃);
  DamageAveMana::NextDamageIndex();
  EXPECT_EQ(DamageAveMana::SpeedBounusVal, 1) << "no orb, no bonus";

  MyManager::Item67SenkouNoOrb = 10;
  // The bonus is worked out when the index moves, so the orb takes effect only with this step.
  DamageAveMana::NextDamageIndex();
  EXPECT_NEAR(DamageAveMana::SpeedBounusVal, 1.032201, 1e-5);
  DamageAveMana::GameReset();
  EXPECT_EQ(DamageAveMana::SpeedBounusUi1, 0);
  EXPECT_NEAR(DamageAveMana::SpeedBounusUi2, 3.109, 1e-3);
}

}  // namespace
}  // namespace quarvel
