/*
 * Computes a reward's position from its age alone: a 0.7 s pop in world space, then a curve to the
 * corner measured from the view. Each launch replaces the whole flight, which empties tempPos2 for
 * a reused object.
 */
#include "battle/effects/flying_rewards.h"

#include "battle/camera/game_camera.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/camera.h"

namespace quarvel {

bool RewardFlight::advance(GameObject& object) {
  constexpr float kPopSeconds = 0.7f;
  time += Time::deltaTime();
  const float flown = time - kPopSeconds;
  if (flown < 0) {
    // The height peaks after about 0.44 s. A negative time follows the same curve, so a late chest
    // climbs to its start from below.
    object.setPosition(tempPos + Vec2(dx * time, 200 * dybai * time - 350 * dybai * time * time * time));
    return true;
  }

  const GameCamera& camera = *GameCamera::inst;
  const Vec2 viewBottom = camera.object().position() - Vec2(0, camera.gameCamera->orthographicSize);
  if (!tempPos2) tempPos2 = object.position() - viewBottom;
  Vec2 point = blend(*tempPos2, camera.lt, 0.6f * flown + 1.5f * flown * flown);
  // Dips the path during the first half second, by at most 50 * dybai at 0.25 s.
  point.y -= 200 * dybai * std::max(0.0f, 2 * flown * (1 - 2 * flown));
  if (point.x < camera.lt.x || point.y > camera.lt.y) return false;
  object.setPosition(viewBottom + point);
  return true;
}

void GetCoin::onFuncTimeTobasi(Vec2 at) { toss(at, Random::range(0.3f, 0.7f)); }

void GetCoin::toss(Vec2 at, float skipped) {
  launch({.tempPos = at, .dx = Random::range(-50.0f, 50.0f), .dybai = Random::range(0.6f, 1.0f), .time = skipped});
}

void GetItem::onFuncItem(Vec2 at, int i) {
  const auto place = static_cast<float>(i);
  const Vec2 start = at + Vec2(8 * place * Random::range(3.0f, 4.0f), -10);
  launch({.tempPos = start, .dx = 10, .dybai = 1.2f, .time = -0.05f * place});
}

}  // namespace quarvel
