#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace quarvel {

class Sprite;

enum class HAlign : uint8_t { Left, Center, Right };

// One character or inline sprite of a rich text, with the tags that are open around it.
struct StyledCharacter {
  char32_t character = 0;
  const Sprite* sprite = nullptr;
  float size = 1;  // A multiple of the font size.
  std::optional<Color> color;
  std::optional<float> alpha;
  std::optional<HAlign> align;
  bool bold = false;
  bool struck = false;
};

// Reads these tags: <size=80%>, <size=24>, <color=#RGB>, with 6 or 8 digits too, <alpha=#AA>, <align="center">, <b>,
// <s>, their closing tags, and <sprite="Sheet" index=2>, which shows the sprite "inline/Sheet/2". A tag that is never
// closed lasts to the end, a stray closing tag is dropped, and anything else in angle brackets is shown as it is.
// Absolute sizes count relative to `fontSize`.
void parseMarkup(std::string_view text, float fontSize, std::vector<StyledCharacter>& characters);

// The text without its tags and inline sprites.
std::string stripMarkup(std::string_view text);

}  // namespace quarvel
