#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/task.h"
#include "foundation/instance.h"

namespace quarvel {

class Camera;

// Publishes the main camera.
class StaticMainCameraMana : public Component, public Instance<StaticMainCameraMana> {
 public:
  Camera* cameraCmponent = nullptr;

  static bool IsAttach() { return inst != nullptr; }

 private:
  void awake() override { publish(this); }
};

// Lowers the render resolution to suit the display, once at launch, and measures the safe area.
class ScreenMana : public Component {
 public:
  // The resolution and the safe area have been applied.
  static inline bool IsScreenInit = false;
  // Device pixels to a screen pixel.
  static inline float ScreenRate_x = 1;
  // The screen's size before it was lowered; -1 until then.
  static inline float firstScreenW = -1;
  static inline float firstScreenH = -1;

  // Runs `action` shortly after each change of the screen's size, for as long as `owner` lives.
  static void OnChangeScreenSize(const Trackable& owner, std::function<void()> action);
  static void RemoveOnChangeScreenSize(const Trackable& owner);

  // The render resolution as a fraction of the display's.
  static float GetScreenRate();
  static float screenRate(float dpi, int height);
  void ScreenInit();

 private:
  void start() override;
  void update() override;

  Task<> AsyncStart();
  Task<> AsyncStartCheck();
  Task<> AsyncScreenInit();
  Task<> announceSizeChange();

  int tempWH = 0;  // width + height at the last check
  bool isInit_ScreenInit = false;
};

// Keeps a stretched rectangle clear of the screen's unsafe edges and, if asked, of the banner at the top.
class SafeAreaUIAdjust : public Component {
 public:
  // Insets in screen pixels: at the top with and without the banner's band, and at the bottom.
  static inline float topH = 0;
  static inline float topHNoAD = 0;
  static inline float bottomH = 0;

  bool isSafeAreaAndAdsRect = false;
  float topHNoADPower = 1;  // the share of the top inset, where the banner is ignored

  // Both wait for the screen to be set up.
  static void SetSafeArea(float uH, float dH);
  // A banner of `h` device pixels. The band only grows.
  static void SetAD(float h);

 private:
  static constexpr float kMinBannerBand = 60;

  static Task<> AsyncSetSafeArea(float uH, float dH);
  static Task<> AsyncSetAD(float h);
  void update() override;

  static inline float adTopH = kMinBannerBand;
  float appliedInsets_ = 0;
};

}  // namespace quarvel
