#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "content/source_literals.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "foundation/ids.h"
#include "foundation/localisation.h"
#include "foundation/table_file.h"
#include "platform/folders.h"
#include "skills/skill_table.h"
#include "support/save_fixture.h"

namespace quarvel {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

struct Language {
  std::string_view column;
  Script script = Script::Japanese;
};
constexpr Language kLanguages[] = {{"ja"},
                                   {"en"},
                                   {"zh-Hans", Script::SimplifiedChinese},
                                   {"zh-Hant", Script::TraditionalChinese},
                                   {"ko", Script::Korean},
                                   {"es"},
                                   {"id"},
                                   {"fr"}};

std::set<std::string_view> placeholdersOf(std::string_view text) {
  std::set<std::string_view> found;
  for (auto open = text.find('['); open != text.npos; open = text.find('[', open + 1)) {
    found.insert(text.substr(open, text.find(']', open) - open + 1));
  }
  return found;
}

// Whether the literal is the whole argument of a lookup, and not one piece of a composed key.
bool isKey(const SourceLiteral& literal) {
  constexpr std::string_view kLookups[] = {"L::g(", "L::gTMP(", "L::g_my(", "L::g_item(", "L::gTMP_FirstRunApp("};
  return literal.after.starts_with(')') &&
         std::ranges::any_of(kLookups, [&](auto lookup) { return literal.before.ends_with(lookup); });
}

class TextTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const auto& file : filesUnder(platform::assetsFolder() / "text", ".tsv")) {
      for (const auto& row : TableFile::load(file)) {
        ASSERT_TRUE(texts.emplace(row.text("key"), row).second) << row.text("key") << " is there twice";
      }
    }
    ASSERT_FALSE(texts.empty());
  }

  std::map<std::string, TableFile::Row> texts;
};

TEST_F(TextTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
  for (const auto& [key, row] : texts) {
    const auto expected = placeholdersOf(row.text("en"));
    EXPECT_THAT(expected, IsSupersetOf(placeholdersOf(key))) << key;
    for (const auto& [column, script] : kLanguages) {
      EXPECT_FALSE(row.isEmpty(column)) << key << " in " << column;
      EXPECT_EQ(placeholdersOf(row.text(column)), expected) << key << " in " << column;
    }
  }
}

TEST_F(TextTest, TheFontHasEveryCharacter) {
  for (const auto& [key, row] : texts) {
    for (const auto& [column, script] : kLanguages) {
      for (std::string_view rest = row.text(column); !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (character == '\n') continue;
        EXPECT_GE(Fonts::source().advance({character, script, false}), 0)
            << fmt::format("U+{:04X} of {} in {}", static_cast<uint32_t>(character), key, column);
      }
    }
  }
}

TEST_F(TextTest, EveryKeyInTheSourceExists) {
  int keys = 0;
  for (const auto& literal : sourceLiterals()) {
    if (!isKey(literal)) continue;
    ++keys;
    EXPECT_TRUE(texts.contains(literal.text)) << literal.place << ": " << literal.text;
  }
  EXPECT_GT(keys, 0);
}

TEST_F(TextTest, EveryKeyInTheTablesExists) {
  std::vector<std::string> keys;
  for (const auto& soldier : TableFile::asset("tables/soldiers.tsv")) keys.push_back(soldier.text("Name"));
  for (const auto& item : TableFile::asset("tables/items.tsv")) {
    keys.push_back("con" + item.text("id") + "name");
    keys.push_back("con" + item.text("id") + "setu");
    if (!item.isEmpty("parameMaeStr")) keys.push_back(item.text("parameMaeStr"));
  }
  for (const auto& key : keys) EXPECT_TRUE(texts.contains(key)) << key;
}

TEST_F(TextTest, WordsThatTheGameSearchesForAreThere) {
  for (const auto& [column, script] : kLanguages) {
    EXPECT_THAT(texts.at("170階以上必要です").text(column), HasSubstr("170"));
  }
  EXPECT_EQ(texts.at("条件").text("fr"), "Conditions");
  for (const auto* key : {"スキル ドーピング", "スキル 金の雨", "スキル ワープ", "スキル 究極召喚"}) {
    EXPECT_THAT(texts.at(key).text("fr"), StartsWith("Compétence – "));
  }
}

TEST_F(TextTest, AnItemHasOneNameEverywhere) {
  for (const auto& [key, itemKey] :
       {std::pair{"ファイアソード", "con46name"}, {"青い水晶", "con55name"}, {"予言の書", "con57name"}}) {
    for (const auto& [column, script] : kLanguages) {
      EXPECT_EQ(texts.at(key).text(column), texts.at(itemKey).text(column));
    }
  }
}

using SkillTextTest = SaveTest;

TEST_F(SkillTextTest, EverySkillHasItsTextsAndFillsTheirPlaceholders) {
  for (int soldier = 0; soldier < SoldierID::SoldierMaxCount; ++soldier) {
    for (const auto& skill : SolSkillDataMana::GetSolSkillData(soldier).skillDatas) {
      const std::string text = skill.GetSkillName() + "\n" + skill.GetSkillSetumei();
      EXPECT_THAT(placeholdersOf(text), IsEmpty()) << text;
    }
  }
  EXPECT_THAT(L::missingKeys(), IsEmpty());
}

}  // namespace
}  // namespace quarvel
