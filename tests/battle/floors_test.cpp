/*
 * Checks the floors themselves: the growth of their records, how they are built and opened, how
 * the lower ones are sealed, and which monster picture each one shows. The record test works on a
 * table of its own, while the others play the real game and watch the floor objects frame by
 * frame. Floor indices start at zero, so the number painted on a floor is its index plus one.
 */
#include "battle/battle_fixture.h"
#include "battle/sprites/enemy_sprites.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace quarvel {
namespace {

// Adds the exponent in zeroKETA to the logarithm of num, so that huge values can be compared by
// their power of ten. The value must be positive.
double log10Of(const BigDoubleQOR& value) { return std::log10(value.num) + value.zeroKETA; }

TEST(FloorRecords, GrowByRuleAboveTheTable) {
  DataFloor table;
  // All rows are alike except for their index and enemy count, so any growth seen above index 1299
  // comes from the rule alone. The 1300 rows still yield 2605 records, up to index 2604.
  for (int i = 0; i < 1300; ++i) table.param.push_back({i, 1e30, 1, 1, i % 5 + 1, 1, 1});
  FloorMana::buildRecords(table);
  ASSERT_EQ(FloorMana::FloorInfos.size(), 2605u);
  EXPECT_DOUBLE_EQ(FloorInfo::GetBai(1300), 0.06825);

  // Powers of ten above the table's last floor, worked out apart in decimal arithmetic.
  struct Case {
    int index;
    double hp, attack, coins;
  };
  for (const Case& c :
       {Case{1304, 0.59435584, -1.70624614, -17.97025765}, Case{1999, 108.85338950, 106.25080183, 75.73754043},
        Case{2209, 145.92524911, 143.24958384, 105.70818093}, Case{2210, 146.02157208, 143.34555923, 105.75350391},
        Case{2499, 199.21244534, 196.43598342, 149.38405023}, Case{2604, 220.18943651, 217.37647925, 163.48615872}}) {
    const FloorInfo& floor = FloorMana::FloorInfos[c.index];
    // Taking off 30 removes the table's 1e30, which leaves the power relative to it.
    EXPECT_NEAR(log10Of(floor.baseHp()) - 30, c.hp, 1e-7) << c.index;
    EXPECT_NEAR(log10Of(floor.baseAttack()) - 30, c.attack, 1e-7) << c.index;
    EXPECT_NEAR(log10Of(floor.baseCoins()) - 30, c.coins, 1e-7) << c.index;
    // The cycle of enemy counts runs on above the table: index 1999 has 1999 % 5 + 1 = 5 enemies.
    EXPECT_EQ(floor.enemyTimes, c.index % 5 + 1);
  }
}

using Floors = BattleTest;

TEST_F(Floors, AFallenBossOpensTheNextWhichGrowsIn) {
  startAt(3);
  const GameObject& next = *enemies().floorA[3];
  kill(firstOf(2));
  EXPECT_EQ(Counters::bestFloor_bfo0(), 3) << "only the boss opens a floor";
  EXPECT_EQ(next.localScale().y, 0);

  kill(bossOf(2));
  // The counter moves on at once, but the new floor can be attacked only when it has grown in, so
  // the two differ for some frames.
  EXPECT_EQ(Counters::bestFloor_bfo0(), 4);
  EXPECT_EQ(EnemyFloorManager::ActiveFloorNum攻撃可能な最高階層(), 3);
  float tallest = 0;
  for (int frames = 0; EnemyFloorManager::ActiveFloorNum攻撃可能な最高階層() < 4; ++frames) {
    ASSERT_LT(frames, 60);
    driver.frame();
    // The peak has to be caught frame by frame: the floor shoots up to 1.2 before it settles at 1.
    // The limit of 60 frames keeps the loop from running on if it does not open.
    tallest = std::max(tallest, next.localScale().y);
  }
  EXPECT_FLOAT_EQ(tallest, 1.2f);
  EXPECT_EQ(next.localScale().y, 1);
}

TEST_F(Floors, AreBuiltABlockAFrameFromTheCamera) {
  // startAt would not do here, because its two seconds of waiting would let many blocks be built
  // unseen.
  driver.run("reach 1000");
  const auto& built = driver.scene().mainGame->enemyFloorMana->floorA;
  const auto count = [&] { return std::ranges::count_if(built, [](GameObject* floor) { return floor != nullptr; }); };
  driver.waitUntil(
      [&] {
        driver.tap({360, 760});
        return built[999] != nullptr;
      },
      "the top floor");
  EXPECT_EQ(built[500], nullptr);
  // The count is taken anew before each frame. Each frame must add at least one floor and at most
  // 25, which also makes sure that the loop ends.
  for (auto before = count(); !built[45]; before = count()) {
    driver.frame();
    ASSERT_GT(count(), before);
    ASSERT_LE(count(), before + 25);
  }

  driver.frame();
  const FloorMatome& top = *built[999]->get<FloorMatome>();
  EXPECT_EQ(top.kaidanTF->localPosition().x, 129);
  // Index 999 shows 1000, whose four digits stand 32 apart from -48 to 48. Index 998 shows 999 and
  // has no fourth digit.
  EXPECT_EQ(top.floorNum[0]->sprite()->name, "floors/digits/1");
  EXPECT_EQ(top.floorNum[0]->object().localPosition().x, -48);
  EXPECT_EQ(top.floorNum[3]->object().localPosition().x, 48);
  EXPECT_EQ(built[998]->get<FloorMatome>()->floorNum[3], nullptr);
  EXPECT_EQ(built[1000]->localScale().y, 0);
}

TEST_F(Floors, TheSealOnlyMovesUpAndPaysNothing) {
  startAt(20);
  const Ref<Enemy> hidden = &firstOf(0);
  const double before = coins();
  enemies().activeFloorMinOn(8);
  // A lower request is ignored: the seal stays at 8.
  enemies().activeFloorMinOn(5);
  EXPECT_EQ(EnemyFloorManager::ActiveFloorNumMin.GetValue(), 8);

  // Floor 14 has to be in view, because a sealed enemy on screen shrinks away over time, while one
  // off screen is gone by the next frame.
  camera().setLocalY(13 * 128);
  driver.wait(0.3);
  const Ref<Enemy> visible = &firstOf(14);
  // With 20 floors open, a request for 100 is cut to 15, so index 14 is the highest sealed floor.
  enemies().activeFloorMinOn(100);
  EXPECT_EQ(EnemyFloorManager::ActiveFloorNumMin.GetValue(), 15);
  driver.frame();
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(visible) << "it shrinks away";
  driver.wait(6);
  EXPECT_FALSE(visible);
  EXPECT_EQ(floor(14).occupant(0), nullptr);
  EXPECT_EQ(coins(), before);

  tapWorld({0, 14 * 128 + 20});
  driver.run("expect heroes == 0\nexpect-text sealed floor");
}

TEST_F(Floors, TheAutomaticSealFollowsTheTop) {
  startAt(30);
  enemies().Set勇者スキル自動モンスター封印(10);
  EXPECT_EQ(EnemyFloorManager::ActiveFloorNumMin.GetValue(), 20);
  // The seal keeps ten floors below the top: 30 - 10 = 20, and 31 - 10 = 21 once this boss has
  // opened another floor. New soldiers then start on index 21.
  kill(bossOf(29));
  EXPECT_EQ(EnemyFloorManager::ActiveFloorNumMin.GetValue(), 21);
  EXPECT_EQ(units().CreateSoldier(0)->currentFloorIndex, 21);
}

TEST_F(Floors, ShowTheMonsterOfTheirGroup) {
  EnemyGraMane& pictures = *driver.scene().mainGame->enemyGraMane;
  auto& rows = pictures.dataEnemy.param;
  // Switches these settings off in the whole table, so that the three rows filled in below decide
  // the pictures.
  for (DataEnemy::Param& row : rows) row.Every1 = row.Every2 = row.Kotei1 = -1;
  rows[0] = {1, "monsters/slime", 1, 3, "b", 10, 405};
  rows[1] = {2, "monsters/bat", 1, 0, "big", 3, -1, -1, 110};
  rows[13] = {14, "monsters/orc", 1, 0, "big"};
  startAt(1);

  struct Case {
    int floor, slot;
    std::string_view name;
  };
  for (const Case& c :
       {Case{5, 0, "monsters/slime/0"}, Case{9, 0, "monsters/slime/boss_2"}, Case{9, 1, "monsters/slime/boss_1"},
        Case{305, 0, "monsters/slime/0"}, Case{2405, 0, "monsters/slime/0"}, Case{109, 0, "monsters/bat/0"},
        Case{0, 0, "monsters/orc/0"}, Case{400, 0, "monsters/orc/0"}}) {
    EXPECT_EQ(pictures.getSprite(c.floor, c.slot)->name, c.name) << c.floor;
  }
}

}  // namespace
}  // namespace quarvel
