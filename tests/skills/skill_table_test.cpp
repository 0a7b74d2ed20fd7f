/*
 * Walks the table of soldier skills, kinds 0 to 31, and holds its entries to rules on keys,
 * cooldowns and texts, next to a few pinned values. The tests look single skills up by kind and
 * name, or flatten the table into pointers to its own entries. They run on a new save without a
 * scene. The crystal test fills that save step by step, because the draw depends on which skills
 * are still below their maximum.
 */
#include "skills/skill_table.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/log.h"
#include "foundation/text/localisation.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using SkillData = SolSkillDataMana::SkillData;
using SkillTableTest = SaveTest;

// The kind must hold a skill of that name, as the result is dereferenced at once.
const SkillData& skill(int kind, SolSkillName name) { return *SolSkillDataMana::GetSolSkillData(kind, name); }

std::vector<const SkillData*> allSkills() {
  std::vector<const SkillData*> all;
  for (int kind = 0; kind < 32; ++kind) {
    for (const SkillData& held : SolSkillDataMana::GetSolSkillData(kind).skillDatas) all.push_back(&held);
  }
  return all;
}

void maxOut(const SkillData& held) {
  // A skill without a maximum stays as it is.
  std::ignore =
      SaveDatMediator::AddSolSkillLvLv(held.saveId, held.maxLv, held.maxLv, SaveDatMediator::AddSolSkillType::Aka);
}

TEST_F(SkillTableTest, EveryEntryHasASaveKeyOfItsOwn) {
  std::set<int> keys;
  for (const SkillData* held : allSkills()) keys.insert(held->saveId);
  // The set drops duplicates, so two entries sharing a key would leave fewer than 157. A skill
  // added with its own key changes this number.
  EXPECT_EQ(keys.size(), 157u);
  // Levels are added to the save under these keys, so the literals catch a renumbering. In the
  // samples the millions are the kind: 12'021'700 for kind 12.
  EXPECT_EQ(skill(0, ステータスATK).saveId, 10'000);
  EXPECT_EQ(skill(12, ホーリランス＿).saveId, 12'021'700);
  EXPECT_EQ(skill(11, 不動＿＿＿＿＿).saveId, 11'021'600);
  EXPECT_EQ(SolSkillDataMana::GetSolSkillData(4, 0).skillName, ステータスHP_);
  EXPECT_EQ(SolSkillDataMana::GetSolSkillDataアイテム強化系(3), nullptr);
}

TEST_F(SkillTableTest, BandsMeet) {
  const SkillData& attack = skill(0, ステータスATK);
  // Levels 100 and 101 sit at a change of slope: from there a level adds 0.002, and 200 of them
  // lead from 1.1 to the 1.5 of level 300.
  for (const auto& [level, factor] :
       {std::pair{100, 1.1}, {101, 1.102}, {300, 1.5}, {600, 2.4}, {1500, 7}, {2000, 11}}) {
    EXPECT_NEAR(attack.GetParameter1Double(level), factor, 1e-12);
  }
  // No cooldown jumps or turns back, and all stay above the second below which a skill cannot fire.
  for (const SkillData* held : allSkills()) {
    // The range rests on the order of the enumerators: a name declared between its two ends counts
    // as timed unless it is excluded here.
    const bool isTimed =
        held->skillType == SolSkillType::全体攻撃 ||
        (held->skillName >= ヒール＿＿＿＿ && held->skillName <= 禁呪複製＿＿＿ && held->skillName != 黒魔法＿＿＿＿) ||
        held->skillName == 前線送り＿＿＿;
    if (!isTimed) continue;
    for (int level = 1; level <= held->maxLv; ++level) {
      // Each level must shorten the cooldown by 0.009 to 0.081, so checking the last level against
      // the minimum covers the earlier ones.
      ASSERT_NEAR(held->GetParameter1Float(level - 1) - held->GetParameter1Float(level), 0.045, 0.036) << held->saveId;
    }
    EXPECT_GT(held->GetParameter1Float(held->maxLv), 1.1f);
  }
  EXPECT_EQ(skill(16, 光の剣＿＿＿＿).GetParameter2Int(50), 2);
  EXPECT_EQ(skill(16, 光の剣＿＿＿＿).GetParameter2Int(51), 3);
  EXPECT_EQ(skill(6, 召喚＿獣＿＿＿).GetParameter2Int(399), 19);

  // This read gives 0 and accounts for the one logged error, so no call before it may log any.
  EXPECT_EQ(skill(7, 突撃＿＿＿＿＿).GetParameter2Int(), 0);
  EXPECT_EQ(loggedErrorCount(), 1);
}

TEST_F(SkillTableTest, ARedCrystalPrefersKindsWithinReachAndStopsWhenAllAreFull) {
  // The draw is random, so the highest kind among 1000 draws stands for the limit of the reach.
  const auto highestDrawn = [] {
    int highest = 0;
    for (int i = 0; i < 1000; ++i) highest = std::max(highest, SolSkillDataMana::GetRandomSkillNoMaxLv()->soldierID);
    return highest;
  };
  EXPECT_EQ(highestDrawn(), 16);
  SaveDatMediator::SetKaihouSoldierID(20);
  EXPECT_EQ(highestDrawn(), 21);

  // Comparing pointers works because both walks point into the same table. This entry comes from
  // the table's end, so drawing it shows that the reach gives way once the rest is full.
  const SkillData* last = allSkills().back();
  for (const SkillData* held : allSkills()) {
    if (held != last) maxOut(*held);
  }
  EXPECT_EQ(SolSkillDataMana::GetRandomSkillNoMaxLv(), last);
  maxOut(*last);
  EXPECT_EQ(SolSkillDataMana::GetRandomSkillNoMaxLv(), nullptr);
}

TEST_F(SkillTableTest, DescriptionsCarryTheNumbersOfTheLevel) {
  struct Row {
    const SkillData& held;
    int level;
    std::vector<std::string> pieces;
  };
  const Row rows[] = {
      {skill(5, ファイアボール), 0, {"150.0%", "25.0%", "11.50"}},
      {skill(24, 黒魔法＿＿＿＿), 100, {"32.50"}},
      {skill(8, ヒール＿＿＿＿), 1, {"9.97"}},
      {skill(26, 天使の加護＿＿), 10, {"1", "25%"}},
      {skill(16, 光の剣＿＿＿＿), 600, {"0.800", "40%", "6"}},
      {skill(0, Item_剣の扱い1), 3, {L::g_item("con2name"), "0.06"}},
  };
  // Pieces are sought anywhere in the text, so the wording may change but the figures may not.
  for (const Row& row : rows) {
    const std::string text = row.held.GetSkillSetumei(row.level);
    for (const std::string& piece : row.pieces)
      EXPECT_NE(text.find(piece), std::string::npos) << piece << " in " << text;
  }
}

TEST_F(SkillTableTest, NoTextKeepsAPlaceholderInAnyLanguage) {
  for (int language = 0; language < kLanguageCount; ++language) {
    L::chengLang(language);
    for (const SkillData* held : allSkills()) {
      const std::string text = held->GetSkillName() + held->GetSkillSetumei();
      EXPECT_EQ(text.find('['), std::string::npos) << text;
    }
  }
  EXPECT_TRUE(L::missingKeys().empty());
  EXPECT_EQ(loggedErrorCount(), 0);
}

}  // namespace
}  // namespace quarvel
