/*
 * Runs a callback while an image is opaque, so that the change it makes is hidden, with the waits
 * and fades awaited one after another in a coroutine. The static calls forward to the instance,
 * and the object's active flag is what marks a transition as running.
 */
#include "screens/overlays/fade_layer.h"

#include "engine/tween.h"
#include "engine/ui/image.h"
#include "foundation/actions.h"

namespace quarvel {
namespace {

using Action = SeniLayerMana::Action;

// Takes the actions by value, because the coroutine has to own them across its suspension.
Task<> framedTransition(Action start, Action changeScreen, Action end) {
  NullSafe(start);
  Task<> transition = SeniLayerMana::AsyncSeniOpen(std::move(changeScreen), 0, 1);
  co_await transition;
  NullSafe(end);
}

}  // namespace

Task<> SeniLayerMana::AsyncOpen(Action changeScreen, float beforeWait, float speedScale) {
  // A dropped call returns without running changeScreen.
  if (object().activeSelf()) co_return;
  back->color.a = 0;
  object().setActive(true);
  if (beforeWait >= 0) co_await seconds(beforeWait);

  // speedScale multiplies the durations, so a larger one is slower: fades and hold take 1.48
  // seconds at 1 and 2.96 at 2.
  const Tween cover = tweenAlpha(*back, 1, speed_anime1 * speedScale).ease(Ease::InSine);
  co_await cover.finished();
  NullSafe(changeScreen);
  co_await seconds(speed_wait * speedScale);

  const Tween reveal = tweenAlpha(*back, 0, speed_anime2 * speedScale).ease(Ease::OutSine);
  co_await reveal.finished();
  object().setActive(false);
}

void SeniLayerMana::AsyncVoidOpen(Action changeScreen, float beforeWait, float speedScale) {
  spawn(*this, AsyncOpen(std::move(changeScreen), beforeWait, speedScale));
}

Task<> SeniLayerMana::AsyncSeniOpen(Action changeScreen, float beforeWait, float speedScale) {
  return inst->AsyncOpen(std::move(changeScreen), beforeWait, speedScale);
}

void SeniLayerMana::AsyncVoidSeniOpen(Action changeScreen, float beforeWait, float speedScale) {
  inst->AsyncVoidOpen(std::move(changeScreen), beforeWait, speedScale);
}

void SeniLayerMana::AsyncVoidSeniOpen(Action start, Action changeScreen, Action end) {
  spawn(*inst, framedTransition(std::move(start), std::move(changeScreen), std::move(end)));
}

bool SeniLayerMana::IsSeniOpen() { return inst && inst->object().activeSelf(); }

}  // namespace quarvel
