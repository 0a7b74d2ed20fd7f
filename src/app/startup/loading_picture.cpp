/*
 * Puts up an opaque backdrop and the picture in Init, and fades both in update once
 * LoadAnimationStart has been called.
 */
#include "app/startup/loading_picture.h"

#include <algorithm>

#include "engine/frame_time.h"
#include "engine/ui/image.h"
#include "foundation/system/log.h"

namespace quarvel {
namespace {

constexpr Color kBackdrop{0.092f, 0.095f, 0.1f, 1};
constexpr float kLongestStep = 0.04f;  // seconds: a slow first frame of the title must not skip the fade
constexpr float kBackdropFadePerSecond = 0.9f;
constexpr float kPictureFadePerSecond = 1.8f;
constexpr float kGoneAlpha = 0.05f;

}  // namespace

void FirstLoadImage::Init() {
  // Reached from awake and from the start-up sequence; a later call must not restore the backdrop.
  if (std::exchange(isInit, true)) return;
  isLoadAnimationComp = false;
  back->color = kBackdrop;
  show(true);
}

void FirstLoadImage::LoadAnimationStart() {
  Init();
  QORLog::SystemOther("ロードアニメーション開始");
  isLoadAnimationStart = true;
}

void FirstLoadImage::update() {
  if (!isLoadAnimationStart || isLoadAnimationComp) return;
  const float step = std::min(Time::deltaTime(), kLongestStep);
  // Going from 1 to 0.05 takes about 1.06 seconds, and longer when frames are slow: the capped
  // step removes at most 0.036, which makes at least 27 frames.
  back->color.a -= kBackdropFadePerSecond * step;
  loadImage->color.a = std::max(loadImage->color.a - kPictureFadePerSecond * step, 0.0f);
  if (back->color.a <= kGoneAlpha) {
    show(false);
    isLoadAnimationComp = true;
  }
}

void FirstLoadImage::show(bool shown) {
  back->object().setActive(shown);
  loadImage->object().setActive(shown);
}

}  // namespace quarvel
