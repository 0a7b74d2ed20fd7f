/*
 * Works out a reduced resolution from the display's density and height, applies it once a main
 * camera is attached, and then turns the safe area into insets that the SafeAreaUIAdjust
 * components share. The coroutines that set the insets wait for IsScreenInit, which is raised
 * last, so banner heights are converted with the final ScreenRate_x. Each component lays itself
 * out again when the shared insets differ from those it last applied.
 */
#include "app/screen_setup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/lasting.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/system/log.h"

namespace quarvel {
namespace {

// The denser the display, the less of its resolution is needed.
struct DensityFloor {
  float fromDpi;
  float rate;
};
// Densest first, because the search takes the first row that the display reaches.
constexpr DensityFloor kDensityFloors[] = {{500, 0.5f}, {450, 0.55f}, {400, 0.6f}};
constexpr float kLowDensityFloor = 0.75f;
constexpr float kWantedHeight = 1200;

// This much of the bottom inset may be drawn into, in screen pixels.
constexpr float kBottomAllowance = 20;

struct SizeListener {
  Ref<const Trackable> owner;
  std::function<void()> action;
};

std::vector<SizeListener>& sizeListeners() { return lasting<std::vector<SizeListener>>(); }

bool isScreenReady() { return ScreenMana::IsScreenInit; }

// Long enough for a new resolution to have reached every canvas.
Task<> layoutSettled() {
  co_await fixedStep();
  co_await postLateUpdate();
  co_await nextFrame();
}

}  // namespace

void ScreenMana::OnChangeScreenSize(const Trackable& owner, std::function<void()> action) {
  sizeListeners().push_back({&owner, std::move(action)});
}

void ScreenMana::RemoveOnChangeScreenSize(const Trackable& owner) {
  std::erase_if(sizeListeners(), [&](const SizeListener& listener) { return listener.owner.get() == &owner; });
}

float ScreenMana::GetScreenRate() { return screenRate(Screen::kDpi, Screen::height()); }

// At 420 dpi and 2400 pixels the density gives 0.6 and the height 1200 / 2400 = 0.5, softened to
// 0.57; the larger, 0.6, wins.
float ScreenMana::screenRate(float dpi, int height) {
  const auto band = std::ranges::find_if(kDensityFloors, [dpi](const DensityFloor& f) { return dpi >= f.fromDpi; });
  float byHeight = std::min(kWantedHeight / height, 0.92f);
  if (byHeight < 0.64f) byHeight = 0.5f * byHeight + 0.32f;  // Very tall screens give up only half as much.
  return std::max(band == std::end(kDensityFloors) ? kLowDensityFloor : band->rate, byHeight);
}

void ScreenMana::start() {
  spawn(*this, AsyncStart());
  spawn(*this, AsyncStartCheck());
}

void ScreenMana::update() {
  // tempWH starts at 0, so the first check also counts as a change.
  const int sum = Screen::width() + Screen::height();
  if (std::exchange(tempWH, sum) != sum) spawn(*this, announceSizeChange());
}

Task<> ScreenMana::AsyncStart() {
  co_await until(&StaticMainCameraMana::IsAttach);
  ScreenInit();
}

Task<> ScreenMana::AsyncStartCheck() {
  co_await nextFrame();
  if (!StaticMainCameraMana::IsAttach()) logError("StaticMainCameraManaがAttachされていない");
}

void ScreenMana::ScreenInit() {
  if (!std::exchange(isInit_ScreenInit, true)) spawn(*this, AsyncScreenInit());
}

Task<> ScreenMana::AsyncScreenInit() {
  co_await nextFrame();
  if (firstScreenW <= 0) firstScreenW = Screen::width();
  if (firstScreenH <= 0) firstScreenH = Screen::height();
  const float rate = GetScreenRate();
  ScreenRate_x = 1 / rate;
  Screen::setResolution(static_cast<int>(rate * firstScreenW), static_cast<int>(rate * firstScreenH));
  // The safe area has to be read in pixels of the new resolution.
  co_await layoutSettled();
  const Rect safe = Screen::safeArea();
  SafeAreaUIAdjust::SetSafeArea(Screen::height() - safe.max.y, safe.min.y);
  IsScreenInit = true;
}

Task<> ScreenMana::announceSizeChange() {
  co_await nextFrame();
  co_await layoutSettled();
  // A copy, as an action may add or remove listeners while the loop runs.
  const std::vector<SizeListener> listeners = sizeListeners();
  for (const SizeListener& listener : listeners) {
    if (listener.owner) listener.action();
  }
}

void SafeAreaUIAdjust::SetSafeArea(float uH, float dH) { spawn(AsyncSetSafeArea(uH, dH)); }

void SafeAreaUIAdjust::SetAD(float h) {
  QORLog::SystemOther(fmt::format("SetAD H:{}", h));
  spawn(AsyncSetAD(h));
}

Task<> SafeAreaUIAdjust::AsyncSetSafeArea(float uH, float dH) {
  co_await until(isScreenReady);
  topHNoAD = uH;
  topH = uH + adTopH;
  bottomH = dH;
}

Task<> SafeAreaUIAdjust::AsyncSetAD(float h) {
  co_await until(isScreenReady);
  // At a rate of 0.6, a banner of 150 device pixels takes 90 screen pixels; a later one of 100
  // leaves the 90 in place.
  adTopH = std::max(adTopH, h / ScreenMana::ScreenRate_x);
  topH = topHNoAD + adTopH;
}

void SafeAreaUIAdjust::update() {
  const float insets = topH + topHNoAD + bottomH;
  if (insets == appliedInsets_) return;
  const float scale = object().worldScale().x;
  // Leaves before appliedInsets_ is set, so the next frame tries again.
  if (scale <= 0.01f) return;  // not laid out yet
  appliedInsets_ = insets;

  const float top = isSafeAreaAndAdsRect ? topH : topHNoAD * topHNoADPower;
  const float bottom = std::max(bottomH - kBottomAllowance, 0.0f);
  RectTransform& rect = object().rect();
  // At scale 1, a top of 90 and a bottom of 30 move the centre down by 30 and take 120 off the
  // height; with a central pivot the top edge comes down 90 and the bottom edge goes up 30.
  rect.setAnchoredPosition({rect.anchoredPosition().x, (bottom - top) / scale * 0.5f});
  rect.setSizeDelta({rect.sizeDelta().x, -(top + bottom) / scale});
}

}  // namespace quarvel
