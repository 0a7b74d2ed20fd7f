#pragma once

#include "engine/math.h"

namespace quarvel {

// The portrait screen. "Screen pixels" everywhere are pixels of the render resolution, from the bottom left. The
// resolution only sets those measures: the window is always drawn at its own pixel size.
class Screen {
 public:
  // The device's own size, which is also the size of every canvas.
  static constexpr int kDeviceWidth = 720;
  static constexpr int kDeviceHeight = 1280;
  static constexpr float kDpi = 320;

  static int width() { return width_; }
  static int height() { return height_; }
  static Vec2 size() { return {width_, height_}; }
  static Vec2 deviceSize() { return {kDeviceWidth, kDeviceHeight}; }
  // A window has no notch.
  static Rect safeArea() { return {Vec2(0), size()}; }
  static void setResolution(int width, int height);

 private:
  static inline int width_ = kDeviceWidth;
  static inline int height_ = kDeviceHeight;
};

}  // namespace quarvel
