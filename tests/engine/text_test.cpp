#include <gmock/gmock.h>

#include "engine/log.h"
#include "engine/text/layout.h"
#include "engine/text/number_format.h"
#include "engine/text/phrases.h"
#include "engine/text/utf8.h"
#include "support/square_glyphs.h"

namespace quarvel {
namespace {

TextLayout layOut(std::string_view text, TextStyle style, Vec2 box) {
  SquareGlyphs::use();
  style.fontSize = 10;
  TextLayout layout;
  layOutText(text, style, box, layout);
  return layout;
}

TEST(Text, WrapsAsEachScriptExpects) {
  const std::pair<const char*, const char*> cases[] = {
      {"ab cde fg", "ab |cde |fg"},
      {"abcdefg", "abcde|fg"},
      {"あいうえおかきくけ", "あいうえお|かきくけ"},
      {"あいうえお。か", "あいうえ|お。か"},
      {"一二三四「五」", "一二三四|「五」"},
      {"가나 다라마바", "가나 |다라마바"},
      {"a bcd !", "a |bcd !"},
      {"a\nb", "a|b"},
      // Without a phrase model, kana break like Chinese, but a word of katakana stays whole.
      {"あいうカタカナ", "あいう|カタカナ"},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(linesOf(layOut(text, {}, {50, 100})), lines);

  Fonts::setScript(Script::SimplifiedChinese);
  EXPECT_EQ(linesOf(layOut("一二三四再起动了吗", {}, {50, 100})), "一二三四再|起动了吗");
  Fonts::setScript(Script::Japanese);
}

// Each feature reads the characters it should: a model that knows only what one feature finds at the gap before "d"
// begins a phrase there and nowhere else.
TEST(PhraseModelTest, EachFeatureReadsItsCharactersAroundTheGap) {
  const std::u32string text = U"abcdefg";
  constexpr size_t kGap = 3;
  for (size_t feature = 0; feature < PhraseModel::kFeatures.size(); ++feature) {
    const auto& [name, offset, length] = PhraseModel::kFeatures[feature];
    PhraseModel model;
    ASSERT_TRUE(model.add(feature, text.substr(kGap + offset, length), 2));
    ASSERT_TRUE(model.add(feature, std::u32string(length, U'z'), -2));  // so that all weights add up to 0
    std::vector<bool> starts;
    model.phraseStarts(text, starts);
    std::vector<bool> expected(text.size(), false);
    expected[kGap] = true;
    EXPECT_EQ(starts, expected) << name;
  }

  PhraseModel model;
  EXPECT_EQ(PhraseModel::featureNamed("TW3"), 11u);
  EXPECT_FALSE(PhraseModel::featureNamed("UW7"));
  EXPECT_FALSE(model.add(*PhraseModel::featureNamed("BW1"), U"abc", 1));  // a pair reads two
  EXPECT_TRUE(model.add(0, U"a", 1));
  EXPECT_FALSE(model.add(0, U"a", 1));
  // Near the ends a feature whose characters would lie outside the text reads nothing.
  std::vector<bool> starts;
  model.phraseStarts(U"", starts);
  EXPECT_TRUE(starts.empty());
  model.phraseStarts(U"ab", starts);
  EXPECT_EQ(starts, std::vector<bool>(2, false));
}

// A phrase ends after the particles を and は, after "、" and before "ア".
PhraseModel particleModel() {
  PhraseModel model;
  const size_t before = *PhraseModel::featureNamed("UW3");
  for (const char32_t* particle : {U"を", U"は", U"、"}) model.add(before, particle, 1);
  model.add(*PhraseModel::featureNamed("UW4"), U"ア", 1);
  model.add(before, U"〆", -4);  // so that all weights add up to 0
  return model;
}

TEST(Text, JapaneseLinesEndBetweenPhrases) {
  const PhraseModel model = particleModel();
  setPhraseModel(&model);
  struct Case {
    const char* text;
    TextStyle style;
    const char* lines;
  };
  const Case cases[] = {
      {"あいをうえお", {}, "あいを|うえお"},
      {"あいう、えおかき", {}, "あいう、|えおかき"},
      {"あいをカタカナ", {}, "あいを|カタカナ"},
      {"いをアイウエオ", {}, "いを|アイウエオ"},
      // Inside a phrase only where the phrase is wider than the line, and a word of katakana even then stays whole.
      {"あいうえおかきをく", {}, "あいうえお|かきをく"},
      {"あいカタカナをう", {}, "あい|カタカナを|う"},
      // Spaces, and Latin and Chinese rules around them, work as before.
      {"あい うえおか", {}, "あい |うえおか"},
      // The last line is evened out with the one before, and a balanced paragraph too, at the ends of phrases.
      {"あをいをうを、えを", {}, "あをいを|うを、えを"},
      {"あをいをうをえをおを", {.balance = true}, "あをいを|うをえを|おを"},
      // A text that may shrink does so before it splits a phrase.
      {"あいうえおかを", {.minFontSize = 5}, "あいうえおかを"},
  };
  for (const auto& [text, style, lines] : cases) EXPECT_EQ(linesOf(layOut(text, style, {50, 100})), lines) << text;
  // A last line of whole phrases less than half as wide as the one before is evened out with it as well.
  EXPECT_EQ(linesOf(layOut("あいをうえをおかをきくをけこさしす", {}, {130, 100})),
            "あいをうえをおかを|きくをけこさしす");
  EXPECT_EQ(linesOf(layOut("あいをうえをおかをきくをけこさしすせ", {}, {130, 100})),
            "あいをうえをおかをきくを|けこさしすせ");

  // The phrases of a text are remembered, but only for the model they came from.
  PhraseModel afterE;  // a phrase begins after "え"
  afterE.add(*PhraseModel::featureNamed("UW3"), U"え", 1);
  afterE.add(*PhraseModel::featureNamed("UW3"), U"〆", -1);
  for (const PhraseModel* other : {&std::as_const(afterE), static_cast<const PhraseModel*>(nullptr)}) {
    EXPECT_EQ(linesOf(layOut("あいをうえおかきくけ", {}, {50, 100})), "あいを|うえおかき|くけ");
    setPhraseModel(other);
    EXPECT_EQ(linesOf(layOut("あいをうえおかきくけ", {}, {50, 100})), "あいをうえ|おかきくけ");
    setPhraseModel(&model);
  }
  setPhraseModel(nullptr);
}

TEST(Text, LeavesNoShortJapaneseOrChineseTailAlone) {
  struct Case {
    Script script;
    const char* text;
    float width;
    const char* lines;
  };
  const Case cases[] = {
      // The last line takes more of the one before when it would hold no more than four characters...
      {Script::Japanese, "あいうえおかき", 50, "あいうえ|おかき"},
      {Script::SimplifiedChinese, "一二三四再起动", 50, "一二三四|再起动"},
      {Script::SimplifiedChinese, "请连接互联网。", 60, "请连接互|联网。"},
      // Other scripts, and a tail after a space, are left as they are.
      {Script::Japanese, "abcdefg", 50, "abcde|fg"},
      {Script::Korean, "가나다라 마", 50, "가나다라 |마"},
      {Script::Japanese, "あいうえ 漢字", 50, "あいうえ |漢字"},
  };
  for (const auto& [script, text, width, lines] : cases) {
    Fonts::setScript(script);
    EXPECT_EQ(linesOf(layOut(text, {}, {width, 100})), lines) << text;
  }
  Fonts::setScript(Script::Japanese);
}

TEST(Text, BalancedParagraphsKeepTheirLinesButEvenThemOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"aaa bbb ccc d", "aaa bbb |ccc d"},
      {"aaa bbb ccc d\nx", "aaa bbb |ccc d|x"},
      {"aaa bbb", "aaa bbb"},
      {"あいうえおかきくけこさし", "あいうえおか|きくけこさし"},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(linesOf(layOut(text, {.balance = true}, {110, 100})), lines) << text;
    EXPECT_EQ(layOut(text, {.balance = true}, {110, 100}).fontSize, 10) << text;
  }
}

TEST(Text, ShrinksCutsOrReportsWhatDoesNotFit) {
  const TextLayout shrunk = layOut("abcdefg", {.minFontSize = 5}, {50, 100});
  EXPECT_EQ(linesOf(shrunk), "abcdefg");  // Smaller type is preferred to a split word.
  EXPECT_THAT(shrunk.fontSize, testing::AllOf(testing::Gt(6.5f), testing::Le(50.5f / 7)));
  EXPECT_FALSE(shrunk.overflows);

  EXPECT_TRUE(layOut("abcdefg", {.minFontSize = 9, .wrap = false}, {50, 100}).overflows);
  EXPECT_EQ(linesOf(layOut("abcdefg", {.wrap = false, .ellipsis = true}, {50, 13})), "abcd…");
  EXPECT_EQ(linesOf(layOut("ab cde fgh", {.ellipsis = true}, {50, 26})), "ab |cde…");
}

TEST(Text, TagsStyleWhatFollowsThem) {
  const auto c = layOut("<size=50%><color=#F00>a</size>b<alpha=#33>c</color><size=20><b>d", {}, {500, 50}).characters;
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].fontSize, 5);
  EXPECT_EQ(c[1].fontSize, 10);
  EXPECT_EQ(c[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(c[2].alpha, 0.2f);
  EXPECT_TRUE(!c[3].color && !c[3].alpha && c[3].bold && c[3].fontSize == 20);
  EXPECT_EQ(layOut("<align=\"center\">a", {.align = HAlign::Left}, {50, 50}).characters.at(0).pen.x, 20);
}

TEST(Text, BrokenMarkupAndBytesAreHarmless) {
  const std::pair<const char*, const char*> cases[] = {
      {"</size></color>a<s>", "a"},
      {"1 < 2 <b", "1 < 2 <b"},
      {"<size=nan><color=#12>", "<size=nan><color=#12>"},
      {"<sprite=\"QOREmoji\" index=4>5", "5"},
      {"<sprite=\"../items\" index=10>", "<sprite=\"../items\" index=10>"},
      {"a\xE3\x81z\xC0\x80", "a��z��"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(stripMarkup(text), plain);
}

// A font without a character, as Noto is without emoji.
class GlyphsWithoutEmoji : public GlyphSource {
  float advance(const GlyphKey& glyph) override { return glyph.character >= 0x1F000 ? -1 : 1; }
  GlyphBitmap rasterise(const GlyphKey&) override { return {}; }
};

TEST(Text, ACharacterTheFontLacksTakesAPlaceAndIsNoError) {
  Fonts::setSource(std::make_unique<GlyphsWithoutEmoji>());
  const int errors = loggedErrorCount();
  TextStyle style;
  style.fontSize = 10;
  TextLayout layout;
  layOutText("a\U0001F600b", style, {100, 100}, layout);
  ASSERT_EQ(layout.characters.size(), 3u);
  EXPECT_GT(layout.characters[2].pen.x, layout.characters[1].pen.x);
  EXPECT_EQ(loggedErrorCount(), errors);
}

TEST(NumberFormat, RoundsHalvesAwayFromZero) {
  const std::tuple<double, int, const char*> cases[] = {
      {2.5, 0, "3"},
      {-0.125, 2, "-0.13"},
      {1.005, 2, "1.01"},
      {99.96, 1, "100.0"},
      {0.0005, 3, "0.001"},
      {-0.0004, 2, "0.00"},
      {1e17, 0, "100000000000000000"},
      {0, 1, "0.0"},
  };
  for (const auto& [value, decimals, text] : cases) EXPECT_EQ(formatFixed(value, decimals), text);
  EXPECT_EQ(formatFixed(0.35f, 1), "0.4");
  EXPECT_EQ(formatNumber(0.1 + 0.2), "0.3");
  EXPECT_EQ(formatNumber(123456789012345.0), "123456789012345");
  EXPECT_EQ(formatNumber(1.5e15), "1.5E+15");
}

}  // namespace
}  // namespace quarvel
