#pragma once

#include <functional>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace quarvel {

class Sprite;

// The forwarders report pointer events together with an id, so that one set of handlers serves all rows of a list. A
// callback that is not set ignores its event.
class PointerForwarder : public PointerHandler {
 public:
  using Callback = std::function<void(int buttonId)>;

  int buttonId = 0;
};

// Enter and exit. Presses pass it by.
class ButtonScriptEnter : public PointerForwarder {
 public:
  Callback enter;
  Callback exit;

  bool takesPresses() const override { return false; }
  void onPointerEnter() override;
  void onPointerExit() override;
};

// Press and release.
class ButtonScriptUpDownExit : public PointerForwarder {
 public:
  Callback down;
  Callback up;

  void onPointerDown(Vec2 position) override;
  void onPointerUp() override;
};

// Press, release and click.
class ButtonScriptUpDownClick : public ButtonScriptUpDownExit {
 public:
  Callback click;

  void onPointerClick() override;
};

// All five events.
class ButtonScript : public ButtonScriptUpDownClick {
 public:
  Callback enter;
  Callback exit;

  void onPointerEnter() override;
  void onPointerExit() override;
};

// A ButtonScript that logs each event first, for finding out where the pointer's events go.
class TestButtonScript : public ButtonScript {
 public:
  void onPointerEnter() override;
  void onPointerExit() override;
  void onPointerDown(Vec2 position) override;
  void onPointerUp() override;
  void onPointerClick() override;
};

// Enter and exit, without an id.
class BtnPointerExt : public PointerHandler {
 public:
  std::function<void()> pointerEntered;
  std::function<void()> pointerExited;

  bool takesPresses() const override { return false; }
  void onPointerEnter() override;
  void onPointerExit() override;
};

// A rectangle that the pointer hits but that draws nothing.
class InvisibleGraphicButtonExt : public Graphic {};

// Pairs an effect object of the battle with its picture.
class GetSpriteDict : public Component {
 public:
  GameObject* target = nullptr;
  const Sprite* texture = nullptr;
};

}  // namespace quarvel
