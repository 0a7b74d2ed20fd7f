#pragma once

#include <cstdint>

namespace quarvel {

// The frame clocks, in seconds. They change only between frames, and only through Application.
class Time {
 public:
  static constexpr float kFixedStep = 1.0f / 30;
  static constexpr float kMaxFrameTime = 1.0f / 3;

  // The length of this frame, at most kMaxFrameTime; during a fixed step, kFixedStep.
  static float deltaTime() { return deltaTime_; }
  // The sum of all frame times.
  static double time() { return time_; }
  // Since launch. It is not capped and runs on through a pause.
  static double realTime() { return realTime_; }
  static int64_t frameCount() { return frameCount_; }

 private:
  friend class Application;

  static inline float deltaTime_ = 0;
  static inline double time_ = 0;
  static inline double realTime_ = 0;
  static inline int64_t frameCount_ = 0;
};

}  // namespace quarvel
