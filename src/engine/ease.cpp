/*
 * Turns elapsed time into progress along a curve. Time becomes a fraction of the duration, one
 * formula per family gives the "in" curve, and the other two are built from it by mirroring.
 * Elastic curves go their own way, as they need a period. The duration must be above zero, except
 * for INTERNAL_Zero.
 */
#include "engine/ease.h"

#include <cmath>
#include <numbers>

namespace quarvel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float powerOfTwo(float exponent) { return static_cast<float>(std::exp2(static_cast<double>(exponent))); }

float bounceOut(float x) {
  const auto arc = [x](float top, float height) { return 7.5625f * (x - top / 2.75f) * (x - top / 2.75f) + height; };
  if (x < 1 / 2.75f) return arc(0, 0);
  if (x < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (x < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// `period` is a fraction of the duration.
float elasticWave(float x, float growth, float amplitude, float period) {
  // The shift makes the wave exactly -1 at x = 0, so that OutElastic, which adds 1, sets out from
  // 0. An amplitude below 1 counts as 1, whose shift is a quarter period.
  const float shift = amplitude >= 1 ? period / (2 * kPi) * std::asin(1 / amplitude) : period / 4;
  return std::fmax(amplitude, 1.0f) * powerOfTwo(growth * x) * std::sin((x - shift) * 2 * kPi / period);
}

float elastic(Ease ease, float x, float amplitude, float period) {
  // At its far end the wave has only shrunk by 2^-10, so the ends are returned exactly.
  if (x == 0 || x == 1) return x;
  if (period == 0) period = ease == Ease::InOutElastic ? 0.45f : 0.3f;
  if (ease == Ease::InElastic) return -elasticWave(x - 1, 10, amplitude, period);
  if (ease == Ease::OutElastic) return elasticWave(x, -10, amplitude, period) + 1;
  const float v = 2 * x - 1;
  return v < 0 ? -0.5f * elasticWave(v, 10, amplitude, period) : 0.5f * elasticWave(v, -10, amplitude, period) + 1;
}

// The "in" curve of a family; the other two are its mirror images.
float easeIn(Ease family, float x, float overshoot) {
  switch (family) {
    case Ease::InSine:
      return 1 - std::cos(x * kPi / 2);
    case Ease::InCubic:
      return x * x * x;
    case Ease::InQuart:
      return x * x * x * x;
    case Ease::InQuint:
      return x * x * x * x * x;
    case Ease::InExpo:
      return x == 0 ? 0 : powerOfTwo(10 * (x - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - x * x);
    case Ease::InBack:
      return x * x * ((overshoot + 1) * x - overshoot);
    case Ease::InBounce:
      return 1 - bounceOut(1 - x);
    default:
      return x * x;
  }
}

}  // namespace

float evaluateEase(Ease ease, float time, float duration, float overshoot, float period) {
  const float x = time / duration;
  if (ease == Ease::Linear) return x;
  if (ease == Ease::INTERNAL_Zero) return 1;
  if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

  // Each family is three numbers in a row: in, out, in-out.
  const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  // OutCubic has variant 1 and so yields InCubic. This relies on the order of the enum.
  const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (family == Ease::InElastic) return elastic(ease, x, overshoot, period / duration);
  if (variant == 0) return easeIn(family, x, overshoot);
  if (variant == 1) return 1 - easeIn(family, 1 - x, overshoot);
  // Each half is drawn at half height, so the overshoot is raised to keep the dip at a tenth:
  // 1.70158 becomes about 2.595, which dips by 0.2 before halving.
  overshoot *= 1.525f;
  return x < 0.5f ? 0.5f * easeIn(family, 2 * x, overshoot) : 1 - 0.5f * easeIn(family, 2 - 2 * x, overshoot);
}

}  // namespace quarvel
