#include "engine/text/layout.h"

#include <cmath>

#include "engine/lasting.h"
#include "engine/render/sprite.h"

namespace quarvel {
namespace {

// In em.
constexpr float kAscent = 0.99f;
constexpr float kDescent = 0.25f;
constexpr float kSpriteHeight = 1.16f;
constexpr float kTabWidth = 2;

constexpr float kSlack = 0.5f;  // Canvas units by which a text may exceed its box and still count as fitting.
constexpr float kShrinkStep = 0.95f;
// A Japanese line ends inside a phrase only when ending it before the phrase would leave it shorter than this share of
// the box.
constexpr float kFullEnough = 2.0f / 3;
// Kana that end a phrase and that a Japanese line keeps together where it can: an inflection, such as the "さい" of
// "ください。" or the "れます" of "されます。".
constexpr size_t kShortKanaTail = 3;
// Characters, punctuation aside, of a Japanese or Chinese paragraph's last line that are too few to stand alone.
constexpr size_t kShortLastLine = 4;
constexpr int kBalanceSteps = 10;  // Halvings of the width that a balanced paragraph tries.
constexpr char32_t kEllipsis = U'…';

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…）」』】〕〉》］｝”’％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々,.:;!?)]}%»";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《［｛“‘([{«¿¡";

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == U'　' || c == U'\u200b'; }

// Kana, Han and their punctuation: written without spaces. Korean is not; it wraps at its spaces.
bool isIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF9F) || c >= 0x20000;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  if (isSpace(after) || kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  return isSpace(before) || isIdeographic(before) || isIdeographic(after);
}

constexpr std::u32string_view kEndsPhrase = U"、。，．・：；？！…）」』】〕〉》］｝”’";

// What a Japanese character belongs to: a word of kanji or of katakana, the hiragana endings and particles that follow
// a word, or anything else (Latin, digits, signs).
enum class Kind : uint8_t { Hiragana, Katakana, Kanji, Other };

Kind kindOf(char32_t c) {
  if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
  if ((c >= 0x30A1 && c <= 0x30FA) || c == U'ー' || (c >= 0xFF66 && c <= 0xFF9D)) return Kind::Katakana;
  if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000 || c == U'々') return Kind::Kanji;
  return Kind::Other;
}

enum class Chance : uint8_t { None, Poor, Fair, Good };

// A word of katakana stays whole. A Japanese line ends best where a phrase does: after punctuation, after the kana
// that end a word, or between words of kanji and of katakana. It may end among kana, or between a number and its
// counter, as well; among the last few kana of a phrase (`lastKana`), or inside a word of kanji, only where the line
// would otherwise end far short. Chinese, written in nothing else, breaks between any two of its characters.
Chance breakChance(char32_t before, char32_t after, bool lastKana) {
  const Kind first = kindOf(before);
  const Kind second = kindOf(after);
  if (!mayBreakBetween(before, after) || (first == Kind::Katakana && second == Kind::Katakana)) return Chance::None;
  if (Fonts::script() != Script::Japanese || isSpace(before)) return Chance::Good;
  if (kEndsPhrase.find(before) != std::u32string_view::npos) return Chance::Good;
  if (first == Kind::Kanji && second == Kind::Kanji) return Chance::Poor;
  if (first == Kind::Hiragana && second == Kind::Hiragana && lastKana) return Chance::Poor;
  const bool wordAfterKana = first == Kind::Hiragana && second != Kind::Hiragana;
  const bool newScript =
      (first == Kind::Kanji || first == Kind::Katakana) && second != Kind::Hiragana && second != first;
  return wordAfterKana || newScript ? Chance::Good : Chance::Fair;
}

bool isInvisible(const StyledCharacter& c) {
  return !c.sprite && (c.character < ' ' || c.character == U'\u200b' || c.character == U'\ufeff');
}

struct Line {
  size_t begin = 0, end = 0;
  float width = 0;    // Without trailing spaces.
  float largest = 0;  // The largest font size in it.
};

// Breaks one text into lines at a given font size. One is kept for all texts, so its buffers are reused.
class Typesetter {
 public:
  void layOut(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout) {
    style_ = style;
    box_ = box;
    parseMarkup(text, style.fontSize, characters_);
    for (StyledCharacter& c : characters_) c.bold |= style.bold;

    fontSize_ = style.fontSize;
    breakLines();
    while ((!fits() || splitWord_) && style.minFontSize > 0 && fontSize_ > style.minFontSize) {
      fontSize_ = std::max(fontSize_ * kShrinkStep, style.minFontSize);
      breakLines();
    }
    layout.overflows = !fits();
    if (layout.overflows && style.ellipsis) cutShort();
    place(layout);
  }

