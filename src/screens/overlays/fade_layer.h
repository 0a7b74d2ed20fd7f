#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/task.h"
#include "foundation/instance.h"

namespace quarvel {

class Image;

// Hides a change of screen ("Seni": transition): it fades in, makes the change, holds, and fades out. The layer is open
// while its object is active, and a transition asked for during another one is dropped.
class SeniLayerMana : public Component, public Instance<SeniLayerMana> {
 public:
  using Action = std::function<void()>;

  // Seconds, before `speedScale`.
  static constexpr float speed_anime1 = 0.52f;  // fade in
  static constexpr float speed_wait = 0.54f;    // hold
  static constexpr float speed_anime2 = 0.42f;  // fade out

  Image* back = nullptr;

  void InitInst() { publish(this); }

  // A negative `beforeWait` (seconds) skips the first wait altogether.
  Task<> AsyncOpen(Action changeScreen, float beforeWait, float speedScale);
  void AsyncVoidOpen(Action changeScreen, float beforeWait, float speedScale);

  // The same on the instance.
  static Task<> AsyncSeniOpen(Action changeScreen, float beforeWait, float speedScale);
  static void AsyncVoidSeniOpen(Action changeScreen, float beforeWait, float speedScale);
  // `start` runs before the transition and `end` after it; either may be empty.
  static void AsyncVoidSeniOpen(Action start, Action changeScreen, Action end);
  static bool IsSeniOpen();
};

}  // namespace quarvel
