#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/layout.h"
#include "engine/ui/graphic.h"

namespace quarvel {

// Rich text in a rectangle; engine/text/markup.h lists the tags. It is no hit target unless made one. The layout is
// kept until the text, the style, the rectangle or the font changes.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle textStyle = {}, Color tint = {});

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  // Without its tags.
  std::string plainText() const;

  TextStyle style;
  // Width in canvas units; 0 is none. It fades with the text.
  float outlineWidth = 0;
  Color outlineColor = Color::black();
  // Above 0: its owner may give it any font size from this to `largestFontSize` as it is drawn, as a line that a
  // caption shares with a value that grows does. The atlas's warming rasterises its letters at each of them.
  float smallestFontSize = 0;
  float largestFontSize = 0;
  // What its owner will write into it later, such as a caption that is written when its panel is first shown: the
  // atlas's warming rasterises its letters ahead. Asked again at each survey, so that it follows the language.
  std::function<std::string()> foreseenText;

  // The size of the laid-out text, after wrapping and shrinking.
  Vec2 contentSize() const { return layout().size; }
  // It does not fit the rectangle even at its smallest size.
  bool overflows() const { return layout().overflows; }
  const TextLayout& layout() const;

  void paint(Painter& painter) const override;

 private:
  struct LayoutKey {
    TextStyle style;
    Vec2 box;
    Script script;
    bool operator==(const LayoutKey&) const = default;
  };

  std::string text_;
  mutable TextLayout layout_;
  mutable std::optional<LayoutKey> laidOutFor_;
};

}  // namespace quarvel
