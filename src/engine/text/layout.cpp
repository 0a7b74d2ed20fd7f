#include "engine/text/layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/lasting.h"
#include "engine/render/sprite.h"
#include "engine/text/phrases.h"

namespace quarvel {
namespace {

// In em.
constexpr float kAscent = 0.99f;
constexpr float kDescent = 0.25f;
constexpr float kSpriteHeight = 1.16f;
constexpr float kTabWidth = 2;

constexpr float kSlack = 0.5f;  // Canvas units by which a text may exceed its box and still count as fitting.
constexpr float kShrinkStep = 0.95f;
// Characters, punctuation aside, of a Japanese or Chinese paragraph's last line that are too few to stand alone.
constexpr size_t kShortLastLine = 4;
constexpr float kShortTailShare = 0.5f;  // Of the line before: a Japanese last line narrower than this stands alone.
constexpr int kBalanceSteps = 10;        // Halvings of the width that a balanced paragraph tries.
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

// Not counted among the characters of a short last line.
constexpr std::u32string_view kPunctuation = U"、。，．・：；？！…）」』】〕〉》］｝”’";

bool isKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == U'ー' || (c >= 0xFF66 && c <= 0xFF9D); }

// Texts whose phrases are remembered: the typesetter lays most of them out again and again, at other sizes and widths.
constexpr size_t kRememberedTexts = 1024;
const PhraseModel* gPhraseModel = nullptr;
int gPhraseModelsSet = 0;  // So that the phrases remembered from another model are forgotten.

// Where a line may end: nowhere, best, or only where a phrase or word is wider than the line.
enum class Chance : uint8_t { None, Poor, Good };

// Lets a lookup by string_view go without a copy of the key.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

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
    findPhrases(text);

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

  // Japanese text with a phrase model set: where its phrases begin. Otherwise empty.
  void findPhrases(std::string_view text) {
    phraseStarts_.clear();
    const auto ideographic = [](const StyledCharacter& c) { return isIdeographic(c.character); };
    if (!gPhraseModel || std::ranges::none_of(characters_, ideographic)) return;
    if (phrasesFrom_ != gPhraseModelsSet) {
      rememberedPhrases_.clear();
      phrasesFrom_ = gPhraseModelsSet;
    }
    if (const auto known = rememberedPhrases_.find(text); known != rememberedPhrases_.end()) {
      phraseStarts_ = known->second;
      return;
    }
    plain_.clear();
    for (const StyledCharacter& c : characters_) plain_.push_back(c.sprite ? U'\uFFFC' : c.character);
    gPhraseModel->phraseStarts(plain_, phraseStarts_);
    if (rememberedPhrases_.size() >= kRememberedTexts) rememberedPhrases_.clear();
    rememberedPhrases_.emplace(text, phraseStarts_);
  }

  // Spaces, and punctuation that lets a line end, are the places in Latin and Korean text. Japanese ends its lines
  // between phrases, and inside one only where the phrase does not fit; a word of katakana stays whole even then.
  // Chinese, and Japanese without a model, break between any two characters.
  Chance chanceAt(size_t i) const {
    const char32_t before = characters_[i - 1].character;
    const char32_t after = characters_[i].character;
    if (!mayBreakBetween(before, after) || (isKatakana(before) && isKatakana(after))) return Chance::None;
    if (phraseStarts_.empty() || isSpace(before) || phraseStarts_[i]) return Chance::Good;
    return Chance::Poor;
  }

  // A Japanese or Chinese line that holds no more than a few characters besides punctuation, after a line that ends
  // between such characters. A Japanese line of whole phrases is short when it is less than half as wide as the line
  // before: a phrase such as "ことがある。" would otherwise stand alone under a full line.
  bool isShortTail(const Line& line, const Line& before) const {
    if (line.begin == 0 || !isIdeographic(characters_[line.begin - 1].character)) return false;
    if (!phraseStarts_.empty() && line.width < kShortTailShare * before.width) return true;
    size_t count = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
      const char32_t c = characters_[i].character;
      if (isSpace(c) || c == '\n' || kPunctuation.find(c) != std::u32string_view::npos) continue;
      if (!isIdeographic(c) || ++count > kShortLastLine) return false;
    }
    return true;
  }

  size_t endOfLine(size_t begin, float width) {
    size_t good = begin;
    size_t poor = begin;
    float pen = 0;
    for (size_t i = begin; i < characters_.size(); ++i) {
      const char32_t c = characters_[i].character;
      if (c == '\n') return i + 1;
      if (!style_.wrap) continue;
      if (i > begin) {
        const Chance chance = chanceAt(i);
        if (chance == Chance::Good) {
          good = i;
        } else if (chance == Chance::Poor) {
          poor = i;
        }
      }
      pen += advance(characters_[i], pen);
      if (pen <= width + kSlack || i == begin || isSpace(c)) continue;
      if (good > begin) return good;
      splitWord_ = true;
      return poor > begin ? poor : i;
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

  // Breaks the paragraph at `width`; true when that takes `count` lines and splits no word or Japanese phrase.
  bool breaksAs(size_t firstLine, size_t begin, float width, size_t count) {
    lines_.resize(firstLine);
    splitWord_ = false;
    breakParagraph(begin, width);
    return lines_.size() - firstLine == count && !splitWord_;
  }

  // The narrowest width that breaks the paragraph into as many lines is found by halving.
  void balance(size_t firstLine, size_t begin) {
    const size_t count = lines_.size() - firstLine;
    const bool split = splitWord_;
    float narrow = 0;
    float wide = box_.x;
    for (int step = 0; step < kBalanceSteps; ++step) {
      const float width = (narrow + wide) / 2;
      (breaksAs(firstLine, begin, width, count) ? wide : narrow) = width;
    }
    breaksAs(firstLine, begin, wide, count);
    splitWord_ = split;
  }

  void breakLines() {
    lines_.clear();
    splitWord_ = false;
    for (size_t begin = 0; begin < characters_.size(); begin = lines_.back().end) {
      const size_t firstLine = lines_.size();
      breakParagraph(begin, box_.x);
      if (style_.balance && style_.wrap && lines_.size() - firstLine > 1) {
        balance(firstLine, begin);
      } else if (lines_.size() - firstLine > 1 && isShortTail(lines_.back(), lines_[lines_.size() - 2])) {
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
  bool splitWord_ = false;  // a line ends inside a word, or inside a Japanese phrase
  std::vector<bool> phraseStarts_;
  std::u32string plain_;
  int phrasesFrom_ = 0;
  std::unordered_map<std::string, std::vector<bool>, TextHash, std::equal_to<>> rememberedPhrases_;
};

}  // namespace

void setPhraseModel(const PhraseModel* model) {
  gPhraseModel = model;
  ++gPhraseModelsSet;
}

void layOutText(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout) {
  lasting<Typesetter>().layOut(text, style, box, layout);
}

}  // namespace quarvel
