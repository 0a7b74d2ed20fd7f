#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace quarvel {

class RectTransform;
class Text;

// The start of a rich text, up to that many visible characters. It never ends inside a character or a tag.
std::string_view typedPart(std::string_view richText, int characters);

// The panel over the item list that names the items to which the ancient magic stone lends bonus levels. Its button
// sells a new draw, which is then typed out letter by letter.
class ItemKobetuEffectSetumeiOnDownItemListWindow : public Component {
 public:
  static constexpr int kRedrawPrice = 20;

  RectTransform* rtf = nullptr;
  Text* setumeiTMP = nullptr;

  // Shows the panel if the player owns the stone.
  void OpenCheck();
  void Close();
  void BUTTON_Option();

  // One line to each bonus entry.
  static std::string GetGaibuItemNameStr();

 private:
  void update() override;
  void redraw();

  std::string plusAnimeStr_;  // the entry lines while they are being typed
  float time_ = 0;
};

}  // namespace quarvel
