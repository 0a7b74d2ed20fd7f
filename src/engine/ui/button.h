#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace quarvel {

// Clickable. Its state shows as a tint and a shift of its object and all under it, which is only drawn: no colour or
// position changes. With the component disabled it takes no clicks and looks normal.
class Button : public PointerHandler {
 public:
  struct Look {
    Color tint;
    Vec2 shift{0};  // In the button's own units.
  };

  // A copy is called, so the action may replace itself.
  std::function<void()> onClick;
  // False shows the disabled look and ignores clicks; other handlers on the object still get theirs.
  bool interactable = true;
  // The button's face, for code that swaps its sprite. It need not be set.
  Image* image = nullptr;

  Look hoverLook{Color::grey(0.94f)};
  Look pressedLook{Color::grey(0.8f), {0, -3}};
  Look disabledLook{Color::grey(0.55f)};

  Look look() const;

  void onPointerEnter() override { hovered_ = true; }
  void onPointerExit() override { hovered_ = false; }
  void onPointerDown(Vec2) override { pressed_ = true; }
  void onPointerUp() override { pressed_ = false; }
  void onPointerClick() override;

 protected:
  void onDisable() override { hovered_ = pressed_ = false; }

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace quarvel
