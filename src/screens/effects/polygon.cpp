/*
 * Builds the polygon's mesh side by side from corner points, each at its own share of the
 * rectangle's half size: one triangle to a side when filled, one quad to a side as a ring.
 */
#include "screens/effects/polygon.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace quarvel::CustomUI {

void UIPolygon::setSides(int sides) {
  if (sides == Sides()) return;
  verticesDistance.assign(std::max(sides, 0), 1);
  filled = 1;
}

// On a length mismatch the error is logged, yet the values that both have in common are still
// applied; further corners keep their radius.
void UIPolygon::SetValue(std::span<const float> values) {
  if (values.size() != verticesDistance.size()) logError("Can't set value, Wrong Length.");
  const size_t common = std::min(values.size(), verticesDistance.size());
  std::ranges::transform(values.first(common), verticesDistance.begin(), clamp01);
}

Vec2 UIPolygon::corner(int index) const {
  const float angle = (static_cast<float>(index) * 360 / static_cast<float>(Sides()) + rotation) * kRadiansPerDegree;
  return Vec2(std::cos(angle), std::sin(angle)) * rect().size() * 0.5f * verticesDistance[index];
}

void UIPolygon::populate(UiMesh& mesh) const {
  // A `filled` of 0.25 puts the inner edge at 0.75 of each corner's own radius.
  const float inner = 1 - filled;
  for (int i = 0; i < Sides(); ++i) {
    const Vec2 from = corner(i);
    // The remainder joins the last corner to the first.
    const Vec2 to = corner((i + 1) % Sides());
    if (filled == 1) {
      for (const Vec2 point : {Vec2(0), from, to}) mesh.push_back({point, color});
    } else {
      addQuad(mesh, {from * inner, color, {0, 0}}, {from, color, {0, 1}}, {to, color, {1, 0}},
              {to * inner, color, {1, 1}});
    }
  }
}

}  // namespace quarvel::CustomUI
