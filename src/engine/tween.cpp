/*
 * Keeps the running animations in one lasting list and moves them on by the clock. The functions
 * that start a tween go through begin, which adds a State to the list. The list owns the states
 * while handles hold weak pointers, so a handle goes inert once advanceTweens has erased its
 * state. Ending a tween only marks it; the erasing waits for the end of the next advance.
 */
#include "engine/tween.h"

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/frame_time.h"
#include "engine/lasting.h"
#include "engine/log.h"
#include "engine/render/tinted.h"
#include "engine/ui/canvas.h"

namespace quarvel {

struct Tween::State {
  // Tested by isActive, which is how a tween stops without its completion action when the target
  // is gone.
  Ref<const Trackable> target;
  float duration = 0;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float delay = 0;
  bool onRealTime = false;
  double began = 0;
  bool ended = false;

  bool isActive() const { return !ended && target; }

  void complete() {
    // Set before the callbacks, so one that calls finish or finishTweens finds this tween inactive
    // and does not complete it a second time.
    ended = true;
    if (apply) apply(1);
    if (onComplete) onComplete();
  }

  void advance() {
    // Negative while the delay runs: begun at 10 with a delay of 0.5, a tween has -0.25 at 10.25
    // and applies nothing. The clock is subtracted as a double and only the small difference is
    // narrowed.
    const auto elapsed = static_cast<float>((onRealTime ? Time::realTime() : Time::time()) - began) - delay;
    // Tested first, so a tween of zero duration completes here and its curve is never evaluated.
    if (elapsed >= duration) {
      complete();
    } else if (elapsed >= 0 && apply) {
      apply(evaluateEase(ease, elapsed, duration, overshoot));
    }
  }
};

namespace {

struct Tweens : Trackable {
  std::vector<std::shared_ptr<Tween::State>> all;
};

// The reference returned points into the list. It holds only until another tween is added, which
// may move the elements.
const std::shared_ptr<Tween::State>& begin(const Trackable& target, float seconds, bool onRealTime) {
  const auto& state = lasting<Tweens>().all.emplace_back(std::make_shared<Tween::State>());
  state->target = &target;
  state->duration = seconds;
  state->onRealTime = onRealTime;
  state->began = onRealTime ? Time::realTime() : Time::time();
  return state;
}

// Visits the tweens that are running now; those that the visits start are left alone.
template <class Visit>
void visitActive(Visit visit) {
  const auto& all = lasting<Tweens>().all;
  // Goes by index up to a count taken beforehand, because a visit may start a tween and so
  // reallocate the list. The State itself does not move, being held by pointer.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    if (Tween::State& state = *all[i]; state.isActive()) visit(state);
  }
}

template <class Value>
Tween tweenField(const Trackable& target, Value& field, Value to, float seconds) {
  // Both lambdas hold the field by reference, so it must live as long as the target does.
  return tweenValue(
      target, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds);
}

}  // namespace

Tween Tween::ease(Ease ease, float overshoot) const {
  if (const auto state = state_.lock()) {
    state->ease = ease;
    state->overshoot = overshoot;
  }
  return *this;
}

Tween Tween::delay(float seconds) const {
  if (const auto state = state_.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::onComplete(std::function<void()> action) const {
  if (const auto state = state_.lock()) state->onComplete = std::move(action);
  return *this;
}

bool Tween::isActive() const {
  const auto state = state_.lock();
  return state && state->isActive();
}

void Tween::kill() const {
  // Nothing is called and the values stay as last applied; the next advance erases the state.
  if (const auto state = state_.lock()) state->ended = true;
}

void Tween::finish() const {
  // This works during the delay too: a tweenValue then reads its start value and at once sets the
  // end value.
  if (const auto state = state_.lock(); state && state->isActive()) state->complete();
}

Wait Tween::finished() const {
  // The copied handle is weak, so waiting does not keep the state alive, and a state already
  // erased counts as over.
  return until([self = *this] { return !self.isActive(); });
}

Tween tween(const Trackable& target, float seconds, std::function<void(float)> apply) {
  const auto& state = begin(target, seconds, false);
  state->apply = std::move(apply);
  return Tween(state);
}

Tween tweenAlpha(Tinted& target, float to, float seconds) { return tweenField(target, target.color.a, to, seconds); }
Tween tweenColor(Tinted& target, Color to, float seconds) { return tweenField(target, target.color, to, seconds); }
Tween tweenAlpha(CanvasGroup& target, float to, float seconds) { return tweenField(target, target.alpha, to, seconds); }

Tween tweenVolume(AudioSource& target, float to, float seconds) {
  return tweenField(target, target.volume, to, seconds);
}

Tween tweenScale(GameObject& target, Vec2 to, float seconds) {
  return tweenValue(
      target, [&target] { return target.localScale(); }, [&target](Vec2 v) { target.setLocalScale(v); }, to, seconds);
}

Tween tweenLocalY(GameObject& target, float to, float seconds) {
  return tweenValue(
      target, [&target] { return target.localPosition().y; }, [&target](float y) { target.setLocalY(y); }, to, seconds);
}

Tween tweenSizeDelta(RectTransform& target, Vec2 to, float seconds) {
  return tweenValue(
      target.object(), [&target] { return target.sizeDelta(); }, [&target](Vec2 v) { target.setSizeDelta(v); }, to,
      seconds);
}

Tween delayedCall(const Trackable& owner, float seconds, std::function<void()> action) {
  // There is no apply here: the duration serves as the wait, and complete runs the action.
  return Tween(begin(owner, seconds, true)).onComplete(std::move(action));
}

void killTweens(const Trackable& target) {
  // Assigning to tweens of other targets changes nothing, since only those with `ended` still
  // false are visited.
  visitActive([&](Tween::State& state) { state.ended = state.target == &target; });
}

void finishTweens(const Trackable& target) {
  visitActive([&](Tween::State& state) {
    if (state.target == &target) state.complete();
  });
}

void detail::advanceTweens() {
  visitActive([](Tween::State& state) { runGuarded([&] { state.advance(); }); });
  // Erasing waits until the visit is over, as it would shift elements under the index. It also
  // clears tweens whose target has gone.
  std::erase_if(lasting<Tweens>().all, [](const auto& state) { return !state->isActive(); });
}

void detail::dropTweens() { lasting<Tweens>().all.clear(); }

}  // namespace quarvel
