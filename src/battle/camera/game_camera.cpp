/*
 * Moves the camera over the tower and makes the rest follow its height. Each `update` first lets
 * the reset animation run, then applies the drag or the glide, moves the landscape, tints the sky
 * and changes the music, and last publishes the view, so that the published limits belong to the
 * new position. During a top jump a tween owns the height, and `scroll` only keeps it within the
 * limits.
 */
#include "battle/camera/game_camera.h"

#include "app/audio/music.h"
#include "app/screen_setup.h"
#include "battle/camera/reset_animation.h"
#include "battle/camera/screen_fit.h"
#include "battle/camera/sky.h"
#include "battle/enemies/enemy_manager.h"
#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween.h"
#include "foundation/numbers/maths.h"
#include "foundation/scene/touch.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "screens/touch_router.h"

namespace quarvel {
namespace {

constexpr float kDragThreshold = 26;
constexpr float kGlideFriction = 4;

constexpr int kLowestJumpFloor = 4;
constexpr float kDoubleTapDistanceSquared = 800;
constexpr double kDoubleTapSeconds = 0.35;

// Heights above the ground.
constexpr float kLandscapeTop = 900;
constexpr float kEveningStart = 124900;
// kEveningStart plus this length is kDayEnd: the evening sky becomes opaque just where the day sky
// is switched off. The three have to change together.
constexpr float kEveningFadeLength = 2100;
constexpr float kDayEnd = 127000;
constexpr float kEveningLine = 127500;  // where the music changes
constexpr float kSkyRefreshSeconds = 0.7f;

constexpr std::string_view kLegacyHeightKey = "gameCameraPosY";

float topY() { return EnemyFloorManager::GetFloorY(DataVIro81Wrapper::bestFloor_bfo0()); }

float storedY() {
  const float y = DataVIro81Wrapper::gameCameraPosY_pto13();
  // -1 marks a height that was never saved in the present form. The old key is then read and
  // deleted, and from there on saveAllSaveFunc keeps the height.
  if (y != -1) return y;
  const float legacyY = KeyStoreVarIro::LoadFloat_SaveV2に移行した関数(0, kLegacyHeightKey);
  KeyStoreSousa::Delete(kLegacyHeightKey);
  return legacyY;
}

// A NaN from a damaged save ends at the ground too.
float withinLimits(float y) { return std::max(GameCamera::kGroundY, std::min(y, topY())); }

bool isSkyChanging(float height) {
  return (height >= kEveningStart && height <= kEveningLine) ||
         (height >= GameCamera::yoruY1___ && height <= GameCamera::yoruY2___);
}

}  // namespace

void GameCamera::awake() {
  publish(this);
  // While the camera still stands at the origin.
  camrraScriptExt->init();
}

void GameCamera::start() {
  // Half a view up, the bottom edge lies at local y 0, and `lt` is measured from there. The real
  // height may only be set afterwards.
  object().setLocalY(gameCamera->orthographicSize);
  lt = gameCamera->viewportToWorld({0, 1.2f});
  const float y = withinLimits(storedY());
  object().setLocalY(y);

  backdrops_ = {{{haikeiYama1, 0.38f}, {haikeiYama2, 0.3f}, {haikeiYama3, 0.24f}, {haikeiMori, 0.09f}}};
  for (Backdrop& layer : backdrops_) layer.firstY = layer.object->localPosition().y;
  GameAudioMana::bgmHeni(y, kEveningLine);
  backAnime_Thread->init();
}

void GameCamera::update() {
  const float dt = Time::deltaTime();
  resetAnime->UPD();
  scroll(dt);

  const float height = object().localPosition().y - kGroundY;
  if (height < kLandscapeTop) {
    // At height 500 the first mountains have risen by 190 and the forest by 45, so the forest
    // drops out of view faster and seems nearer. From kLandscapeTop on, the layers stay where they
    // are.
    for (const Backdrop& layer : backdrops_) layer.object->setLocalY(layer.firstY + height * layer.share);
  }
  backSoraTime += dt;
  // Within the fades the sky is tinted every frame, elsewhere every 0.7 seconds. backSoraTime
  // starts at 4, so the first update tints at once.
  if (backSoraTime > kSkyRefreshSeconds || isSkyChanging(height)) {
    backSoraTime = 0;
    GameAudioMana::bgmHeni(object().localPosition().y, kEveningLine);
    tintSky(height);
  }
  publishView();
}

void GameCamera::scroll(float dt) {
  const std::optional<float> dragged = MainTuchCheck::inst->IsGameTouch() ? followFinger() : std::nullopt;
  float y = object().localPosition().y;
  if (dragged && !isTopJumpAnimation) {
    y += *dragged;
    // The last step of the drag becomes the glide. The sign is turned here and again when the
    // glide is subtracted, so the camera goes on the same way.
    globalDY = -*dragged;
  } else if (!isTopJumpAnimation) {
    y -= globalDY;
    // Loses about a fifteenth per frame at 60 frames a second: a glide of 10 becomes 9.33.
    globalDY -= globalDY * kGlideFriction * dt;
  }
  object().setLocalY(withinLimits(y));
}

// A touch goes from Began to Pressed in the next frame, and to Dragging once it has moved more
// than kDragThreshold. Until then the result is 0, which holds the camera still. A touch that
// began off the field stays at None, and the camera glides on.
std::optional<float> GameCamera::followFinger() {
  const AppTouch* touch = AppTouchUtil::GetTouch(0);
  if (!touch) return std::nullopt;
  const Vec2 point = touch->Vec2();
  if (touch->Info == TouchInfo::Began) {
    const bool onField = cameraInY(point) && !MainTuchCheck::IsBottomMenuAndList(point);
    tTouchOn = onField ? Finger::Began : Finger::None;
    tMousePos = tMouseFirstPos = point;
    if (onField) IfTopJump(point);
    return std::nullopt;
  }
  if (touch->Info == TouchInfo::Ended || touch->Info == TouchInfo::Canceled) tTouchOn = Finger::None;
  if (tTouchOn == Finger::None) return std::nullopt;

  const float rate = ScreenMana::ScreenRate_x;
  if (tTouchOn == Finger::Pressed && std::abs(rate * (tMouseFirstPos.y - point.y)) > kDragThreshold) {
    tTouchOn = Finger::Dragging;
  } else if (tTouchOn == Finger::Began) {
    // The threshold is measured from this second point, not from where the finger first came down.
    tMouseFirstPos = point;
    tTouchOn = Finger::Pressed;
  }
  // A finger whose y goes from 500 to 480 gives 20 at a rate of 1, and the camera climbs.
  // tMousePos also advances before the drag starts, so the camera does not leap by the threshold.
  const float moved = rate * (std::exchange(tMousePos, point).y - point.y);
  // A resting finger stops the glide.
  return tTouchOn == Finger::Dragging ? moved : 0;
}

void GameCamera::IfTopJump(Vec2 tap) {
  const int best = DataVIro81Wrapper::bestFloor_bfo0();
  if (best < kLowestJumpFloor || isTopJumpAnimation) return;
  // Each tap replaces the one before, whether or not it completes a pair. The initial time of -1
  // is more than kDoubleTapSeconds ago, so the first tap never counts as a second one.
  const Tap before = std::exchange(daburuKurikku1, {tap, Time::time()});
  const bool isDouble = QORMath::getLen2(before.position, tap) < kDoubleTapDistanceSquared &&
                        Time::time() - before.time < kDoubleTapSeconds;
  if (!isDouble || !MainTuchCheck::IsTopJump(tap)) return;

  globalDY = 0;
  isTopJumpAnimation = true;
  // A long way is flown faster.
  const float floors = static_cast<float>(best) * (1 - GetWariaiY());
  // 100 floors take 3.5 * 0.9 = 3.15 seconds. From 700 floors on the factor stays at 0.3, so 800
  // take 28 * 0.3 = 8.4.
  const float seconds = floors * 0.035f * std::clamp(1 - floors / 1000, 0.3f, 1.0f);
  tweenLocalY(object(), topY(), seconds).ease(Ease::OutSine).onComplete([this] { isTopJumpAnimation = false; });
}

void GameCamera::tintSky(float height) {
  backSora3sr->setEnabled(height >= yoruY1___);
  // Halfway between the two heights, at 319750, the night sky has an alpha of 0.5.
  backSora3sr->color.a = clamp01((height - yoruY1___) / (yoruY2___ - yoruY1___));

  const float intoEvening = height - kEveningStart;
  // Deepens far more slowly than the sky fades in: 175000 into the evening dusk is 0.5, which
  // gives a green of 0.89 and a blue of 0.765. It reaches 1 at 300000.
  const float dusk = std::min(1.0f, intoEvening / 250000 - 0.2f);
  backSora2SR->setEnabled(intoEvening > 0);
  backSora2SR->color = {1, 1 - 0.22f * dusk, 1 - 0.47f * dusk, clamp01(intoEvening / kEveningFadeLength)};

  // Red falls as the camera climbs, and green half as fast: at 50000 they are 0.7 and 0.85. Red
  // stops at 0.25, from about 82000 up.
  const float red = std::max(0.25f, (1 - height / 100000) * 1.4f);
  backSoraSR->setEnabled(height <= kDayEnd);
  backSoraSR->color.r = red;
  backSoraSR->color.g = red * 0.5f + 0.5f;
}

void GameCamera::publishView() const {
  const auto worldY = [this](float viewportY) { return gameCamera->viewportToWorld({0, viewportY}).y; };
  CameraWorldMinY = worldY(0);
  CameraWorldMaxY = worldY(1);
  CameraWorldMinY_Margin10Per = worldY(-0.1f);
  CameraWorldMaxY_Margin10Per = worldY(1.1f);
  CameraWorldMinY_Margin20Per = worldY(-0.2f);
  CameraWorldMaxY_Margin20Per = worldY(1.2f);
}

// Needs a best floor above the ground, or the divisor is 0; IfTopJump asks only from
// kLowestJumpFloor on.
float GameCamera::GetWariaiY() const { return (object().localPosition().y - kGroundY) / (topY() - kGroundY); }

bool GameCamera::cameraInY(Vec2 screenPoint) const {
  const float y = gameCamera->screenToViewport(screenPoint).y;
  return y >= 0 && y <= 1;
}

// Saves the local y, not the height above the ground, as `start` sets it back unchanged within the
// limits.
void GameCamera::saveAllSaveFunc() const { DataVIro81Wrapper::gameCameraPosY_pto13(object().localPosition().y); }

}  // namespace quarvel
