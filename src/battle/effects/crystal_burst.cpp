/*
 * Shows a reward as a large crystal that fades in, throws out one pooled piece per item won, and
 * fades away. Each piece then flies by itself and returns to its pool on arrival. Start and bend
 * are fixed at launch, while the end is recomputed every frame.
 */
#include "battle/effects/crystal_burst.h"

#include "battle/camera/game_camera.h"
#include "battle/camera/screen_fit.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "foundation/numbers/maths.h"

namespace quarvel {
namespace {

using Piece = BlueSuisyouAnime_Crystal_Takarabako;

constexpr float kFlightSeconds = 1.2f;

Vec2 aboveCamera(float height) { return GameCamera::inst->object().position() + Vec2(0, height); }

}  // namespace

void Piece::AnimeStart(float height) {
  plusposy = height;
  time = 0;
  // One sign serves both axes, so a piece bends either up and right or down and left.
  const auto side = static_cast<float>(QORRandom::plusMinus());
  t1r.x = side * Random::range(30.0f, 220.0f);
  t1r.y = side * Random::range(30.0f, 220.0f);
  t0 = aboveCamera(plusposy);
  object().setPosition(t0);
  object().setLocalScale(0);
  object().setActive(true);
}

void Piece::lateUpdate() {
  time += Time::deltaTime();
  const float progress = QORMath::GetBezier(0, 0.2f, 1, time / kFlightSeconds);
  if (progress > 1) {
    ReturnPool();
    object().setActive(false);
    return;
  }
  // The end moves with the camera.
  const CamrraScriptExt& view = *GameCamera::inst->camrraScriptExt;
  const Vec2 t2 = aboveCamera(plusposy) + Vec2(0.95f * view.cameraMin.x, 0.95f * view.cameraMax.y - 80);
  // Without the bend the control point would lie on the straight line, a tenth of the way along.
  const Vec2 t1 = 0.1f * t2 + 0.9f * t0 + t1r;
  object().setPosition(QORMath::GetBezier(t0, t1, t2, progress));
}

void BlueSuisyouAnime::AnimeOn(int getcry, int getitem) {
  AoiSuisyouSR->object().setPosition(aboveCamera(70));
  AoiSuisyouSR->color.a = 0;
  // The counts are captured by value, since the callback runs after AnimeOn has returned.
  tweenAlpha(*AoiSuisyouSR, 1, 0.3f).onComplete([this, getcry, getitem] {
    shed(getcry, crySp, 3);
    shed(getitem, itemSp, 2);
    tweenAlpha(*AoiSuisyouSR, 0, 1.1f).ease(Ease::InExpo);
  });
}

void BlueSuisyouAnime::shed(int count, const Sprite* sprite, float scale) {
  for (int i = 0; i < count; ++i) {
    Piece* piece = Piece::GetObj(GetItemCryP, object());
    piece->sr->setSprite(sprite);
    piece->AnimeStart(72);
    // The growth has to start after AnimeStart, which sets the scale to 0.
    tweenScale(piece->object(), Vec2(scale), 0.5f).ease(Ease::InOutSine);
  }
}

}  // namespace quarvel
