/*
 * Turns tagged text into a flat list of characters and inline sprites, each carrying the style in
 * force where it stood. The parser consumes the text from the front: a recognised tag changes its
 * stacks and flags, and everything else goes through emit, which copies the current style into a
 * new entry. A tag function that returns false has changed nothing, which lets the parser show
 * that tag as text. stripMarkup runs the same parse and keeps only the characters.
 */
#include "engine/text/markup.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

#include "engine/render/sprite.h"
#include "engine/text/utf8.h"

namespace quarvel {
namespace {

// In bytes, both brackets included. It bounds the search for '>' behind each '<'.
constexpr size_t kLongestTag = 64;
constexpr float kSmallestSize = 0.01f;
constexpr float kLargestSize = 8;

std::string_view unquoted(std::string_view value) {
  // The length check leaves a lone quote as it is, since it would otherwise count as both ends.
  return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

// "#" and hexadecimal digits.
std::optional<uint32_t> readHex(std::string_view value) {
  if (!value.starts_with('#')) return std::nullopt;
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(value.data() + 1, value.data() + value.size(), number, 16);
  // The number must reach the end of the value, so "#12G" fails, as do "#" alone and anything
  // beyond 32 bits.
  return error == std::errc() && end == value.data() + value.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> readColor(std::string_view value) {
  const std::optional<uint32_t> hex = readHex(value);
  if (!hex) return std::nullopt;
  switch (value.size() - 1) {
    case 3:
      // Doubles each digit: #F80 gives 0xFF0000 + 0x8800 + 0, which is 0xFF8800.
      return Color::rgb((*hex & 0xF00) * 0x1100 + (*hex & 0xF0) * 0x110 + (*hex & 0xF) * 0x11);
    case 6:
      return Color::rgb(*hex);
    case 8:
      return Color::rgb(*hex >> 8, static_cast<float>(*hex & 255) / 255);
    default:
      return std::nullopt;
  }
}

std::optional<float> readSize(std::string_view value, float fontSize) {
  float number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  const std::string_view unit(end, value.data() + value.size());
  // Written as a negation so that NaN, which from_chars can read, is refused too.
  if (error != std::errc() || !(number >= 0) || !(unit.empty() || unit == "%")) return std::nullopt;
  // At font size 48, "24" gives 0.5, and "80%" gives 0.8 at any font size. The lower bound of 1
  // keeps a font size of zero out of the division.
  return std::clamp(number / (unit.empty() ? std::max(fontSize, 1.0f) : 100), kSmallestSize, kLargestSize);
}

std::optional<HAlign> readAlign(std::string_view value) {
  if (value == "left") return HAlign::Left;
  if (value == "center") return HAlign::Center;
  if (value == "right") return HAlign::Right;
  return std::nullopt;
}

// `"Sheet" index=2`. Texts can come from a server, so only letters and digits may reach the file name.
const Sprite* readSprite(std::string_view value) {
  constexpr std::string_view kIndex = " index=";
  const size_t split = value.find(kIndex);
  const std::string_view sheet = unquoted(value.substr(0, split));
  // Without an index the sheet's sprite 0 is meant.
  const std::string_view index = split == std::string_view::npos ? "0" : value.substr(split + kIndex.size());
  const auto isPlain = [](std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isalnum(c); });
  };
  return isPlain(sheet) && isPlain(index) ? Sprite::find(fmt::format("inline/{}/{}", sheet, index)) : nullptr;
}

// Each kind of tag has a stack of its own, so mis-nested tags of different kinds do not disturb one another.
class Parser {
 public:
  Parser(float fontSize, std::vector<StyledCharacter>& characters) : fontSize_(fontSize), characters_(characters) {}

  void parse(std::string_view text) {
    while (!text.empty()) {
      const size_t end = text[0] == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
      if (end != std::string_view::npos && applyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        // After a refused tag only its '<' is taken, so a tag further on is still found: in "<x
        // <b>", "<x " is shown and <b> applies.
        emit(takeCharacter(text), nullptr);
      }
    }
  }

 private:
  template <class T>
  static bool push(std::vector<T>& stack, const std::optional<T>& value) {
    // An unreadable value leaves the stack alone, and the false makes the tag appear as text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    // True even for an empty stack, so that a stray closing tag is swallowed.
    return true;
  }

  bool applyTag(std::string_view tag) {
    if (tag == "/size") return pop(sizes_);
    if (tag == "/align") return pop(aligns_);
    if (tag == "/color" || tag == "/alpha") {
      // There is one alpha rather than a stack of them. Closing either tag clears it, but only
      // </color> also brings back the colour before.
      alpha_.reset();
      return tag == "/alpha" || pop(colors_);
    }
    if (tag == "b" || tag == "/b" || tag == "s" || tag == "/s") {
      (tag.back() == 'b' ? bold_ : struck_) = tag[0] != '/';
      return true;
    }
    const size_t equals = tag.find('=');
    return equals != std::string_view::npos && applyValueTag(tag.substr(0, equals), tag.substr(equals + 1));
  }

  bool applyValueTag(std::string_view name, std::string_view value) {
    if (name == "size") return push(sizes_, readSize(unquoted(value), fontSize_));
    if (name == "align") return push(aligns_, readAlign(unquoted(value)));
    if (name == "color" && push(colors_, readColor(unquoted(value)))) {
      // A new colour clears an earlier alpha, so an alpha tag must come after the colour it is to
      // change.
      alpha_.reset();
      return true;
    }
    // Takes exactly two digits and no quotes: #80 gives 128 / 255, about 0.5.
    if (const auto hex = readHex(value); name == "alpha" && hex && value.size() == 3) {
      alpha_ = static_cast<float>(*hex) / 255;
      return true;
    }
    // A sprite that is not found falls through to false, so its tag stays visible in the text.
    if (const Sprite* sprite = name == "sprite" ? readSprite(value) : nullptr) {
      emit(0, sprite);
      return true;
    }
    return false;
  }

  void emit(char32_t character, const Sprite* sprite) {
    StyledCharacter& styled = characters_.emplace_back();
    styled = {.character = character, .sprite = sprite, .alpha = alpha_, .bold = bold_, .struck = struck_};
    // Where no tag of a kind is open, the defaults of StyledCharacter stand.
    if (!sizes_.empty()) styled.size = sizes_.back();
    if (!colors_.empty()) styled.color = colors_.back();
    if (!aligns_.empty()) styled.align = aligns_.back();
  }

  float fontSize_;
  // The caller's list, which must outlive the parser.
  std::vector<StyledCharacter>& characters_;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
  std::vector<HAlign> aligns_;
  std::optional<float> alpha_;
  bool bold_ = false;
  bool struck_ = false;
};

}  // namespace

void parseMarkup(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters) {
  characters.clear();
  Parser(fontSize, characters).parse(text);
}

std::string stripMarkup(std::string_view text) {
  std::vector<StyledCharacter> characters;
  // The font size affects only the sizes, which are not used here.
  parseMarkup(text, 1, characters);
  std::string plain;
  for (const StyledCharacter& styled : characters) {
    if (!styled.sprite) appendCharacter(plain, styled.character);
  }
  return plain;
}

}  // namespace quarvel
