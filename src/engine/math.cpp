/*
 * Builds, bounds and inverts affine maps, working from the axis images alone once the angle is
 * folded into them.
 */
#include "engine/math.h"

#include <cmath>

namespace quarvel {

Affine Affine::of(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * kRadiansPerDegree);
  const float sin = std::sin(degrees * kRadiansPerDegree);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::bounds(const Rect& rect) const {
  const Vec2 half = rect.size() * 0.5f;
  // Absolute values find the farthest corner whatever the signs: half sizes (2, 1) turned by 90
  // degrees reach about (1, 2).
  const Vec2 reach(std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y));
  const Vec2 center = point(rect.center());
  return {center - reach, center + reach};
}

Affine Affine::inverse() const {
  Affine result;
  if (const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y; determinant != 0) {
    result.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
    result.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
  } else {
    const auto reciprocal = [](Vec2 axis) {
      const float square = axis.x * axis.x + axis.y * axis.y;
      return square > 0 ? axis / square : Vec2(0);
    };
    // These become the rows of the inverse: unrotated scale (2, 0) gives x = (0.5, 0) and y = (0,
    // 0).
    const Vec2 x = reciprocal(xAxis), y = reciprocal(yAxis);
    result.xAxis = {x.x, y.x};
    result.yAxis = {x.y, y.y};
  }
  // Comes last, since `vector` reads the axes just set.
  result.origin = -result.vector(origin);
  return result;
}

}  // namespace quarvel
