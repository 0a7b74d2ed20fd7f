/*
 * Fires single skill effects, from their pools or through SoldierSkillMana, and checks the wounds,
 * timers and effect objects that follow. Wounds are read frame by frame and healed at once, so an
 * entry in a list is what one enemy lost in one frame. Units and effects return from their pools
 * as the same objects, which is why several tests end one, take it again and look for leftovers.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "skills/skill_fixture.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using Skills = SoldierSkillMana;
using EffectsTest = SkillTest;

TEST_F(EffectsTest, LightningDealsSlicesAndThenTheRest) {
  setEnemies(1000, 0);
  skillEffects().kaminari.take()->ActEffect(firstOf(kArena), 1, BigDoubleQOR(100));
  EXPECT_TRUE(woundsWithin(0.3).empty());
  const std::vector<double> wounds = woundsWithin(1.3);
  EXPECT_EQ(wounds.size(), 7u);
  EXPECT_NEAR(wounds.front(), 14, 1e-9);
  // Seven wounds share the 100: six slices of 14 make 84, which leaves 16 for the last.
  EXPECT_NEAR(std::accumulate(wounds.begin(), wounds.end(), 0.0), 100, 1e-9);
  EXPECT_EQ(shown("lightning"), 0);
}

TEST_F(EffectsTest, AFullPoolHoldsAnAimedAttackBackButNotALance) {
  unlock(19);
  unlock(12);
  setEnemies(1e6 * attackOf(12), 0);
  My& paladin = place(12, kArena, 1, 0);
  for (int i = 0; i < 26; ++i) Skills::EffectAct_パラディン_ホーリーランス(paladin, firstOf(kArena));
  EXPECT_EQ(shown("holy_lance"), 25);
  // The 26th lance finds all 25 effects in use, yet its wound of 0.2 attacks lands within the next
  // frame.
  EXPECT_NEAR(frameWounds().at(0) / attackOf(12), 0.2, 1e-6);

  // The other lances lose their paladin, and with it their damage.
  paladin.DeleteUnit();
  // The pool must hand back the same object here. A lance that relied on its pointer alone would
  // now find a living paladin and strike, which the next check rules out.
  ASSERT_EQ(&place(12, kArena, 1, 0), &paladin);
  EXPECT_TRUE(woundsWithin(1).empty());

  for (int i = 0; i < 20; ++i) Skills::EffectAct_天女_雷(firstOf(kArena));
  Skills::Time_天女_雷 = 99;
  Skills::EffectAct_天女_雷(firstOf(kArena));
  // The 21st bolt finds no free effect, so the call leaves both the timer and the count alone and
  // the attack stays due.
  EXPECT_EQ(Skills::Time_天女_雷, 99);
  EXPECT_EQ(Skills::攻撃回数_天女_雷, 20);
}

TEST_F(EffectsTest, AChainEndsAtItsLimitUnlessThePatternCarriesIt) {
  const auto chainAfterShot = [](int shot, int chain) {
    Skills::攻撃回数_魔法使い_ファイアー = shot - 1;
    Skills::連続攻撃回数_魔法使い_ファイアー = chain;
    Skills::EffectAct_魔法使い_ファイアー(firstOf(kArena));
    return Skills::連続攻撃回数_魔法使い_ファイアー;
  };
  fixRandom(0);
  // With a draw of 0 the chance succeeds: a chain of 10 grows to 11, but one of 11 ends and clears
  // the timer. Shot 20 carries 11 on to 12 all the same.
  EXPECT_EQ(chainAfterShot(1, 10), 11);
  EXPECT_FLOAT_EQ(Skills::Time_魔法使い_ファイアー, 11.4f);
  EXPECT_EQ(chainAfterShot(1, 11), 0);
  EXPECT_EQ(Skills::Time_魔法使い_ファイアー, 0);
  EXPECT_EQ(chainAfterShot(20, 11), 12);
  // A draw of 0.9 fails the chance, which leaves the shot number to decide.
  fixRandom(0.9);
  for (const int shot : {10, 97, 198}) EXPECT_EQ(chainAfterShot(shot, 0), 1) << shot;
  for (const int shot : {9, 96, 99}) EXPECT_EQ(chainAfterShot(shot, 0), 0) << shot;
}

TEST_F(SkillTest, ABurstChainWalksDownTheTowerAndThenPicksANewFloor) {
  learn(20, SolSkillName::ドラゴンバスト);
  EXPECT_FALSE(SoldierSkillMana::Is兵士スキル_ドラゴンナイト_ドラゴンバースト_TimeGetVal());
  unlock(20);
  EXPECT_FLOAT_EQ(SoldierSkillMana::Is兵士スキル_ドラゴンナイト_ドラゴンバースト_TimeGetVal().value_or(0), 32);
  setEnemies(1000 * attackOf(20), 0);
  fixRandom(0.39);  // within the chain's chance, and the draw of the fourth floor
  runOutCooldowns();

  std::vector<int> struck;
  for (const double end = Time::time() + 3; Time::time() < end && struck.size() < 5;) {
    driver.frame();
    for (int index = 0; index <= kTop; ++index) {
      Enemy& enemy = firstOf(index);
      // The exchange reads the old hit points and heals in one step, so a burst is counted in its
      // own frame and not again in the next.
      if (std::exchange(enemy.hp, enemy.hpm) < enemy.hpm) struck.push_back(index);
    }
  }
  EXPECT_EQ(struck, (std::vector{3, 2, 1, 0, 3}));
}

TEST_F(EffectsTest, SupportTimersSlowDownWhenKindsAreHeldBack) {
  driver.run("give soldier 0 1\nwait 0.5");
  Skills::Time_黒魔術師_前線送り = Skills::Time_シスター_ヒール = Skills::Time_聖女_蘇生 =
      Skills::Time_魔法使い_ファイアー = 0;
  driver.wait(10);
  // Ten seconds add 1.1, 3.5 and 2.5 to the support timers, rates of 0.11, 0.35 and 0.25, while
  // the attack timer keeps full speed.
  EXPECT_NEAR(Skills::Time_黒魔術師_前線送り, 1.1, 0.02);
  EXPECT_NEAR(Skills::Time_シスター_ヒール, 3.5, 0.02);
  EXPECT_NEAR(Skills::Time_聖女_蘇生, 2.5, 0.02);
  EXPECT_NEAR(Skills::Time_魔法使い_ファイアー, 10, 0.02);
}

TEST_F(EffectsTest, ACriticalFlashForgetsItsLastTint) {
  SolSkill_Critical& flash = *skillEffects().critical.take();
  const Color own = flash.sr->color;
  flash.ActEffect({0, 0}, 1, Color::black());
  driver.wait(0.5);
  // A fresh flash would have its own colour anyway; only a reused one can show a tint left behind.
  ASSERT_EQ(skillEffects().critical.take(), &flash);
  flash.ActEffect({0, 0}, 1);
  EXPECT_EQ(flash.sr->color, own);
}

TEST_F(EffectsTest, NothingThatAUnitWearsPassesToItsNextLife) {
  setEnemies(1e9, 0);
  learn(26, 天使の加護＿＿);
  learn(26, 変身＿真の姿＿);
  fixRandom(0);
  My& unit = place(26, kArena);
  Skills::EffectAct_シスター_ヒール(unit);
  Skills::EffectAct_侍_つばめがえし(unit, {0, unit.currentFloorY}, firstOf(kArena));
  driver.frame();
  for (const char* worn : {"heal", "angel", "extra_lives"}) EXPECT_EQ(shown(worn), 1) << worn;

  unit.DeleteUnit();
  // The same object now serves as another kind on floor 2, so whatever was not undone at the
  // deletion would show on it.
  ASSERT_EQ(&place(4, 2), &unit);
  driver.frame();
  for (const char* worn : {"heal", "angel", "extra_lives"}) EXPECT_EQ(shown(worn), 0) << worn;
  driver.wait(0.3);
  EXPECT_LT(unit.object().localPosition().y, EnemyFloorManager::GetFloorY(3)) << "the old dash moved the new unit";
}

TEST_F(EffectsTest, HeartsBurstAsLivesAreLost) {
  setEnemies(1e9, 0);
  learn(26, 天使の加護＿＿);
  fixRandom(0);
  My& unit = place(26, kArena, 1);
  const auto& hearts = unit.object().getInChildren<SolSkill_TuikaLife>()->sr;
  const auto loseALife = [&] {
    unit.ActDamage(BigDoubleQOR(5), firstOf(kArena));
    driver.wait(1.5);
  };
  loseALife();
  // Three lives at the maximum mean two hearts, and the last one bursts first. After the second
  // loss the unit goes on with its final life and no heart.
  EXPECT_EQ(hearts[0]->object().localScale().x, 1);
  EXPECT_EQ(hearts[1]->object().localScale().x, 0);
  loseALife();
  EXPECT_TRUE(unit.isAlive());
  EXPECT_EQ(shown("extra_lives"), 0);
}

TEST_F(EffectsTest, AWarGodBlowsUpForAHundredTimesItsKindsAttack) {
  unlock(30);
  learn(30, 変身＿戦神＿＿);
  setEnemies(1e6 * attackOf(30), 0);
  fixRandom(0);
  My& unit = place(30, kArena, 1, 0);
  unit.ActDamage(BigDoubleQOR(5), firstOf(kArena));
  EXPECT_FALSE(unit.isOn);
  EXPECT_TRUE(woundsWithin(0.55).empty());
  // The unit was placed with an attack of 0, so the blast must take its strength from the kind.
  const std::vector<double> wounds = woundsWithin(1);
  ASSERT_EQ(wounds.size(), 1u);
  EXPECT_NEAR(wounds[0] / attackOf(30), 100, 1e-6);
}

TEST_F(EffectsTest, ACreatureBitesEachEnemyOnceUntilItsBitesAreSpent) {
  setEnemies(1000, 0);
  Skills::EffectAct_テイマー_召喚(place(6, 0, 1, 0));
  EXPECT_EQ(woundsWithin(12), std::vector<double>(10, 79));
  EXPECT_EQ(shown("creature"), 0);

  // From the top floor it runs out of the tower.
  Skills::EffectAct_テイマー_召喚(place(6, kTop, 1, 0));
  EXPECT_EQ(std::ssize(woundsWithin(3)), floor(kTop).enemyTimes);
  EXPECT_EQ(shown("creature"), 0);
}

TEST_F(EffectsTest, LightSwordsGatherUpToTheirCountAndVanishWithTheSwordsman) {
  learn(16, 光の剣＿＿＿＿, 51);
  My& unit = place(16, kArena);
  unit.object().setLocalX(-kStairsX + 1);  // past every enemy
  unit.isSkillWarping_SolSkillFlag = true;
  driver.wait(9.5);
  EXPECT_EQ(shown("light_sword"), 3);
  unit.DeleteUnit();
  driver.frame();
  EXPECT_EQ(shown("light_sword"), 0);
}

TEST_F(EffectsTest, ALanceKillThatWarpsThePaladinStrikesTheNextFloorToo) {
  unlock(12);
  learn(12, ホーリランス＿);
  fixRandom(0);
  MyManager::item42Wapu = 1;
  const My& paladin = place(12, 0);  // off screen, so that the lances hit at once
  EXPECT_GE(paladin.currentFloorIndex, 3);
  for (int index = 0; index < 3; ++index) EXPECT_FALSE(floor(index).IsEnemyLife()) << index;
}

TEST_F(EffectsTest, AnAuraOutlastsItsUnitBrieflyAndTheAngelHeals) {
  setEnemies(1e9, 0);
  learn(26, 変身＿真の姿＿);
  fixRandom(0);
  My& angel = place(26, kArena, 100);
  angel.hp = BigDoubleQOR(50);
  driver.waitUntil([&] { return angel.hp > 50.0; }, "the heal", 3.5);
  EXPECT_NEAR(angel.hp.getDouble(), 55, 1e-9);
  driver.wait(1);
  angel.DeleteUnit();
  driver.wait(1);
  EXPECT_EQ(shown("angel_aura"), 1);
  driver.wait(2);
  EXPECT_EQ(shown("angel_aura"), 0);
  place(26, kArena);
  driver.wait(0.5);
  EXPECT_EQ(shown("angel_aura"), 1);
}

TEST_F(EffectsTest, HeavenlyLightFollowsTheTopThreeFloors) {
  unlock(19);
  learn(19, 天の光＿＿＿＿);
  for (const int top : {kTop, kTop + 1}) {
    kill(bossOf(top));
    driver.wait(5);
    std::vector<float> heights;
    for (const auto& light : skillEffects().layers.SolSkillEffectObjs_階層->children()) {
      if (light->activeSelf()) heights.push_back(light->localPosition().y / kFloorHeight);
    }
    std::ranges::sort(heights);
    // Killing the boss of floor 11 moves the top to 12, so the lights stand at 10, 11 and 12; the
    // next kill moves them to 11, 12 and 13.
    EXPECT_EQ(heights, (std::vector<float>{top - 1.0f, top + 0.0f, top + 1.0f}));
  }
}

}  // namespace
}  // namespace quarvel
