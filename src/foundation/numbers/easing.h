#pragma once

#include "engine/ease.h"

namespace quarvel {

// An easing curve for effects that keep their own timers. The time is not clamped to the duration.
struct QOREase {
  // With no overshoot given, the back curves are the cubic ones.
  static float Evaluate(Ease easeType, float time, float duration, float overshootOrAmplitude = 0, float period = 0) {
    return evaluateEase(easeType, time, duration, overshootOrAmplitude, period);
  }
};

}  // namespace quarvel
