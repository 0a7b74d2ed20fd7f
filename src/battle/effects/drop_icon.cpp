/*
 * Lifts the icon along a sine-shaped hop, then rests it for time2Max seconds, with a random delay
 * so that icons fall out of step.
 */
#include "battle/effects/drop_icon.h"

#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/scene/game_object.h"

namespace quarvel {

void DropItemAnim::start() { time2 -= Random::value(); }

void DropItemAnim::update() {
  constexpr float kHopSeconds = 0.46f;
  if (isResting_) {
    time2 += Time::deltaTime();
    if (time2 < time2Max) return;
    time2 = 0;
    time1 = -Random::range(0.0f, 0.4f);
    isResting_ = false;
    return;
  }

  time1 += Time::deltaTime();
  if (time1 < 0) return;
  if (!groundY_) groundY_ = object().localPosition().y;
  // Height peaks near 1.08 at 0.13 s. By 0.46 s it is about 0.08, under the 0.14 cut, so the hop
  // ends on the ground.
  const float wave = 0.52f * (std::sin(12 * time1) + 1);
  const float height = 0.5f * wave + 0.5f * wave * wave * wave;
  object().setLocalY(*groundY_ + (height < 0.14f ? 0 : height * maxJumpY));
  isResting_ = time1 >= kHopSeconds;
}

}  // namespace quarvel
