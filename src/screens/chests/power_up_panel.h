#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quarvel {

class RectTransform;
class Text;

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

  std::string fastStr_;       // shown in full
  std::string plusAnimeStr_;  // still being typed
  float time_ = 0;
};

}  // namespace quarvel
