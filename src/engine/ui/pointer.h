#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

// A component that hears the pointer while it is live. Positions are screen pixels.
//
// Enter and exit go to the object under the pointer and to all its ancestors. A press goes to the nearest of those
// that has a handler which takes presses, and there to every such handler; so do the release and, if the pointer is
// still over that object, the click. A drag goes likewise to the nearest handler that takes drags.
class PointerHandler : public Component {
 public:
  virtual bool takesPresses() const { return true; }
  virtual bool takesDrags() const { return false; }

  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}
  virtual void onPointerDown(Vec2 /*position*/) {}
  virtual void onPointerUp() {}
  virtual void onPointerClick() {}
  // Each frame once the held pointer has gone some way. A drag on another object than the pressed one cancels the
  // click.
  virtual void onDrag(Vec2 /*position*/, Vec2 /*delta*/) {}
  virtual void onDragEnd() {}
};

// Turns the frame's input into the calls above.
class Pointer {
 public:
  // Whether any hit target lies under the pointer.
  static bool isOverUi();
  // The press that is held will not become a click. For code that scrolls by reading the input itself.
  static void cancelClick();
  // The object whose handlers a press on `hit` would reach, or null.
  static GameObject* pressTarget(GameObject* hit);

 private:
  friend class Application;

  static void dispatch();
};

}  // namespace quarvel
