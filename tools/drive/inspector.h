#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace quarvel {

// A text or a button as a player would find it on the screen.
struct Widget {
  GameObject* object;
  std::string text;  // Without tags. For a button, that of its visible labels, joined by spaces.
  Rect rect;         // Its visible part, in canvas units from the top left. For a text, that of its lines.
  bool overflow = false;
};

struct VisibleUi {
  std::vector<Widget> texts;
  std::vector<Widget> buttons;  // Whatever takes a press.
};

// What is active, not faded out and not clipped away, back to front. It may lie behind a window.
VisibleUi inspectUi();

// The boxes of a text's visible characters, measured like its `rect`.
std::vector<Rect> letterBoxes(const Widget& text);

// A text's lines as it is laid out, each without its tags; an inline picture shows as "◇".
std::vector<std::string> linesOf(const Widget& text);

// Whether a tap on the button's centre would reach it.
bool isReachable(const Widget& button);

}  // namespace quarvel
