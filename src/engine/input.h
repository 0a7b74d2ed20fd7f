#pragma once

#include <string>

#include "engine/math.h"

namespace quarvel {

// What the window or the driver reports.
struct InputEvent {
  enum class Kind { Move, Press, Release, Back, Text, Backspace, Enter };

  Kind kind;
  // For the three pointer kinds: device pixels from the bottom left.
  Vec2 position{0};
  std::string text;
};

// The one pointer and the keys, as they stand in this frame. A press and its release never share a frame.
class Input {
 public:
  static bool pointerDown() { return down_; }
  static bool pointerUp() { return up_; }
  static bool pointerHeld() { return held_; }
  // In screen pixels.
  static Vec2 pointerPosition();
  // The back key acts when it is let go.
  static bool backReleased() { return back_; }

  // Queues an event for the coming frames.
  static void post(InputEvent event);

 private:
  friend class Application;

  static void beginFrame();

  static inline bool down_ = false, up_ = false, held_ = false, back_ = false;
  static inline Vec2 devicePosition_{-1};
};

}  // namespace quarvel
