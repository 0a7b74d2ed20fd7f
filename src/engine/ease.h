#pragma once

namespace quarvel {

// clang-format off
enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
  INTERNAL_Zero, INTERNAL_Custom,
};
// clang-format on

// The usual overshoot of the back curves: a tenth past the end.
constexpr float kDefaultOvershoot = 1.70158f;

// Penner's easing equations: 0 at time 0 and 1 at `duration`. The overshoot is also the elastic curves' amplitude.
float evaluateEase(Ease ease, float time, float duration, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace quarvel
