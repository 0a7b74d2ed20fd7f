/*
 * Checks the phrase model that decides where Japanese lines may end: first that a faulty table is
 * refused with its row and reason, then that the shipped model breaks real texts between phrases.
 * The model is set globally and read during layout.
 */
#include "foundation/text/phrase_table.h"

#include <gmock/gmock.h>

#include "support/square_glyphs.h"

namespace quarvel {
namespace {

TEST(PhraseTable, ARefusalNamesTheRowAndTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"feature\tcharacters\tweight\nUW9\tあ\t1\n", "p.tsv:2: there is no feature UW9"},
      {"feature\tcharacters\tweight\nUW1\tあ\t1\nBW1\tあ\t1\n", "p.tsv:3: BW1 reads two characters, not \"あ\""},
      {"feature\tcharacters\tweight\nTW4\t\t1\n", "p.tsv:2: TW4 reads three characters, not \"\""},
      {"feature\tcharacters\tweight\nTW1\tあいう\t1\nTW1\tあいう\t2\n", "p.tsv:3: TW1 of \"あいう\" has a row already"},
      {"feature\tcharacters\tweight\nUW1\tあ\tmany\n", "p.tsv:2: weight is \"many\", not a whole number"},
  };
  for (const auto& [content, message] : cases) {
    const auto read = [text = content] { phraseModelOf(TableFile::parse(text, "p.tsv")); };
    EXPECT_THAT(read, testing::ThrowsMessage<TableError>(testing::StrEq(message)));
  }
}

std::string linesOf(std::string_view text, float characters) {
  // With square glyphs at size 10 a character is 10 wide, so the width can be given in characters.
  TextLayout layout;
  layOutText(text, {.fontSize = 10}, {10 * characters, 1000}, layout);
  return linesOf(layout);
}

// The game's own texts at the widths at which lines once began inside a word.
TEST(PhraseTable, TheShippedModelEndsTheGamesLinesBetweenPhrases) {
  SquareGlyphs::use();
  setPhraseModel(&japanesePhrases());
  const struct {
    const char* text;
    float width;  // in characters
    const char* lines;
  } cases[] = {
      {"アップデートまでお待ちください。", 12, "アップデートまで|お待ちください。"},
      {"セーブデータの予備のコピーを読み込めませんでした。", 20, "セーブデータの予備のコピーを|読み込めませんでした。"},
      {"デイリーボーナスはインターネットに接続すると受け取れます。", 20,
       "デイリーボーナスはインターネットに|接続すると受け取れます。"},
      {"ネットに接続している場合、正しい時間ではない可能性があります。端末の時刻を確認してください。", 20,
       "ネットに接続している場合、正しい|時間ではない可能性があります。端末の|時刻を確認してください。"},
      {"アイテムは持っているだけで効果があり、同じものを手に入れるとレベルが上がります。", 20,
       "アイテムは持っているだけで効果があり、|同じものを手に入れると|レベルが上がります。"},
      {"装備アイテムとクリスタルを引き継ぎ、1階からやり直します。", 20,
       "装備アイテムとクリスタルを引き継ぎ、|1階からやり直します。"},
      {"青いスキル強化石でスキルを強化できます。", 12, "青いスキル強化石で|スキルを強化できます。"},
  };
  // The first line of the save text ends after 14 of 20 characters, because the next phrase needs
  // 11 and moves down whole.
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(linesOf(text, width), lines) << text;
  // The model would otherwise stay set for later tests; the loop uses EXPECT, which does not
  // return early, so this line is reached.
  setPhraseModel(nullptr);
}

}  // namespace
}  // namespace quarvel
