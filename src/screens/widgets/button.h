#pragma once

#include "engine/ui/button.h"

namespace quarvel {

class Text;

// The game's button: it knows its label, and it can stay lit as the chosen tab of a row.
class ButtonW : public Button {
 public:
  Text* buttonTMP = nullptr;  // the label
  const Sprite* normal = nullptr;
  const Sprite* high = nullptr;

  // A lit button takes no presses.
  void onHigh();
  void offHigh();

  // Whether the pointer hits the button at all ("Tuch": touch).
  void onTuch();
  void offTuch();
};

}  // namespace quarvel
