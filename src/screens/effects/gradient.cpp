/*
 * Colours a mesh by mapping each vertex into a unit square turned by the gradient's angle and
 * asking the subclass for the colour at that point. A gradient through many keys first splits the
 * triangles along each inner key's line, so that there are vertices where the colour run bends.
 * The cutting and the colouring work out the gradient's direction separately, from the same angle
 * and bounds, so a change to one has to be matched in the other.
 */
#include "screens/effects/gradient.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace quarvel::Feldry::UI {
namespace {

// Keys this close to an end lie on the mesh's edge already.
constexpr float kEdgeKey = 0.001f;

template <class Key, class Value>
Value evaluateKeys(const std::vector<Key>& keys, Value Key::*value, float time) {
  if (keys.empty()) return Key{}.*value;
  // Finds the first key later than `time`, so the divisor below is always above 0, even when two
  // keys share a time. Between keys at 0 and 0.5, time 0.25 gives a share of 0.5. Before the first
  // key and after the last, the end values hold.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().*value;
  if (next == keys.end()) return keys.back().*value;
  const Key& previous = *(next - 1);
  return blend(previous.*value, (*next).*value, (time - previous.time) / (next->time - previous.time));
}

// Vertex colours have eight bits to a channel.
Color quantised(const Color& color) {
  const auto channel = [](float value) { return std::nearbyint(clamp01(value) * 255) / 255; };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Line {
  Vec2 origin;
  Vec2 direction;

  // Where the line meets the edge, from 0 at `from` to 1 at `to`; -1 when they are parallel.
  float crossing(const UiVertex& from, const UiVertex& to) const {
    const float denominator = cross(to.position - from.position, direction);
    // Solves from + t * (to - from) = a point on the line; the cross product with `direction`
    // removes the line's own unknown. For an edge from (0,0) to (10,0) and an upright line through
    // (4,0), it is 4 / 10 = 0.4.
    return denominator == 0 ? -1 : cross(origin - from.position, direction) / denominator;
  }

  bool crosses(const UiVertex& from, const UiVertex& to) const {
    const float along = crossing(from, to);
    // The start is left out and the end counts, so a line through a shared corner is counted on
    // one of the two edges, not on both. This also rejects the -1 of parallel edges.
    return along > 0 && along <= 1;
  }

  UiVertex cut(const UiVertex& from, const UiVertex& to) const {
    const float along = clamp01(crossing(from, to));
    return {blend(from.position, to.position, along), blend(from.color, to.color, along), blend(from.uv, to.uv, along)};
  }
};

// A line that crosses the triangle splits it into a tip and a four-sided rest, which becomes two
// triangles; the winding of a, b, c is kept. If the line only touches b, AB still counts as
// crossed, and the clamped cut on CA then yields the whole triangle plus two without area.
void cutTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Line& line, UiMesh& out) {
  const bool crossesAB = line.crosses(a, b);
  const bool crossesBC = line.crosses(b, c);
  const UiVertex ab = line.cut(a, b);
  const UiVertex bc = line.cut(b, c);
  const UiVertex ca = line.cut(c, a);
  if (crossesAB && crossesBC) {
    out.insert(out.end(), {a, ab, c, ab, bc, c, ab, b, bc});
  } else if (crossesAB) {
    out.insert(out.end(), {c, ca, b, ca, ab, b, ca, a, ab});
  } else if (crossesBC) {
    out.insert(out.end(), {b, bc, a, bc, ca, a, bc, c, ca});
  } else {
    out.insert(out.end(), {a, b, c});
  }
}

std::vector<float> innerKeyTimes(const KeyedGradient& gradient) {
  std::vector<float> times;
  const auto note = [&times](float time) {
    // A time shared by a colour key and an alpha key is kept once, so the mesh is not cut twice
    // along one line.
    if (time >= kEdgeKey && time <= 1 - kEdgeKey && std::ranges::find(times, time) == times.end()) {
      times.push_back(time);
    }
  };
  for (const auto& key : gradient.alphaKeys) note(key.time);
  for (const auto& key : gradient.colorKeys) note(key.time);
  return times;
}

}  // namespace

Color KeyedGradient::evaluate(float time) const {
  return evaluateKeys(colorKeys, &ColorKey::color, time).withAlpha(evaluateKeys(alphaKeys, &AlphaKey::alpha, time));
}

// fmod keeps the sign, so a negative angle is lifted by a turn: -450 becomes -90 and then 270.
void UIGradient::Angle(float degrees) { angle = std::fmod(degrees, 360.0f) + (degrees < 0 ? 360.0f : 0.0f); }

void UIGradient::modify(UiMesh& mesh) const {
  const Rect bounds = object().rect().bounds();
  if (bounds.empty()) return;

  // A turned square is wider than 1; the scale brings it back within the unit square.
  const float withinQuarter = std::fmod(angle, 90.0f) * kRadiansPerDegree;
  // At 45 degrees the sum is about 1.414 and the scale 0.707; at a multiple of 90 degrees the
  // scale is 1.
  const Affine turn = Affine::of(Vec2(0.5f), Vec2(1 / (std::sin(withinQuarter) + std::cos(withinQuarter))), angle);
  for (UiVertex& vertex : mesh) {
    const Vec2 point = turn.point((vertex.position - bounds.center()) / bounds.size());
    const Color shade = colorAt({clamp01(point.x), clamp01(point.y)});
    const Color full = BlendMode == UIGradientBlendMode::Multiply ? vertex.color * shade : shade;
    vertex.color = quantised(blend(vertex.color, full, intensity));
  }
}

Color UIGradient2::colorAt(Vec2 point) const {
  return GradientType == UIGradientType::Linear ? blend(LinearColor2, LinearColor1, point.y) : Color::black();
}

Color UIGradient4::colorAt(Vec2 point) const {
  if (GradientType == UIGradientType::ComplexLinear) return LinearGradient.evaluate(point.y);
  if (GradientType != UIGradientType::Corner) return Color::black();
  return blend(blend(CornerColorLowerLeft, CornerColorLowerRight, point.x),
               blend(CornerColorUpperLeft, CornerColorUpperRight, point.x), point.y);
}

void UIGradient4::modify(UiMesh& mesh) const {
  // The cut comes first, because the new vertices get their gradient colour in the base class's
  // pass.
  if (GradientType == UIGradientType::ComplexLinear) cutAtKeys(mesh);
  UIGradient::modify(mesh);
}

void UIGradient4::cutAtKeys(UiMesh& mesh) const {
  const Rect bounds = object().rect().bounds();
  if (bounds.empty()) return;

  const float radians = Angle() * kRadiansPerDegree;
  const Vec2 along = Vec2(std::sin(radians), std::cos(radians)) / bounds.size();
  // From the centre to the line through the corner where the gradient ends.
  const Vec2 reach = along * glm::dot(bounds.size() * 0.5f, glm::abs(along)) / glm::dot(along, along);

  // At angle 0 on a 200 by 100 rectangle, `along` is (0, 0.01) and `reach` is (0, 50), so a key at
  // 0.25 cuts 25 below the centre. Each pass cuts the triangles that the pass before it left.
  for (const float time : innerKeyTimes(LinearGradient)) {
    const Line line{bounds.center() + blend(-reach, reach, time), {-along.y, along.x}};
    UiMesh cut;
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) cutTriangle(mesh[i], mesh[i + 1], mesh[i + 2], line, cut);
    mesh = std::move(cut);
  }
}

}  // namespace quarvel::Feldry::UI
