/*
 * Plays the same round of skill effects again and again in the arena and counts the allocations of
 * each. The first round must allocate, since it fills the pools; of the eleven after it, at least
 * one must allocate nothing.
 */
#include <gtest/gtest.h>

#include "skills/skill_fixture.h"
#include "support/allocation_count.h"

namespace quarvel {
namespace {

using Skills = SoldierSkillMana;

TEST_F(SkillTest, EffectsAllocateNothingOnceTheirPoolsAreWarm) {
  learn(16, SolSkillName::光の剣＿＿＿＿);
  learn(22, SolSkillName::獄炎＿＿＿＿＿);
  // Enemies this tough outlast the rounds, so the reference taken below stays a living target.
  setEnemies(1e200, 0);
  fixRandom(0.5);
  Enemy& enemy = firstOf(kArena);

  const auto allocationsOfARound = [&] {
    clearUnits();
    My& tamer = place(6, kArena, 1, 0);
    place(16, kArena, 1, 0);
    place(22, kArena, 1, 0);
    // Clearing the field and placing the three units stay outside the count. The wait at the end
    // is inside it, so what the effects do while they run counts too.
    const int before = allocations;
    for (auto aimed :
         {Skills::EffectAct_魔法使い_ファイアー, Skills::EffectAct_赤魔導士_メテオ,
          Skills::EffectAct_赤魔導士_古代メテオ, Skills::EffectAct_天女_雷, Skills::EffectAct_黒魔術師_デバフ}) {
      aimed(enemy);
    }
    for (auto strike : {Skills::EffectAct_パラディン_ホーリーランス, Skills::EffectAct_剣聖_剣聖の一撃,
                        Skills::EffectAct_忍者_影ぬい, Skills::EffectAct_魔闘士_戦神_自爆}) {
      strike(tamer, enemy);
    }
    for (auto support : {Skills::EffectAct_テイマー_召喚, Skills::EffectAct_シスター_ヒール,
                         Skills::EffectAct_クルセイダー_聖騎士の加護}) {
      support(tamer);
    }
    Skills::EffectAct_侍_つばめがえし(tamer, tamer.object().localPosition(), enemy);
    Skills::EffectAct_ドラゴンナイト_ドラゴンバースト(kArena);
    Skills::EffectAct_白銀の騎士_天命(kArena);
    driver.wait(3.5);
    return allocations - before;
  };
  ASSERT_GT(allocationsOfARound(), 0);
  // Saving and polling the server allocate now and then, so not every round is free of it.
  int fewest = allocationsOfARound();
  for (int round = 0; round < 10; ++round) fewest = std::min(fewest, allocationsOfARound());
  EXPECT_EQ(fewest, 0);
}

}  // namespace
}  // namespace quarvel
