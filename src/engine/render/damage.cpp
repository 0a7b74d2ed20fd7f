#include "engine/render/damage.h"

#include <cmath>
#include <glm/common.hpp>

namespace quarvel {
namespace {

Rect boundsOf(const DrawList::Vertex* corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (int i = 1; i < 3; ++i) {
    bounds.min = glm::min(bounds.min, corners[i].position);
    bounds.max = glm::max(bounds.max, corners[i].position);
  }
  return bounds;
}

float areaOf(const DrawList::Vertex* corners) {
  const Vec2 a = corners[1].position - corners[0].position, b = corners[2].position - corners[0].position;
  return std::abs(a.x * b.y - a.y * b.x) / 2;
}

}  // namespace

double filledPixels(const DrawList& list, const Rect& area) {
  double filled = 0;
  for (const DrawList::Batch& batch : list.batches) {
    const Rect within = batch.clip.intersection(area);
    if (within.empty()) continue;
    for (int i = batch.first; i < batch.first + batch.count; i += 3) {
      const DrawList::Vertex* corners = &list.vertices[i];
      const Rect bounds = boundsOf(corners);
      const Rect shown = bounds.intersection(within);
      if (shown.empty()) continue;
      filled += static_cast<double>(areaOf(corners)) * (shown.width() * shown.height()) /
                (bounds.width() * bounds.height());
    }
  }
  return filled;
}

}  // namespace quarvel
