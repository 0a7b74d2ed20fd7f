/*
 * Plays a strip of sprites by elapsed time, then parks and disables itself; calling set() again
 * restarts it at the new place.
 */
#include "battle/effects/flip_book.h"

#include "engine/frame_time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace quarvel {

void FlipBook::set(Vec2 at) {
  time = 0;
  object().setLocalPosition(at);
  sr->setSprite(syoukanSp.front());
  setEnabled(true);
}

void FlipBook::update() {
  time += Time::deltaTime();
  // At 32 frames a second, 0.1 s gives frame 3.
  const auto frame = static_cast<std::size_t>(framesPerSecond_ * time);
  if (frame < syoukanSp.size()) {
    sr->setSprite(syoukanSp[frame]);
  } else {
    park();
  }
}

void FlipBook::park() {
  const Vec2 outPos(-1000, -1000);
  object().setLocalPosition(outPos);
  setEnabled(false);
}

}  // namespace quarvel
