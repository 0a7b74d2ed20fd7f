#include "engine/render/painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/common.hpp>

namespace quarvel {
namespace {

// A smaller opaque rectangle, such as the stem of a letter, would hide little and cost a test for every triangle.
constexpr float kLeastCover = 64 * 64;
// A quad is cut into the blocks of its picture's filled cells only when each of them leaves out so many pixels: each
// block is two more triangles for every step of drawing, and a crowd of small sprites would cost more than it saved.
constexpr float kPixelsSavedByABlock = 2048;

}  // namespace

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
    batches.push_back({page, additive, state.clip, static_cast<int>(list_.vertices.size()) - vertices, 0});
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
  const DrawList::Vertex whole[] = {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
  const size_t first = list_.vertices.size();
  const Vec2 size = glm::abs(bottomRight.position - topLeft.position);
  // Only upright: a cell's edge that meets the middle of its neighbour's is then drawn exactly, pixel for pixel.
  const bool upright = to.xAxis.y == 0 && to.yAxis.x == 0;
  const bool worthCutting = region.cells && size.x * size.y * region.cells->empty >=
                                                kPixelsSavedByABlock * static_cast<float>(region.cells->filled.size());
  if (upright && worthCutting) {
    addFilledCells(topLeft, bottomRight, *region.cells);
  } else {
    list_.vertices.insert(list_.vertices.end(), std::begin(whole), std::end(whole));
  }
  const auto added = static_cast<int>(list_.vertices.size() - first);
  if (added > 0) extendBatch(region.page, additive, added);
  if (!additive) maybeCover(whole, first, region);
}

// The corners lie on one grid in pixels and in the picture, so that neighbours share their edges exactly and no pixel
// is drawn twice; the grid's outer lines are the quad's own.
void Painter::addFilledCells(const DrawList::Vertex& topLeft, const DrawList::Vertex& bottomRight,
                             const Atlas::Cells& cells) {
  const auto line = [](float from, float to, int index, int count, float texels) {
    if (index == count) return to;
    return from + (to - from) * (static_cast<float>(index * Atlas::Cells::kSize) / texels);
  };
  const Vec2 from = topLeft.position, to = bottomRight.position;
  const Rgba rgba = topLeft.color;
  for (const auto& [left, top, right, bottom] : cells.filled) {
    const Vec2 min(line(from.x, to.x, left, cells.columns, cells.texels.x),
                   line(from.y, to.y, top, cells.rows, cells.texels.y));
    const Vec2 max(line(from.x, to.x, right, cells.columns, cells.texels.x),
                   line(from.y, to.y, bottom, cells.rows, cells.texels.y));
    const Vec2 uvMin(line(topLeft.uv.x, bottomRight.uv.x, left, cells.columns, cells.texels.x),
                     line(topLeft.uv.y, bottomRight.uv.y, top, cells.rows, cells.texels.y));
    const Vec2 uvMax(line(topLeft.uv.x, bottomRight.uv.x, right, cells.columns, cells.texels.x),
                     line(topLeft.uv.y, bottomRight.uv.y, bottom, cells.rows, cells.texels.y));
    const DrawList::Vertex a{min, rgba, uvMin}, b{{max.x, min.y}, rgba, {uvMax.x, uvMin.y}};
    const DrawList::Vertex c{max, rgba, uvMax}, d{{min.x, max.y}, rgba, {uvMin.x, uvMax.y}};
    list_.vertices.insert(list_.vertices.end(), {a, b, c, a, c, d});
  }
}

void Painter::mesh(const UiMesh& mesh, const Atlas::Region& region) {
  const size_t first = list_.vertices.size();
  for (const UiVertex& vertex : mesh) {
    list_.vertices.push_back({state.transform.point(vertex.position),
                              toRgba(vertex.color.withAlpha(clamp01(vertex.color.a)) * state.tint),
                              region.uv.min + region.uv.size() * Vec2(vertex.uv.x, 1 - vertex.uv.y)});
  }
  extendBatch(region.page, false, static_cast<int>(mesh.size()));
  if (mesh.size() % 6 != 0 || region.opaque.empty()) return;
  for (size_t quad = first; quad < list_.vertices.size(); quad += 6) maybeCover(&list_.vertices[quad], quad, region);
}

void Painter::maybeCover(const DrawList::Vertex* corners, size_t end, const Atlas::Region& region) {
  if (region.opaque.empty()) return;
  Rect bounds{corners[0].position, corners[0].position};
  for (int i = 0; i < 6; ++i) {
    if (corners[i].color.a != 255) return;
    bounds = {glm::min(bounds.min, corners[i].position), glm::max(bounds.max, corners[i].position)};
  }
  if (bounds.empty()) return;
  // Upright: two triangles of corners of the bounds, which share a diagonal, and the picture upright on them too.
  int codes[2] = {0, 0};            // A bit for each corner that a triangle uses.
  Vec2 uvAtMin(NAN), uvAtMax(NAN);  // The picture's coordinates on the bounds' sides.
  for (int i = 0; i < 6; ++i) {
    const Vec2 p = corners[i].position, uv = corners[i].uv;
    if ((p.x != bounds.min.x && p.x != bounds.max.x) || (p.y != bounds.min.y && p.y != bounds.max.y)) return;
    codes[i / 3] |= 1 << ((p.x == bounds.max.x ? 1 : 0) + (p.y == bounds.max.y ? 2 : 0));
    for (int axis = 0; axis < 2; ++axis) {
      float& side = p[axis] == bounds.min[axis] ? uvAtMin[axis] : uvAtMax[axis];
      if (std::isnan(side)) side = uv[axis];
      if (side != uv[axis]) return;
    }
  }
  const int shared = codes[0] & codes[1];
  const bool diagonal = shared == 0b1001 || shared == 0b0110;
  if (std::popcount(static_cast<unsigned>(codes[0])) != 3 || std::popcount(static_cast<unsigned>(codes[1])) != 3 ||
      !diagonal) {
    return;
  }
  // The opaque part of the picture, carried over to the pixels.
  Rect opaque;
  for (int axis = 0; axis < 2; ++axis) {
    const float span = uvAtMax[axis] - uvAtMin[axis];
    if (span == 0) return;
    const auto at = [&](float uv) {
      const float part = std::clamp((uv - uvAtMin[axis]) / span, 0.0f, 1.0f);
      return bounds.min[axis] + part * bounds.size()[axis];
    };
    const float a = at(region.opaque.min[axis]), b = at(region.opaque.max[axis]);
    opaque.min[axis] = std::min(a, b);
    opaque.max[axis] = std::max(a, b);
  }
  const Rect clip{glm::ceil(state.clip.min), glm::floor(state.clip.max)};
  const Rect rect = Rect{glm::ceil(opaque.min), glm::floor(opaque.max)}.intersection(clip);
  if (rect.width() * rect.height() >= kLeastCover) list_.covers.push_back({rect, static_cast<int>(end)});
}

}  // namespace quarvel
