#pragma once

#include "scenes/kit/buttons.h"

namespace quarvel::kit {

// A window: a framed panel in the middle of a dimmed screen, with its title on a ribbon. It starts inactive. Put the
// behaviour on `root` and the content in `body`:
//
//   const Window window = kit::window(parent, "quit", {540, 340});
//   auto& quit = window.root.add<GameEndKakuninWindow>();
//   quit.setumeiText = &label(window.body, "question", window.aboveChoices());
//   quit.yesButtonText = window.choice("yes", Side::Right, ButtonKind::Primary, [&quit] { ... }).buttonTMP;
struct Window {
  enum class Side { Left = -1, Middle, Right };

  GameObject& root;
  Image& backdrop;  // takes every touch outside the frame
  Image& frame;     // may be resized and moved: all the rest follows
  Text& title;      // the ribbon hides while this is empty, unless it carries the game's name then
  GameObject& body;

  // While the title is empty, the ribbon shows the game's name instead of hiding.
  void nameWhenUntitled() const;

  // The round close button on the frame's corner, named "WINDOW.close".
  ButtonW& addClose(Action onClick) const;
  // The round "?" on the other corner, named "WINDOW.help".
  ButtonW& addHelp(Action onClick) const;
  // A button at the foot of the body, named "WINDOW.NAME". The affirmative one of two goes on the right.
  ButtonW& choice(std::string_view name, Side side, ButtonKind kind, Action onClick) const;
  // What those buttons leave of the body.
  static Place aboveChoices();
};

// The body is `size` less 32 at the sides, 56 at the top and 28 at the bottom. Keep `size` within 680 x 1040.
Window window(GameObject& parent, std::string name, Vec2 size, std::string_view frameSprite = "ui/panel");
// The same on an inactive object that exists already, such as a template's.
Window dressAsWindow(GameObject& root, Vec2 size, std::string_view frameSprite = "ui/panel");

}  // namespace quarvel::kit
