#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/ease.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/task.h"

namespace quarvel {

class AudioSource;
class CanvasGroup;
class GameObject;
class RectTransform;
class Tinted;

// A handle on an animation that runs by itself: tweenAlpha(*image, 0, 0.3f).ease(Ease::InSine).onComplete(...).
// A tween belongs to its target and dies with it, silently. It reads its start value when its delay ends. The curve
// is OutQuad unless another is chosen. A default-made handle is inert.
class Tween {
 public:
  struct State;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  Tween ease(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween delay(float seconds) const;
  Tween onComplete(std::function<void()> action) const;

  bool isActive() const;
  // Stops where it is, without the completion action.
  void kill() const;
  // Jumps to the end and runs the completion action.
  void finish() const;
  // Over when the tween has completed or was killed.
  Wait finished() const;

 private:
  std::weak_ptr<State> state_;
};

// Calls `apply` each frame with the eased progress, which ends at exactly 1.
Tween tween(const Trackable& target, float seconds, std::function<void(float)> apply);

// Moves a float, Vec2 or Color from what `get` gives to `to`.
template <class Value, class Get, class Set>
Tween tweenValue(const Trackable& target, Get get, Set set, Value to, float seconds) {
  return tween(target, seconds, [get, set, to, from = std::optional<Value>()](float progress) mutable {
    if (!from) from = get();
    set(progress == 1 ? to : blend(*from, to, progress));
  });
}

// The target of these is the component: an image, a text, a sprite renderer, a group or an audio source.
Tween tweenAlpha(Tinted& target, float to, float seconds);
Tween tweenColor(Tinted& target, Color to, float seconds);
Tween tweenAlpha(CanvasGroup& target, float to, float seconds);
Tween tweenVolume(AudioSource& target, float to, float seconds);
// The target of these is the scene object.
Tween tweenScale(GameObject& target, Vec2 to, float seconds);
Tween tweenLocalY(GameObject& target, float to, float seconds);
Tween tweenSizeDelta(RectTransform& target, Vec2 to, float seconds);

// Runs the action after that much real time, unless it is killed or its owner is destroyed first.
Tween delayedCall(const Trackable& owner, float seconds, std::function<void()> action);

void killTweens(const Trackable& target);
void finishTweens(const Trackable& target);

namespace detail {
void advanceTweens();
void dropTweens();
}  // namespace detail

}  // namespace quarvel
