/*
 * Animates the sky around the camera: haze that swells and shrinks, drifting clouds, and a moon
 * that replaces them at night. Each frame the haze, the release of held-back clouds and the
 * recycling of distant ones run on their own timers; then the clouds move and the height-dependent
 * opacities are set. The clouds follow the difference between this frame's camera height and the
 * last, so that height is stored at the very end. Clouds that are still held back are inactive but
 * are moved and recycled like the others.
 */
#include "battle/camera/sky.h"

#include "battle/camera/game_camera.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "foundation/numbers/maths.h"

namespace quarvel {
namespace {

// Clouds farther than this above or below the camera are placed anew.
constexpr float kCloudRange = 860;
constexpr float kReleaseSeconds = 0.7f;
constexpr float kRecycleSeconds = 0.1f;
constexpr float kBreathSeconds = 0.1f;

// How far away a cloud is: 0 to 12.
float depthOf(int i) { return static_cast<float>(std::min(i, 12)); }

// The upper bound is left out, which getKumoSPNum relies on for its index.
float wholeBetween(int from, int to) { return static_cast<float>(Random::range(from, to)); }

bool coinFlip() { return Random::value() < 0.5f; }

}  // namespace

void KumoData::FirstReInit(int i, float soraY, const Sprite* sprite) {
  drawSway(90, 260);
  sr->setSprite(sprite);
  const auto place = static_cast<float>(i);
  sr->color.a = 1 - Random::range(0.2f + 0.01f * place, 0.3f + 0.05f * place);
  drawScale(i);
  // On average half of the clouds start 300 to 400 below the camera, a quarter anywhere within 400
  // of it, and a quarter 300 to 400 above.
  const float offset = coinFlip()   ? wholeBetween(-400, -300)
                       : coinFlip() ? wholeBetween(-400, 400)
                                    : wholeBetween(300, 400);
  moveTo(soraY + offset);
}

void KumoData::ReInit(int i, float soraY, const Sprite* sprite) {
  float y = sr->object().localPosition().y;
  if (std::abs(y - soraY) > kCloudRange) {
    drawSway(70, 330);
    sr->setSprite(sprite);
    // The first four clouds keep full opacity. At depth 12 between 0.296 and 0.9 is taken off,
    // which leaves 0.1 to 0.704.
    if (i > 3 && coinFlip()) kumoAlpha = 1 - Random::range(0.2f + 0.008f * depthOf(i), 0.3f + 0.05f * depthOf(i));
    const auto side = static_cast<float>(QORRandom::plusMinus());
    // The new distance stays below kCloudRange, or the next pass would move the cloud again.
    y = soraY + side * wholeBetween(670, 830);
    if (coinFlip()) drawScale(i);
  }
  // This runs for clouds that stay in place too, since it is what carries the daylight factor from
  // the last Upd into the colour.
  sr->color.a = kumoAlpha * kumoAlphaBairitu;
  moveTo(y);
}

void KumoData::Upd(int i, float soraY, float tempY, float dt, float alphaFactor) {
  kumoAlphaBairitu = alphaFactor;
  const float depth = depthOf(i);
  const float y = sr->object().localPosition().y;
  // It follows a share of the camera's climb, and more of it near the ground.
  const float share = std::min(0.3f, 0.03f * depth + 0.0025f * depth * depth) + 0.2f;
  // The factor falls from 1.5 at height 0 to 1 at 2500. With the share, which runs from 0.2 at
  // depth 0 to 0.5 from depth 7 on, a far cloud at height 0 takes 0.75 of the climb.
  const float nearGround = std::max(1.0f, 1.5f - y / 5000);
  // At 0.3 radians a second one sway takes about 21 seconds. Wrapping at a full turn leaves the
  // sine unchanged and keeps the phase small enough for a float.
  kumoXtime = std::fmod(kumoXtime + 0.3f * dt, 2 * std::numbers::pi_v<float>);
  moveTo(y + (soraY - tempY) * share * nearGround);
}

void KumoData::Kaihou() {
  sr->object().setActive(true);
  sr->object().setLocalY(0);  // far below, so that the next recycling places it
}

void KumoData::drawSway(int nearest, int farthest) {
  const auto side = static_cast<float>(QORRandom::plusMinus());
  kumoFirxtX = side * wholeBetween(nearest, farthest);
  kumoXtime = Random::range(0.0f, 100.0f);
  kumoMaxX = Random::range(18.0f, 36.0f);
}

void KumoData::drawScale(int i) {
  const float size = Random::range(1.1f, 1.3f);
  // At depth 12 this takes 0.252 to 0.588 off, so the width lies between 0.512 and 1.048 and stays
  // positive even after the height's further cut.
  const float width = size - 0.7f * Random::range(0.03f * depthOf(i), 0.07f * depthOf(i));
  sr->object().setLocalScale({width, width - Random::range(0.05f, 0.3f)});
}

void KumoData::moveTo(float y) { sr->object().setLocalPosition({kumoFirxtX + std::sin(kumoXtime) * kumoMaxX, y}); }

int BackAnime_Thread::getKumoSPNum() {
  const int count = static_cast<int>(kumoSP.size());
  int pick = Random::range(0, count);
  while (pick == parentKumoNum || pick == parentKumoNum2) pick = Random::range(0, count);
  // The previous pick moves back one place, so the next call avoids both. With fewer than three
  // sprites the loop above could run forever.
  parentKumoNum2 = std::exchange(parentKumoNum, pick);
  return pick;
}

void BackAnime_Thread::start() {
  const Vec2 topLeft = gameCameraC->gameCamera->viewSize() * Vec2(-0.5f, 0.5f);
  fog1->object().setLocalPosition(topLeft);
  fog2->object().setLocalPosition(topLeft);
  moon1->object().setLocalPosition({70, -50});

  tempY = object().position().y;
  for (int i = 0; i < std::ssize(kumoSR); ++i) {
    KumoDatas.emplace_back(*kumoSR[i]).FirstReInit(i, tempY, kumoSP[getKumoSPNum()]);
    kumoSR[i]->object().setActive(i < std::ssize(kumoSR) - offKumoTimes);
  }
}

void BackAnime_Thread::update() {
  const float dt = Time::deltaTime();
  const float soraY = object().position().y;
  breathe(dt);
  releaseClouds(soraY, dt);
  recycleClouds(soraY, dt);

  // Clouds and haze are gone halfway into the night, and the moon comes after them.
  const float night = 2 * (soraY - GameCamera::yoruY1___) / (GameCamera::yoruY2___ - GameCamera::yoruY1___);
  // A quarter of the way into the night, night is 0.5, daylight 0.5 and moonlight 0. Halfway,
  // night is 1, daylight 0 and moonlight 0.25.
  const float daylight = 1 - clamp01(night);
  const float moonlight = clamp01(0.85f * night - 0.6f);
  for (int i = 0; i < std::ssize(KumoDatas); ++i) KumoDatas[i].Upd(i, soraY, tempY, dt, daylight);
  fog1->color.a = 0.85f * daylight;
  fog2->color.a = 0.5f * daylight;
  moon1->color.a = 0.3f * moonlight;
  moon1->object().setActive(moonlight > 0);
  tempY = soraY;
}

void BackAnime_Thread::breathe(float dt) {
  backSoraTime3 += dt;
  if (backSoraTime3 <= kBreathSeconds) return;
  fogTimeX += 1.65 * backSoraTime3;
  fogTimeY += 1.1 * backSoraTime3;
  backSoraTime3 = 0;
  // Each axis swings between 1.46 and 1.86 at its own pace, about 38 seconds for the width and 57
  // for the height, so the shape keeps changing.
  const Vec2 scale(1.66 + 0.2 * std::cos(0.1 * fogTimeX), 1.66 + 0.2 * std::sin(0.1 * fogTimeY));
  fog1->object().setLocalScale(scale);
  fog2->object().setLocalScale(0.5f * (scale.x + scale.y) - 0.4f);
}

// One more cloud for about every 80 floors, from floor 230 on.
void BackAnime_Thread::releaseClouds(float soraY, float dt) {
  backSoraTime += dt;
  if (backSoraTime <= kReleaseSeconds) return;
  backSoraTime = 0;
  const auto earned = static_cast<int>(((soraY - GameCamera::kGroundY) / 133 - 60) / 80 - 1);
  // At most one cloud is released per interval, so a sudden climb brings them in one by one.
  // Losing height does not take them back. The first is due 220 * 133 = 29260 units above
  // kGroundY.
  if (offKumoTimesOnTimes < std::min(earned, offKumoTimes)) {
    KumoDatas[KumoDatas.size() - offKumoTimes + offKumoTimesOnTimes++].Kaihou();
  }
}

void BackAnime_Thread::recycleClouds(float soraY, float dt) {
  backSoraTime2 += dt;
  if (backSoraTime2 <= kRecycleSeconds) return;
  backSoraTime2 = 0;
  for (int i = 0; i < std::ssize(KumoDatas); ++i) KumoDatas[i].ReInit(i, soraY, kumoSP[getKumoSPNum()]);
}

}  // namespace quarvel
