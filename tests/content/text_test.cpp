/*
 * Checks the game's texts from several sides at once. The shared fixture reads each table of texts
 * into one map by key, and the tests walk that map to compare every language with the Japanese, to
 * ask the font for each character, and to look up the keys that source literals and data tables
 * refer to. The last test takes the opposite path: it asks the soldiers' skills for their finished
 * texts and expects no placeholder to be left in them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "content/source_literals.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "foundation/text/table_file.h"
#include "platform/storage/folders.h"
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
  // English, Spanish, Indonesian and French name no script of their own, so their characters are
  // looked up with the Japanese one.
  Script script = Script::Japanese;
};
// The names are the column headings of the text tables. Japanese is listed too, so an empty
// Japanese cell fails like any other.
constexpr Language kLanguages[] = {{"ja"},
                                   {"en"},
                                   {"zh-Hans", Script::SimplifiedChinese},
                                   {"zh-Hant", Script::TraditionalChinese},
                                   {"ko", Script::Korean},
                                   {"es"},
                                   {"id"},
                                   {"fr"}};

// Gives each placeholder once, brackets included: "[0] of [0] [N1]" gives "[0]" and "[N1]". The
// results are views into the given text, which must outlive the set.
std::set<std::string_view> placeholdersOf(std::string_view text) {
  std::set<std::string_view> found;
  for (auto open = text.find('['); open != text.npos; open = text.find('[', open + 1)) {
    found.insert(text.substr(open, text.find(']', open) - open + 1));
  }
  return found;
}

// What a translation must carry over from the Japanese unchanged: its placeholders, its tags in angle brackets and
// its line breaks, each as often as there.
std::multiset<std::string> fixedPartsOf(std::string_view text) {
  std::multiset<std::string> parts;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A null character means that nothing opens here, so the character is ordinary text.
    const char close = text[at] == '[' ? ']' : text[at] == '<' ? '>' : '\0';
    if (text[at] == '\n') {
      // Stored as a backslash and an n, the same spelling that the exemption for free line breaks
      // erases and searches for below.
      parts.insert("\\n");
    } else if (close != '\0') {
      const auto end = text.find(close, at);
      // An opening bracket without its partner is plain text. The scan goes on with the next
      // character, so a complete part further on is still found.
      if (end == text.npos) continue;
      parts.emplace(text.substr(at, end - at + 1));
      // Continues behind the closing bracket, so a bracket inside a part is not counted again:
      // "<a[0]>" is one part.
      at = end;
    }
  }
  return parts;
}

// Whether the literal is the whole argument of a lookup, and not one piece of a composed key.
bool isKey(const SourceLiteral& literal) {
  // A lookup missing from this list leaves its keys unchecked. The closing parenthesis required
  // below rules out a composed key, where an operator follows the literal.
  constexpr std::string_view kLookups[] = {"L::g(", "L::gTMP(", "L::g_my(", "L::g_item(", "L::gTMP_FirstRunApp("};
  return literal.after.starts_with(')') &&
         std::ranges::any_of(kLookups, [&](auto lookup) { return literal.before.ends_with(lookup); });
}

class TextTest : public testing::Test {
 protected:
  // Runs before each test of this fixture. A fatal failure here keeps the test body from running
  // on half a map.
  void SetUp() override {
    for (const auto& file : filesUnder(platform::assetsFolder() / "text", ".tsv")) {
      for (const auto& row : TableFile::load(file)) {
        // Keys must be unique across all files together, since emplace keeps the first row and
        // refuses the second.
        ASSERT_TRUE(texts.emplace(row.text("key"), row).second) << row.text("key") << " is there twice";
      }
    }
    // Without any rows, the loops over the texts would pass with nothing checked.
    ASSERT_FALSE(texts.empty());
  }

  std::map<std::string, TableFile::Row> texts;
};

TEST(TextFixedPartsTest, FindsPlaceholdersTagsAndLineBreaks) {
  // Repeated parts count each time, so [N1] is expected twice, and the percent sign belongs to no
  // part.
  EXPECT_EQ(fixedPartsOf("<b>[0]</b> of [N1]\n[N1]%\n"),
            (std::multiset<std::string>{"<b>", "</b>", "[0]", "[N1]", "[N1]", "\\n", "\\n"}));
  EXPECT_THAT(fixedPartsOf("plain [unclosed <too"), IsEmpty());
}

// Cells whose line break the layout makes anyway, so that they may keep or drop the one of the Japanese.
const std::set<std::pair<std::string_view, std::string_view>> kFreeLineBreaks = {
    {"封印した", "es"},
    {"封印した", "fr"},
    {"能力が大幅に", "es"},
    {"能力が大幅に", "fr"},
    {"一定時間、同時に召喚できる数が", "es"},
    {"一定時間、同時に召喚できる数が", "fr"}};

// Texts that the Japanese writes on one line as the game first wrote them, while the other languages say a little more
// on a second line.
const std::set<std::string_view> kOneLineInJapanese = {"[0]へようこそ！", "[0]コインを獲得しました！", "アプデして",
                                                       "応援してくれると嬉しい", "端末の時刻が正しくない"};

TEST_F(TextTest, EveryLanguageHasEveryTextWithTheFixedPartsOfTheJapanese) {
  for (const auto& [key, row] : texts) {
    const auto expected = fixedPartsOf(row.text("ja"));
    // The Japanese may have more placeholders than its key, but each one named in the key must
    // appear in it.
    EXPECT_THAT(placeholdersOf(row.text("ja")), IsSupersetOf(placeholdersOf(key))) << key;
    for (const auto& [column, script] : kLanguages) {
      EXPECT_FALSE(row.isEmpty(column)) << key << " in " << column;
      auto parts = fixedPartsOf(row.text(column));
      if (kFreeLineBreaks.contains({key, column}) || kOneLineInJapanese.contains(key)) {
        // Replaces the cell's own line breaks by those of the Japanese, so the comparison below
        // ignores breaks but still sees a lost tag or placeholder. With one break in the Japanese
        // and none in the Spanish, both sides end up with one.
        parts.erase("\\n");
        parts.merge(std::multiset<std::string>{expected.lower_bound("\\n"), expected.upper_bound("\\n")});
      }
      EXPECT_EQ(parts, expected) << key << " in " << column << ": " << row.text(column);
    }
  }
}

// A key that is a whole sentence is the game's own Japanese wording: its Japanese reads the same, but for the spaces
// that part a name put into it from the words around it. A revision of the Japanese keeps it.
TEST_F(TextTest, AKeyThatIsAWholeSentenceIsItsOwnJapanese) {
  // Removes ordinary spaces only; a full-width space remains and counts as a difference. The key
  // is compared as it stands, so a sentence key must hold no ordinary space itself.
  const auto withoutSpaces = [](std::string text) {
    std::erase(text, ' ');
    return text;
  };
  int sentences = 0;
  for (const auto& [key, row] : texts) {
    if (!key.ends_with("。") && !key.ends_with("！") && !key.ends_with("？")) continue;
    ++sentences;
    EXPECT_EQ(withoutSpaces(row.text("ja")), key) << key << " reads " << row.text("ja");
  }
  // Keeps the test from passing idly when hardly any key ends in one of the three marks.
  EXPECT_GT(sentences, 20);
}

TEST_F(TextTest, TheFontHasEveryCharacter) {
  for (const auto& [key, row] : texts) {
    for (const auto& [column, script] : kLanguages) {
      // The loop has no step of its own: takeCharacter takes one character off the front of the
      // view, and the loop ends when nothing is left.
      for (std::string_view rest = row.text(column); !rest.empty();) {
        const char32_t character = takeCharacter(rest);
        if (character == '\n') continue;
        // A negative advance counts as a missing character. The script is part of the question, so
        // the same character is asked for again under each language's script.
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
  // If the list of lookups no longer matched the source, no key would be found and the loop above
  // would prove nothing.
  EXPECT_GT(keys, 0);
}

TEST_F(TextTest, EveryKeyInTheTablesExists) {
  std::vector<std::string> keys;
  // A soldier's name in the table is itself the key of its text, whereas an item's two keys are
  // built from its id: item 46 needs con46name and con46setu.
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
  // The beginning must match exactly, so a hyphen in place of the longer dash fails.
  for (const auto* key : {"スキル ドーピング", "スキル 金の雨", "スキル ワープ", "スキル 究極召喚"}) {
    EXPECT_THAT(texts.at(key).text("fr"), StartsWith("Compétence – "));
  }
}

TEST_F(TextTest, AnItemHasOneNameEverywhere) {
  // Each pair joins the key of a plain word with the key of the item's name. Both rows must agree
  // in every language, so renaming an item means changing both.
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
      // Name and description are joined so that one search covers both.
      const std::string text = skill.GetSkillName() + "\n" + skill.GetSkillSetumei();
      EXPECT_THAT(placeholdersOf(text), IsEmpty()) << text;
    }
  }
  // Read after the loop, once every skill has been asked for its texts.
  EXPECT_THAT(L::missingKeys(), IsEmpty());
}

}  // namespace
}  // namespace quarvel
