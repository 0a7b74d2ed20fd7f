#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace quarvel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr float clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

// Channels run from 0 to 1. They may leave that range and read back as set; only drawing clamps them.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color rgb(uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.0f, (hex >> 8 & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
  }
  static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
  static constexpr Color white() { return grey(1); }
  static constexpr Color black() { return grey(0); }
  static constexpr Color clear() { return grey(0, 0); }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Linear blends; `t` is not clamped.
constexpr float blend(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 blend(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color blend(const Color& from, const Color& to, float t) {
  return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

// An axis-aligned rectangle from its least to its greatest corner.
struct Rect {
  Vec2 min{0}, max{0};

  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool overlaps(const Rect& o) const { return !intersection(o).empty(); }
  Rect intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

// A 2-D affine map: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

  // Scales, then turns counter-clockwise, then moves.
  static Affine of(Vec2 position, Vec2 scale, float degrees = 0);

  Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 point(Vec2 p) const { return vector(p) + origin; }
  Rect bounds(const Rect& rect) const;
  // Along a collapsed axis (scale 0) the inverse gives 0.
  Affine inverse() const;
  Affine operator*(const Affine& inner) const {
    return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
  }
};

}  // namespace quarvel