 private:
  float advance(const StyledCharacter& c, float penX) const {
    const float size = fontSize_ * c.size;
    if (c.sprite) return size * kSpriteHeight * c.sprite->size.x / c.sprite->size.y;
    if (c.character == '\t') return kTabWidth * fontSize_ - std::fmod(penX, kTabWidth * fontSize_);
    return isInvisible(c) ? 0 : size * Fonts::advance(c.character, c.bold);
  }

  Line measure(size_t begin, size_t end) const {
    Line line{begin, end};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
      const StyledCharacter& c = characters_[i];
      pen += advance(c, pen);
      if (!isSpace(c.character) && !isInvisible(c)) line.width = pen;
      // A line break sets the height only of an empty line.
      if (c.character != '\n' || i == begin) line.largest = std::max(line.largest, fontSize_ * c.size);
    }
    return line;
  }

  // Whether the few hiragana from `i` on end a phrase: the text, or punctuation, a space or a letter follows them
  // rather than a word of kanji or of katakana.
  bool isLastKana(size_t i) const {
    for (size_t end = i; end < characters_.size() && end <= i + kShortKanaTail; ++end) {
      const Kind kind = kindOf(characters_[end].character);
      if (kind != Kind::Hiragana) return end > i && kind == Kind::Other;
    }
    return characters_.size() - i <= kShortKanaTail;
  }

  // A Japanese or Chinese line that holds no more than a few characters besides punctuation, after a line that ends
  // between such characters.
  bool isShortTail(const Line& line) const {
    if (line.begin == 0 || !isIdeographic(characters_[line.begin - 1].character)) return false;
    size_t count = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      const char32_t c = characters_[i].character;
      if (isSpace(c) || c == '\n' || kEndsPhrase.find(c) != std::u32string_view::npos) continue;
      if (!isIdeographic(c) || ++count > kShortLastLine) return false;
    }
    return true;
  }

  size_t endOfLine(size_t begin, float width) {
    size_t good = begin;
    size_t poor = begin;
    bool goodInPhrase = false;  // the latest good chance is only a fair one
    float widthBeforeGood = 0;
    float pen = 0;
    for (size_t i = begin; i < characters_.size(); ++i) {
      const char32_t c = characters_[i].character;
      if (c == '\n') return i + 1;
      if (!style_.wrap) continue;
      if (i > begin) {
        const Chance chance = breakChance(characters_[i - 1].character, c, isLastKana(i));
        if (chance == Chance::Good || (chance == Chance::Fair && !phrases_)) {
          good = i;
          goodInPhrase = chance == Chance::Fair;
          widthBeforeGood = pen;
        } else if (chance != Chance::None) {
          poor = i;
        }
      }
      pen += advance(characters_[i], pen);
      if (pen <= width + kSlack || i == begin || isSpace(c)) continue;
      if (good > begin && (poor < good || widthBeforeGood >= kFullEnough * width)) {
        endedInPhrase_ |= goodInPhrase;
        return good;
      }
      if (poor > begin) {
        endedInPhrase_ = true;
        return poor;
      }
      splitWord_ = true;
      return i;
    }
    return characters_.size();
  }

  // The lines from `begin` to the end of its paragraph, each at most `width` wide.
  void breakParagraph(size_t begin, float width) {
    for (;;) {
      const size_t end = endOfLine(begin, width);
      lines_.push_back(measure(begin, end));
      if (end >= characters_.size() || characters_[end - 1].character == '\n') return;
      begin = end;
    }
  }

  // Breaks the paragraph at `width`; true when that takes `count` lines, splits no word, and ends a line inside a
  // phrase only if `inPhrase`.
  bool breaksAs(size_t firstLine, size_t begin, float width, size_t count, bool inPhrase) {
    lines_.resize(firstLine);
    splitWord_ = endedInPhrase_ = false;
    breakParagraph(begin, width);
    return lines_.size() - firstLine == count && !splitWord_ && (inPhrase || !endedInPhrase_);
  }

  // The narrowest width that breaks the paragraph into as many lines is found by halving. Japanese keeps to the ends
  // of phrases where that costs no line, and then ends no more lines inside one than the full width did.
  void balance(size_t firstLine, size_t begin) {
    const size_t count = lines_.size() - firstLine;
    const bool split = splitWord_;
    phrases_ = true;
    phrases_ = breaksAs(firstLine, begin, box_.x, count, true);
    breaksAs(firstLine, begin, box_.x, count, true);
    const bool inPhrase = endedInPhrase_;
    float narrow = 0;
    float wide = box_.x;
    for (int step = 0; step < kBalanceSteps; ++step) {
      const float width = (narrow + wide) / 2;
      (breaksAs(firstLine, begin, width, count, inPhrase) ? wide : narrow) = width;
    }
    breaksAs(firstLine, begin, wide, count, true);
    splitWord_ = split;
    phrases_ = false;
  }

  void breakLines() {
    lines_.clear();
    splitWord_ = false;
    for (size_t begin = 0; begin < characters_.size(); begin = lines_.back().end) {
      const size_t firstLine = lines_.size();
      endedInPhrase_ = false;
      breakParagraph(begin, box_.x);
      if (style_.balance && style_.wrap && lines_.size() - firstLine > 1) {
        balance(firstLine, begin);
      } else if (lines_.size() - firstLine > 1 && isShortTail(lines_.back())) {
        // Its last two lines are evened out instead, so that the tail does not stand alone.
        const size_t before = lines_.size() - 2;
        balance(before, lines_[before].begin);
      }
    }
  }

  float gap() const { return style_.lineSpacing * 0.01f * fontSize_; }

  Vec2 size() const {
    Vec2 total(0, lines_.empty() ? 0 : -gap());
    for (const Line& line : lines_) {
      total = {std::max(total.x, line.width), total.y + (kAscent + kDescent) * line.largest + gap()};
    }
    return total;
  }

  // The blank above the first line's ink and below the last one's may stick out.
  bool fitsHeight() const { return size().y - (kAscent + kDescent - 1) * fontSize_ <= box_.y + kSlack; }
  bool fits() const { return lines_.empty() || (size().x <= box_.x + kSlack && fitsHeight()); }

  void cutShort() {
    const size_t allLines = lines_.size();
    while (lines_.size() > 1 && !fitsHeight()) lines_.pop_back();
    for (Line& line : lines_) {
      if (line.width <= box_.x + kSlack && !(&line == &lines_.back() && lines_.size() < allLines)) continue;
      size_t last = line.begin;
      float pen = 0;
      for (; last + 1 < line.end; ++last) {
        pen += advance(characters_[last], pen);
        if (pen + fontSize_ * characters_[last + 1].size * Fonts::advance(kEllipsis, style_.bold) > box_.x) break;
      }
      characters_[last].character = kEllipsis;
      characters_[last].sprite = nullptr;
      line = measure(line.begin, last + 1);
    }
  }

  void place(TextLayout& layout) const {
    layout.characters.clear();
    layout.size = size();
    layout.fontSize = fontSize_;
    // Both kinds of alignment count 0, 1, 2 from one edge to the other.
    const auto share = [](auto alignment) { return 0.5f * static_cast<float>(alignment); };
    float top = (layout.size.y - box_.y) * share(style_.verticalAlign);
    layout.bounds = {{box_.x, top - layout.size.y}, {0, top}};
    for (const Line& line : lines_) {
      const float left = (box_.x - line.width) * share(characters_[line.begin].align.value_or(style_.align));
      layout.bounds.min.x = std::min(layout.bounds.min.x, left);
      layout.bounds.max.x = std::max(layout.bounds.max.x, left + line.width);
      float pen = 0;
      for (size_t i = line.begin; i < line.end; ++i) {
        const StyledCharacter& c = characters_[i];
        const float width = advance(c, pen);
        if (!isInvisible(c)) {
          layout.characters.push_back({c, {left + pen, top - kAscent * line.largest}, fontSize_ * c.size, width});
        }
        pen += width;
      }
      top -= (kAscent + kDescent) * line.largest + gap();
    }
  }

  TextStyle style_;
  Vec2 box_{0};
  float fontSize_ = 0;
  std::vector<StyledCharacter> characters_;
  std::vector<Line> lines_;
  bool splitWord_ = false;
  bool endedInPhrase_ = false;  // a line of the paragraph ends inside a Japanese phrase
  bool phrases_ = false;        // a line ends among kana only where it would otherwise end far short
};

}  // namespace

void layOutText(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout) {
  lasting<Typesetter>().layOut(text, style, box, layout);
}

}  // namespace quarvel
