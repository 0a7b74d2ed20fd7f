/*
 * Follows enemies from their placing through death, payment and return, and checks what bosses
 * drop and what a reset leaves. A test enters the game with startAt, harms or deletes enemies
 * directly, then lets the driver pass time, because payment, return and healing all come with a
 * delay. Floor indices start at zero, so startAt(4) makes index 3 the top floor, and the boss is
 * the last slot of its floor.
 */
#include <numeric>

#include "battle/battle_fixture.h"
#include "economy/hub.h"
#include "engine/render/sprite_renderer.h"

namespace quarvel {
namespace {

using Enemies = BattleTest;

TEST_F(Enemies, TakeTheirPlaceAndStrengthFromTheirSlot) {
  startAt(4);
  const DataFloor::Param row = DataFloor::load().param[3];
  ASSERT_EQ(row.EnemyTimes, 2);
  EXPECT_NEAR(bossOf(3).hpm.getDouble(), row.BaseHP * row.BaseHpSc * 1.08, 1e-9);
  EXPECT_NEAR(bossOf(3).atk.getDouble(), row.BaseATK * row.BaseAtkSc * 1.02, 1e-9);
  EXPECT_NEAR(enemies().GetEnemyCoin(3, 1, true).getDouble(), row.BaseCoin * 1.1 * 10, 1e-9);
  // Floors are 128 apart, so index 3 stands at 3 * 128 = 384. The side changes with the walking
  // direction: the boss is at 90 here and at -90 on the bottom floor.
  EXPECT_EQ(bossOf(3).object().localPosition(), Vec2(90, 384));
  EXPECT_EQ(bossOf(0).object().localPosition(), Vec2(-90, 0));
}

TEST_F(Enemies, PayAfterTheirDeathAndComeBack) {
  startAt(4);
  // The Ref turns false once this enemy is gone, even when its object serves a new one. A plain
  // pointer could not tell the two apart.
  const Ref<Enemy> enemy = &firstOf(3);
  const double reward = enemies().GetEnemyCoin(3).getDouble();
  const double before = coins();
  kill(*enemy);
  EXPECT_EQ(coins(), before);
  driver.wait(0.5);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(MyManager::GetEnemy(3, 0), nullptr);
  EXPECT_NEAR(coins() - before, reward, 1e-9);

  // With the half second above, the slot is still empty 4 s after the kill and filled again by 5.2
  // s.
  driver.wait(3.5);
  EXPECT_EQ(floor(3).occupant(0), nullptr);
  driver.wait(1.2);
  ASSERT_NE(floor(3).occupant(0), nullptr);

  // The new one has nothing of the old one, whose object it has taken over.
  driver.wait(1);
  EXPECT_FALSE(enemy);
  EXPECT_TRUE(Enemy::Isダメージ受付中(&firstOf(3)));
  EXPECT_EQ(firstOf(3).object().localScale(), Vec2(1));
  EXPECT_EQ(firstOf(3).sr()->color, Color::white());
  EXPECT_EQ(firstOf(3).sr()->object().localPosition().y, 0);
  EXPECT_EQ(firstOf(3).gauge->localScale().x, 1);
}

TEST_F(Enemies, OffScreenPayLateAndNoneIsLostWhenTheSlotsAreFull) {
  startAt(40);
  const double before = coins();
  std::vector<double> rewards;
  // The camera is at floor 40, so these 26 deaths happen off screen. After 0.5 s only the last one
  // has paid, as it found no waiting slot left; the other 25 follow by 0.9 s.
  for (int i = 0; i < 26; ++i) {
    rewards.push_back(enemies().GetEnemyCoin(i).getDouble());
    enemies().ActDeleteEnemyFromMyのダメージで死亡(i, 0, false, false);
  }
  driver.wait(0.5);
  EXPECT_NEAR(coins() - before, rewards.back(), 1e-6);
  driver.wait(0.4);
  EXPECT_NEAR(coins() - before, std::accumulate(rewards.begin(), rewards.end(), 0.0), 1e-6);
}

TEST_F(Enemies, RegainATenthEveryThreeSeconds) {
  startAt(4);
  Enemy& enemy = firstOf(3);
  EXPECT_FALSE(enemy.ActDamage(enemy.hpm.getKakeru(0.15), DamageAveMana::DamageType::通常攻撃));
  driver.wait(2.7);
  EXPECT_NEAR(enemy.GetHPWariai(), 0.85, 1e-6);
  EXPECT_FALSE(enemy.enabled()) << "it has landed, and nobody is on its floor";
  // Healing goes on although the enemy is disabled. Health goes from 0.85 to 0.95 after about 3 s,
  // and the next tenth is cut at the maximum instead of reaching 1.05.
  driver.wait(0.7);
  EXPECT_NEAR(enemy.GetHPWariai(), 0.95, 0.01);
  driver.wait(3.3);
  EXPECT_EQ(enemy.hp, enemy.hpm);
}

TEST_F(Enemies, BossesDropOnceAndOnlyUpwards) {
  driver.run("reach 100");
  // Both tables are set before startAt, so that the bosses made there already carry their drops.
  cloud().EnemyDropItem = IntMap{{59, 1}, {69, 2}, {99, 1}};
  cloud().EnemyDropOtherItem = IntMap{{69, SaveDatMediator::EnemyDropOtherItem_青い兵士スキル強化石x1}};
  startAt(100);
  const auto defeatBoss = [&](int index) {
    // A defeated boss needs some seconds to return, so a repeated index has to wait for the slot
    // to fill.
    driver.waitUntil([&] { return floor(index).occupant(floor(index).enemyTimes - 1) != nullptr; }, "the boss");
    kill(bossOf(index));
    driver.wait(1);
  };

  EXPECT_EQ(bossOf(69).getItemTimes, 2);
  EXPECT_NE(bossOf(69).object().find("drop"), nullptr);
  Enemy& boss = bossOf(69);
  // The first win on 69 gives two items. Then 59 lies below it and 69 is no longer new, so neither
  // adds to the stack.
  for (const int index : {69, 59, 69}) defeatBoss(index);
  EXPECT_EQ(boss.object().find("drop"), nullptr);
  EXPECT_EQ(*cloud().NotGetItemStack, (std::vector{69, 69}));
  EXPECT_EQ(SaveDatMediator::GetSolSkillCrystal青(), 1);

  EXPECT_EQ(bossOf(99).getGoldItemTimes, 1);
  for (const int index : {99, 99}) defeatBoss(index);
  EXPECT_EQ(*cloud().NotGetItemStack, (std::vector{69, 69, 99}));
  EXPECT_EQ(Counters::getGoldItemBestSumFloor_bfo8(), 99);
  EXPECT_EQ(Counters::金宝箱ドロップ数_gei23(), 1);
}

TEST_F(Enemies, AResetLeavesOneFloorAndDropsWaitingCoins) {
  startAt(40);
  My& soldier = place(0, 39);
  const Ref<Enemy> dying = &bossOf(39);
  kill(*dying);
  enemies().ActDeleteEnemyFromMyのダメージで死亡(20, 0, false, false);
  const double before = coins();

  MainParameMana::errorCheckStr214.clear();
  units().gameReset();
  enemies().gameReset();
  // The adjacent literals join into one string, so the comparison fixes which reset steps ran and
  // in which order, units before enemies.
  EXPECT_EQ(MainParameMana::errorCheckStr214,
            "abc"
            "abcdez1z2z3z4z5z6z7z8z9fghi");
  driver.wait(2);
  EXPECT_EQ(coins(), before);
  EXPECT_FALSE(dying);
  EXPECT_FALSE(soldier.isOn);
  EXPECT_EQ(Counters::bestFloorSum_gei6(), 41);
  // A floor that is not open is kept folded flat, with a vertical scale of 0.
  EXPECT_EQ(enemies().floorA[1]->localScale().y, 0);
  driver.run("expect open_floors == 1\nexpect enemies == 1\nexpect soldiers == 0");
}

TEST(GoldChestFloors, AreEveryFiftiethFromOneHundred) {
  // The arguments are indices, so the hundredth floor is 99. The next one is strictly above the
  // argument: 99 gives 149, not itself.
  for (const auto& [floor, next] : {std::pair{-1, 99}, {49, 99}, {98, 99}, {99, 149}, {148, 149}, {149, 199}}) {
    EXPECT_EQ(EnemyFloorManager::getEnemyDropGoldItemNextFloor(floor), next) << floor;
    EXPECT_EQ(EnemyFloorManager::getEnemyDropGoldItem(floor), floor == 99 || floor == 149) << floor;
  }
}

}  // namespace
}  // namespace quarvel
