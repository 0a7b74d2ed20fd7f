/*
 * Measures what a held skill changes by staging the same scene twice, before the skill is learnt
 * and with it at the maximum. A row of kCases names the holder, the skill, a probe and the values
 * expected from both runs; HeldSkillTest resets the battle, calls the probe and compares. The
 * tests after the table check that no battle skill lacks a row, then cover status and item skills,
 * locked holders and a long battle with every skill learnt.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/items/item_service.h"
#include "economy/upgrades/upgrades.h"
#include "skills/skill_fixture.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using Values = std::vector<double>;
// Stages a scene for a soldier kind, and measures what the skill would change.
using Probe = Values (*)(SkillTest& battle, int kind);

constexpr int kArena = SkillTest::kArena;
constexpr int kTop = SkillTest::kTop;
constexpr int kBystander = SoldierID::i04モンク;
// Enemies have this many times the holder's attack.
constexpr double kToughness = 1e6;

double valueOf(const BigDoubleQOR& number) { return number.getDouble(); }

// The first wound that a harmless unit of the kind causes, in units of the kind's attack; 0 for none.
Values firstWound(SkillTest& battle, int kind) {
  // An attack of 0 keeps the unit's own blows out of the list, so a wound found here comes from a
  // skill.
  SkillTest::place(kind, kArena, 1, 0);
  const Values wounds = battle.woundsWithin(4);
  return {wounds.empty() ? 0 : wounds.front() / SkillTest::attackOf(kind)};
}

// The unit's own first blow, once it has had time to spread an aura.
Values firstBlow(SkillTest& battle, int kind) {
  My& unit = SkillTest::place(kind, kArena, 1, 0);
  unit.atk = BigDoubleQOR(SkillTest::attackOf(kind));
  // The flag holds the unit back while an aura spreads. If it was set already, it is left for its
  // owner to clear, since clearing it here would cut short what is under way.
  if (!std::exchange(unit.isSkillWarping_SolSkillFlag, true)) {
    battle.driver.wait(0.5);
    unit.isSkillWarping_SolSkillFlag = false;
  }
  return {battle.woundsWithin(3).at(0) / SkillTest::attackOf(kind)};
}

// Goes through the real creation, because place overwrites the hit points and attack that strength
// has to read.
My& spawn(int kind) { return *MyManager::inst->CreateSoldier(kind); }

Values strength(SkillTest&, int kind) {
  const My& unit = spawn(kind);
  return {valueOf(unit.hpMax) / valueOf(MyManager::GetSolParame(kind).hp),
          valueOf(unit.atk) / SkillTest::attackOf(kind)};
}

Values lives(SkillTest&, int kind) { return {static_cast<double>(spawn(kind).life)}; }

// The first stride, as a share of what the unit's speed gives.
template <int kFloor>
Values stride(SkillTest& battle, int kind) {
  My& unit = SkillTest::place(kind, kFloor);
  const float from = unit.object().localPosition().x;
  const double began = Time::time();
  battle.driver.waitUntil([&] { return unit.object().localPosition().x != from; }, "a stride");
  // The unit's speed is divided out, so a bonus that is already part of currentSpeed reads as 1. A
  // result of 1.15 means 15% more ground than that speed covers in the same time.
  return {std::abs(unit.object().localPosition().x - from) / (unit.currentSpeed * (Time::time() - began))};
}

Values knockBack(SkillTest& battle, int kind) {
  My& unit = SkillTest::place(kind, kArena);
  unit.object().setLocalX(0);
  unit.isSkillWarping_SolSkillFlag = true;  // so that it does not walk on
  unit.SetJump(100, 1, 5);
  battle.driver.wait(6);
  return {unit.object().localPosition().x / 100};
}

Values counterHit(SkillTest& battle, int) {
  SkillTest::setEnemies(1e9, 10);
  const My& unit = SkillTest::place(kBystander, kArena, 100);
  // Stops at the unit's first attack, by which time it has lost one enemy blow of 10, or nothing
  // if the blow was warded off.
  battle.driver.waitUntil([&] { return unit.attackCount > 0; }, "a blow");
  return {100 - valueOf(unit.hp)};
}

Values healing(SkillTest& battle, int) {
  My& unit = SkillTest::place(kBystander, kTop, 100);
  // The timers were run out before the probe, so a heal is due at once and half a second is
  // enough. Rising from 1 to 31 gives 30.
  unit.hp = BigDoubleQOR(1);
  battle.driver.wait(0.5);
  return {valueOf(unit.hp) - 1};
}

// The number of live units, their hit points and attack, and the highest floor among them.
Values census() {
  Values sums(4);
  // Hit points and attack are sums, not averages: {3, 90, 90, kArena} means three units that share
  // 90 of each. With no live unit the four zeros remain, which is kNobody.
  for (const My* unit : SkillTest::liveUnits()) {
    sums = {sums[0] + 1, sums[1] + valueOf(unit->hp), sums[2] + valueOf(unit->atk),
            std::max<double>(sums[3], unit->currentFloorIndex)};
  }
  return sums;
}

Values afterDeath(SkillTest& battle, int) {
  SkillTest::place(kBystander, kArena, 100, 100).ActDamage(BigDoubleQOR(1000), SkillTest::firstOf(kArena));
  battle.driver.wait(4);
  return census();
}

Values afterStairs(SkillTest& battle, int) {
  SkillTest::place(kBystander, 2, 100, 100).object().setLocalX(-kStairsX);
  SkillTest::setEnemies(1e9, 0);
  battle.driver.wait(6);
  return census();
}

Values respawnedEnemy(SkillTest& battle, int) {
  const auto respawnedHp = [&] {
    SkillTest::kill(SkillTest::firstOf(kArena));
    battle.driver.wait(8);
    return valueOf(SkillTest::firstOf(kArena).hpm);
  };
  // Set once per process, by the first call, which must come before the skill is learnt. That call
  // respawns the enemy twice and gives about 1; later calls divide by the kept value. A second row
  // with this probe would be measured against the first row's enemy.
  static const double natural = respawnedHp();
  return {respawnedHp() / natural};
}

// On the lowest lit floor and on the one below it.
Values coinBonus(SkillTest&, int) {
  const auto bonus = [](int floor) {
    return valueOf(SkillTest::enemies().GetEnemyCoin(floor, 0, false, true)) /
           valueOf(SkillTest::enemies().GetEnemyCoin(floor));
  };
  // With floor 11 at the top the light covers 9 to 11, so floor 9 gives 3.05 times the coins and
  // floor 8 the plain amount.
  return {bonus(kTop - 2), bonus(kTop - 3)};
}

// A kind's hit points, attack, speed and spawn rate, against its bare values.
Values statsOf(int kind) {
  const dataMyPrame& stat = MyManager::GetSolParame(kind);
  return {valueOf(stat.hp) / valueOf(BigDoubleQOR(stat.hp_history1)),
          valueOf(stat.atk) / valueOf(BigDoubleQOR(stat.atk_history1)), stat.speed / stat.speed_history1,
          SkillTest::game().parameMane->dataMy.param[kind].AddTime / stat.addTime};
}

template <int kKind>
Values stats(SkillTest& battle, int) {
  // The measured kind need not be the holder: one training skill is held by kind 14 and read on
  // kind 12, which then has to be unlocked as well.
  battle.unlock(kKind);
  return statsOf(kKind);
}

struct Case {
  int kind;
  SolSkillName name;
  Probe probe;
  Values without;
  Values atMaximum;
};

const Values kBare{1, 1, 1, 1};
const Values kOneClimber{1, 100, 100, 3};
const Values kNobody{0, 0, 0, 0};

// Every chance succeeds, and every range gives its lower end.
const Case kCases[] = {
    {2, 影ぬい＿＿＿＿, firstBlow, {1}, {2}},
    {13, つばめがし＿＿, firstBlow, {1}, {2}},
    {15, クリティカル＿, firstBlow, {1}, {2}},
    {25, 剣聖の一撃＿＿, firstBlow, {1}, {3.1}},
    {27, 神速＿＿＿＿＿, firstBlow, {1}, {1.5}},
    {26, 変身＿真の姿＿, firstBlow, {1}, {3}},
    {21, 変身＿影の力＿, strength, {1, 1}, {3, 3}},
    {30, 変身＿戦神＿＿, strength, {1, 1}, {1, 5}},
    {26, 天使の加護＿＿, lives, {1}, {3}},

    {12, ホーリランス＿, firstWound, {0}, {1.12}},
    {16, 光の剣＿＿＿＿, firstWound, {0}, {0.4}},
    {22, 獄炎＿＿＿＿＿, firstWound, {0}, {0.15}},
    {5, ファイアボール, firstWound, {0}, {1.5}},
    {17, メテオ＿＿＿＿, firstWound, {0}, {3}},
    {17, 古代メテオ＿＿, firstWound, {0}, {0.2 * kToughness}},
    {19, 雷＿＿＿＿＿＿, firstWound, {0}, {2 * 0.14}},
    {20, ドラゴンバスト, firstWound, {0}, {0.25}},
    {27, 天命＿＿＿＿＿, firstWound, {0}, {0.5}},
    {6, 召喚＿獣＿＿＿, firstWound, {0}, {0.08 * kToughness}},
    {18, 召喚＿悪＿＿＿, firstWound, {0}, {0.12 * kToughness}},
    {28, 召喚＿竜＿＿＿, firstWound, {0}, {0.16 * kToughness}},

    {7, 突撃＿＿＿＿＿, stride<kArena>, {1}, {1.15}},
    {12, 突撃＿＿＿＿＿, stride<kArena>, {1}, {1.15}},
    {25, 突撃＿＿＿＿＿, stride<kArena>, {1}, {1.15}},
    {23, 指揮＿＿＿＿＿, stride<kTop>, {1}, {1.07}},
    {11, 不動＿＿＿＿＿, knockBack, {1}, {1 / 1.5}},
    {12, 不動＿＿＿＿＿, knockBack, {1}, {1 / 1.5}},
    {21, 不動＿＿＿＿＿, knockBack, {1}, {1 / 1.5}},
    {30, 不動＿＿＿＿＿, knockBack, {1}, {1 / 1.5}},

    {14, 聖騎士加護＿＿, counterHit, {10}, {0}},
    {8, ヒール＿＿＿＿, healing, {0}, {30}},
    {29, エキスラヒール, healing, {0}, {50}},
    {29, 蘇生＿＿＿＿＿, afterDeath, kNobody, {1, 90, 100, kArena}},
    {10, 人形生物＿＿＿, afterDeath, kNobody, {3, 90, 90, kArena}},
    {31, 試作エリクサ＿, afterDeath, kNobody, {1, 25, 200, kArena}},
    {31, 禁呪複製＿＿＿, afterStairs, kOneClimber, {7, 70, 70, 3}},
    {24, 前線送り＿＿＿, afterStairs, kOneClimber, {2, 200, 200, kTop}},

    {24, 黒魔法＿＿＿＿, respawnedEnemy, {1}, {0.35}},
    {19, 天の光＿＿＿＿, coinBonus, {1, 1}, {3.05, 1}},

    {10, ライフポション, stats<kBystander>, kBare, {1.1, 1, 1, 1}},
    {2, 秘伝の述＿＿＿, stats<kBystander>, kBare, {1, 1.03, 1, 1}},
    {20, 竜心臓＿＿＿＿, stats<kBystander>, kBare, {1, 1, 1.05, 1}},
    {16, ヘイスト＿＿＿, stats<16>, kBare, {1, 1, 1.06, 1}},
    {14, パラディン訓練, stats<12>, kBare, {1, 1, 1, 1.09}},
    {29, プリンセス訓練, stats<26>, kBare, {1, 1, 1, 1.09}},
};

void expectClose(const Values& measured, const Values& expected) {
  ASSERT_EQ(measured.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The tolerance is 0.8% of the expected value: 1.03 accepts about 1.022 to 1.038 and so cannot
    // be confused with 1, while an expected 0 must be met exactly.
    EXPECT_NEAR(measured[i], expected[i], 0.008 * expected[i]) << "value " << i;
  }
}

class HeldSkillTest : public SkillTest, public testing::WithParamInterface<int> {
 protected:
  Values measure(const Case& tested) {
    // Both measurements of a test start alike: no units, enemies at full health that do no harm,
    // and skill timers that are already due.
    clearUnits();
    setEnemies(kToughness * attackOf(tested.kind), 0);
    runOutCooldowns();
    return tested.probe(*this, tested.kind);
  }
};

TEST_P(HeldSkillTest, ActsOnlyOnceLearnt) {
  const Case& tested = kCases[GetParam()];
  SCOPED_TRACE(SolSkillDataMana::SkillData::GetSkillNameStr(tested.name));
  unlock(tested.kind);
  fixRandom(0);
  expectClose(measure(tested), tested.without);
  learn(tested.kind, tested.name);
  expectClose(measure(tested), tested.atMaximum);
}

INSTANTIATE_TEST_SUITE_P(All, HeldSkillTest, testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const auto& info) {
                           // Test names must be unique and may hold only ASCII letters, digits and
                           // underscores, so the numeric id is used and not the skill's name.
                           // Listing a skill twice would make two names clash.
                           return std::to_string(
                               SkillTest::skill(kCases[info.param].kind, kCases[info.param].name).saveId);
                         });

TEST(HeldSkills, EveryBattleSkillHasItsCase) {
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    for (const auto& held : SolSkillDataMana::GetSolSkillData(kind).skillDatas) {
      if (held.skillType == SolSkillType::ステータス || held.skillType == SolSkillType::アイテム強化) continue;
      EXPECT_TRUE(std::ranges::any_of(kCases, [&](const Case& c) {
        return c.kind == kind && c.name == held.skillName;
      })) << held.saveId;
    }
  }
}

TEST_F(SkillTest, StatusSkillsRaiseOneStatOfTheirOwnKind) {
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    SCOPED_TRACE(kind);
    unlock(kind);
    // Each kind must start bare although the kinds before it were raised, so a bonus that leaks to
    // another kind fails here. Within a kind the bonuses stay: hit points remain at 11 times while
    // attack rises to 4.
    expectClose(statsOf(kind), kBare);
    learn(kind, ステータスHP_);
    expectClose(statsOf(kind), {11, 1, 1, 1});
    learn(kind, ステータスATK, 1000);
    expectClose(statsOf(kind), {11, 4, 1, 1});
    learn(kind, ステータスSPE);
    expectClose(statsOf(kind), {11, 4, 1.04, 1});
  }
}

TEST_F(SkillTest, ItemSkillsStrengthenTheirOwnItemEvenWhileTheHolderIsLocked) {
  struct Row {
    int kind;
    SolSkillName name;
    int item;
    double factor;
  };
  const Row rows[] = {
      {0, Item_剣の扱い1, 2, 1.1},         {7, Item_剣の扱い2, 30, 1.1},       {21, Item_剣の扱い3, 32, 1.1},
      {3, Item_鎧の扱い1, 1, 1.1},         {12, Item_鎧の扱い2, 29, 1.1},      {14, Item_鎧の扱い3, 31, 1.1},
      {1, Item_ヒュドラの毒矢, 20, 1.125}, {9, Item_賢者の石の強化, 19, 1.05}, {9, Item_グングニの強化, 24, 1.05},
      {14, Item_神秘保管の強化, 64, 1.75}, {19, Item_ゲート＿の強化, 42, 1.1}, {23, Item_訓練の書の強化, 4, 1.075},
      {25, Item_覚醒ソード強化, 35, 1.05}, {28, Item_レッドハン強化, 53, 1.1}, {31, Item_量産ゲイボ強化, 59, 1.1},
      {31, Item_ブラエキス強化, 51, 1.15},
  };
  std::map<int, double> expected;
  for (const Row& row : rows) {
    driver.run(fmt::format("give item {} 1", row.item));
    // A factor applied to 0 would show nothing, so each item must start with a positive value.
    ASSERT_GT(expected[row.item] = KakeraParameMane::GetPara1(row.item), 0);
  }
  for (const Row& row : rows) {
    learn(row.kind, row.name);
    expected[row.item] *= row.factor;
    // Every item is compared after each skill, so one that strengthens the wrong item, or a second
    // one, is caught.
    for (const auto& [item, value] : expected) {
      EXPECT_NEAR(KakeraParameMane::GetPara1(item), value, 1e-9 * value) << "item " << item << " after " << row.item;
    }
  }
}

TEST_F(SkillTest, ArmyWideSkillsWaitForTheirHolder) {
  learn(10, ライフポション);
  learn(5, ファイアボール);
  unlock(kBystander);
  // With the timers run out a fireball would be due within the second, so a count of 0 means that
  // it was withheld. Neither holder has been unlocked.
  runOutCooldowns();
  driver.wait(1);
  expectClose(statsOf(kBystander), kBare);
  EXPECT_EQ(SoldierSkillMana::攻撃回数_魔法使い_ファイアー, 0);
}

// High enough that the floors are a match for the army, so that units die, return and climb all the time.
class SkillSoakTest : public SkillTest {
 protected:
  void SetUp() override { startAt(1700); }
};

TEST_F(SkillSoakTest, TheCountsMatchThePoolAfterTenMinutesOfEverySkill) {
  driver.run("give hero-skill 12 1\ngive item 42 5");
  for (int kind = 0; kind < kSoldierKinds; ++kind) {
    driver.run(fmt::format("give soldier {} 1", kind));
    for (const auto& held : SolSkillDataMana::GetSolSkillData(kind).skillDatas) learn(kind, held.skillName);
  }
  std::set<std::string> seen;
  for (int second = 0; second < 600; ++second) {
    driver.wait(1);
    std::array<int, kSoldierKinds> inPool{};
    int total = 0;
    // Recounts the army from the pool each second. A unit that dies, returns or climbs without its
    // counter following would set the two apart, and the assertion stops at the first second that
    // shows it.
    for (const My* unit : MyManager::poolMyC) {
      if (!unit->isOn) continue;
      ++inPool.at(unit->myID);
      ++total;
    }
    ASSERT_EQ(units().soldierTimesAry, inPool) << "after " << second << " s";
    ASSERT_EQ(units().soldierTimes, total);
    for (const char* maker : {"revival", "homunculi", "elixir", "duplication", "portal"}) {
      if (shown(maker) > 0) seen.insert(maker);
    }
  }
  // Without this the counts could match simply because nothing was revived or copied.
  EXPECT_EQ(seen.size(), 5u) << "some skill that makes units never fired";
}

}  // namespace
}  // namespace quarvel
