#include "engine/render/painter.h"

namespace quarvel {

Rgba toRgba(const Color& color) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every channel drawn.
  const auto byte = [](float channel) { return static_cast<uint8_t>(clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

UiMesh& Painter::scratchMesh() {
  scratch_.clear();
  return scratch_;
}

void Painter::extendBatch(int page, bool additive, int vertices) {
  auto& batches = list_.batches;
  if (batches.empty() || batches.back().page != page || batches.back().additive != additive ||
      batches.back().clip != state.clip) {
    batches.push_back({page, additive, state.clip, static_cast<int>(list_.vertices.size()), 0});
  }
  batches.back().count += vertices;
}

void Painter::quad(const Rect& box, const Atlas::Region& region, Color color, bool additive) {
  const Rgba rgba = toRgba(color.withAlpha(clamp01(color.a)) * state.tint);
  if (rgba.a == 0) return;
  const Affine& to = state.transform;
  const Rect& uv = region.uv;
  const DrawList::Vertex topLeft{to.point({box.min.x, box.max.y}), rgba, uv.min};
  const DrawList::Vertex topRight{to.point(box.max), rgba, {uv.max.x, uv.min.y}};
  const DrawList::Vertex bottomRight{to.point({box.max.x, box.min.y}), rgba, uv.max};
  const DrawList::Vertex bottomLeft{to.point(box.min), rgba, {uv.min.x, uv.max.y}};
  extendBatch(region.page, additive, 6);
  list_.vertices.insert(list_.vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void Painter::mesh(const UiMesh& mesh, const Atlas::Region& region) {
  extendBatch(region.page, false, static_cast<int>(mesh.size()));
  for (const UiVertex& vertex : mesh) {
    list_.vertices.push_back({state.transform.point(vertex.position),
                              toRgba(vertex.color.withAlpha(clamp01(vertex.color.a)) * state.tint),
                              region.uv.min + region.uv.size() * Vec2(vertex.uv.x, 1 - vertex.uv.y)});
  }
}

}  // namespace quarvel
