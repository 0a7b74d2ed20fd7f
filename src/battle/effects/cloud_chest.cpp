/*
 * Moves the video chest through its states: parked, waiting for a video, and floating in view.
 * Only starting it enables the updates, and parking switches them off again. While it floats, its
 * height is worked out from the camera's at each step, so it rises with the view.
 */
#include "battle/effects/cloud_chest.h"

#include "ads/mediation.h"
#include "battle/camera/game_camera.h"
#include "battle/camera/screen_fit.h"
#include "battle/main_game.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "foundation/numbers/maths.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

constexpr float kVideoCheckSeconds = 3;
constexpr float kStepSeconds = 0.01f;
constexpr float kFallHeight = 1800;
constexpr float kTapRadius = 42;

}  // namespace

void KumoTakarabako::awake() { park(); }

void KumoTakarabako::park() {
  state_ = State::Idle;
  isOn = false;
  object().setPosition({kParkedX, 0});
  sp->setEnabled(false);
  setEnabled(false);
}

void KumoTakarabako::StartBlueBox() {
  if (state_ != State::Idle) return;
  state_ = State::AwaitingVideo;
  isOn = true;
  setEnabled(true);
}

void KumoTakarabako::update() {
  time1 += Time::deltaTime();
  time2 += Time::deltaTime();
  if (time1 >= kVideoCheckSeconds) {
    time1 = 0;
    if (state_ == State::AwaitingVideo && AdsManaV2::IsRewardedLoaded()) comeIntoView();
  }
  if (time2 >= kStepSeconds) {
    if (state_ == State::Floating) drift();
    time2 = 0;
  }
}

void KumoTakarabako::comeIntoView() {
  state_ = State::Floating;
  setTime = 0;
  tx = Random::range(-185.0f, -165.0f);
  ty = Random::range(-80.0f, -40.0f);
  const float edge = GameCamera::inst->camrraScriptExt->cameraMin.x;
  // On a narrow view the edge wins: at -200 the margin is 50, so the chest stands between -155 and
  // -140 instead of near -175.
  tx = std::max(tx, edge + std::clamp(0.1f * std::abs(edge), 50.0f, 130.0f) + Random::range(-5.0f, 10.0f));
  fy = kFallHeight;
  sp->setEnabled(true);
}

void KumoTakarabako::drift() {
  const auto bob = static_cast<float>(44 * std::sin(-0.65 * setTime));
  object().setPosition({tx, GameCamera::inst->object().position().y + fy + ty + bob});
  // Subtracting 1 lets the fall end at exactly 0, after 88 steps, instead of creeping towards it.
  fy = std::max(0.0f, 0.95f * fy - 1);
  // drift uses time2 as the step's length, so update clears it only afterwards.
  setTime += time2;
}

void KumoTakarabako::Tap(Vec2 point) {
  if (QORMath::getLen2(point, object().position()) >= kTapRadius * kTapRadius) return;
  park();
  MainGame::inst->windowUIMana->dougaWindowStart();
}

}  // namespace quarvel
