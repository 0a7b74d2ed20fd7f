#pragma once

#include <glm/vec2.hpp>

namespace quarvel {

enum class TouchInfo { None = 99, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger in one frame. The position is in screen pixels, y up.
struct AppTouch {
  int FingerID = 0;
  TouchInfo Info = TouchInfo::None;
  float x = 0;
  float y = 0;

  glm::vec2 Vec2() const { return {x, y}; }
  void Vec2(glm::vec2 position) {
    x = position.x;
    y = position.y;
  }
};

// The pointer as a finger, for the camera drag and the scrolling lists.
struct AppTouchUtil {
  // True between a press and its release.
  static inline bool IsMouseTouch = false;

  // At least 1, so that a loop over the touches reaches the pointer; and there is only one pointer.
  static int TouchCount() { return 1; }
  // Null while nothing is pressed. The record is shared: copy what you keep.
  static const AppTouch* GetTouch(int i);
};

}  // namespace quarvel
