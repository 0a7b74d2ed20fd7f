/*
 * Presses the four player skills and follows them through running, recovery and readiness by their
 * effects, modes and times. PlayerSkillsTest first makes the enemies harmless and very tough and
 * hands out the skills, so that a test can press any of them at once.
 */
#include "skills/player_skills.h"

#include <gtest/gtest.h>

#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "economy/upgrades/upgrades.h"
#include "skills/skill_fixture.h"

namespace quarvel {
namespace {

using enum PlayerSkillOne::SkillMode;

class PlayerSkillsTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    setEnemies(1e30, 0);
    for (int entry = kEntryDoping; entry <= kEntryUltimateSummon; ++entry) {
      driver.run(fmt::format("give hero-skill {} 1", entry));
    }
    driver.wait(1);
  }

  static PlayerSkillMana& skills() { return *game()._PlayerSkillMana; }
  static PlayerSkillOne& doping() { return skills().skillList[PlayerSkillMana::kDoping]; }
  static double enemyCoins() { return enemies().GetEnemyCoin(kTop, 0, false, true).getDouble(); }
};

TEST_F(PlayerSkillsTest, EachEffectIsOnExactlyWhileItsSkillRuns) {
  unlock(0);
  const auto measure = [] {
    // The fixed draw covers just the creation of the soldier. An empty source then replaces it, so
    // the rest of the test does not run on it.
    fixRandom(0);
    const My& soldier = *units().CreateSoldier(0);
    Random::setSource({});
    return std::array<double, 4>{soldier.currentSpeed, enemyCoins(), static_cast<double>(soldier.currentFloorIndex),
                                 static_cast<double>(units().Get合計Hero出現可能数())};
  };
  const auto before = measure();
  int id = 0;
  // The buttons follow the order of the measured values: speed, coins, starting floor, army limit.
  // Each value must stay unmoved until its own button is pressed.
  for (const char* button : {"skill.doping", "skill.gold_rain", "skill.warp", "skill.ultimate_summon"}) {
    EXPECT_EQ(measure()[id], before[id]) << button;
    driver.press(button);
    EXPECT_GT(measure()[id], before[id]) << button;
    ++id;
  }
  EXPECT_TRUE(skills().IsActiveSkill());
  driver.wait(31);
  EXPECT_EQ(measure(), before);
  EXPECT_FALSE(skills().IsActiveSkill());
}

TEST_F(PlayerSkillsTest, ABoughtRecoveryLetsTheRunFinishAndSkipsTheWait) {
  driver.run("press skill.gold_rain\nwait 31\npress skill.doping\nwait 1");
  EXPECT_EQ(skills().GetPossibleRecoveryTimes(), 2);
  skills().AllRecovery();
  EXPECT_EQ(skills().GetPossibleRecoveryTimes(), 0);
  EXPECT_EQ(skills().skillList[PlayerSkillMana::kGoldRain].GetSkillMode(), 待機中);
  driver.wait(27);
  // Doping has now run for 28 of its 30 seconds. Three seconds later it is ready again, without
  // the 600 seconds of recovery.
  EXPECT_EQ(doping().GetSkillMode(), 実行中回復予定);
  driver.wait(3);
  EXPECT_EQ(doping().GetSkillMode(), 待機中);
}

TEST_F(PlayerSkillsTest, ItemsLengthenTheRunAndShortenTheRecoveryOfTheirSkill) {
  driver.run("give item 10 3\ngive item 11 3");
  ASSERT_GT(KakeraParameMane::GetPara1(10), 0);
  // Each point of the item's value is worth 1%: a value of 10 would give a run of 33 seconds and a
  // recovery of 540. Gold rain keeps its 900, since these items serve doping alone.
  EXPECT_NEAR(doping().GetRunTimeMax(), 30 + 0.3 * KakeraParameMane::GetPara1(10), 1e-3);
  EXPECT_NEAR(doping().GetRecoveryTimeMax(), 600 - 6 * KakeraParameMane::GetPara1(11), 1e-3);
  EXPECT_EQ(skills().skillList[PlayerSkillMana::kGoldRain].GetRecoveryTimeMax(), 900);
}

TEST_F(PlayerSkillsTest, AResetStopsARunningSkill) {
  const double plain = enemyCoins();
  driver.press("skill.gold_rain");
  for (int entry = kEntryDoping; entry <= kEntryUltimateSummon; ++entry) {
    SaveDatMediator::SetHeroSkillLV(entry, 0);
    game().parameMane->setSkillPrameStat(entry, true);
  }
  // Cleared first, so that the text read below was written by this reset.
  MainParameMana::errorCheckStr214.clear();
  skills().GameReset();
  EXPECT_EQ(MainParameMana::errorCheckStr214, "ab");
  EXPECT_EQ(enemyCoins(), plain);
  driver.run("press skill.gold_rain\nexpect player_skills.1 == locked");
}

}  // namespace
}  // namespace quarvel
