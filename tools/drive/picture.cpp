/*
 * Renders draw lists on the CPU into bitmaps. `upload` only queues patches, and both draw paths
 * first copy the queue into the atlas pages, because sampling reads those pages. `draw` replaces
 * the stored picture with a fresh one in the background colour, while `drawPieces` repaints
 * rectangles of a bitmap that the caller keeps. Both end in `drawTriangle`, which tests pixel
 * centres in whole-number steps, filters the atlas and blends.
 */
#include "drive/picture.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include "engine/screen.h"
#include "engine/sdl/media.h"

namespace quarvel {
namespace {

using Channels = glm::vec4;  // From 0 to 255.

// Corners snap to this many steps a pixel, so that triangles which share an edge cover each pixel exactly once.
constexpr int64_t kSteps = 256;
// Keeps the whole-number maths in range: below 1e6 pixels a coordinate stays under 2.56e8 steps,
// and the result of `side` under 5.3e17, which fits 64 bits.
constexpr float kFarthest = 1e6f;

struct Point {
  int64_t x, y;
};

Channels channels(Rgba pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

Channels sample(const Bitmap& page, Vec2 uv) {
  // Texel centres lie at halves, so a position of 10.5 texels becomes 10 with a part of 0, which
  // is texel 10 unmixed.
  const Vec2 at = uv * Vec2(RenderBackend::kPageSize) - 0.5f;
  const int x = std::clamp(static_cast<int>(at.x), 0, page.width - 2);
  const int y = std::clamp(static_cast<int>(at.y), 0, page.height - 2);
  const Vec2 part = at - Vec2(x, y);
  const auto row = [&](int r) { return glm::mix(channels(page.at(x, r)), channels(page.at(x + 1, r)), part.x); };
  return glm::mix(row(y), row(y + 1), part.y);
}

// Twice the signed area of a, b, p: positive when they turn clockwise on a screen whose y grows
// downwards.
int64_t side(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// A point exactly on an edge belongs to only one of the two triangles beside it.
bool isInside(int64_t distance, Point a, Point b) {
  // Triangles wound alike walk a shared edge in opposite directions, and only one direction
  // passes: upwards, or rightwards when level.
  return distance > 0 || (distance == 0 && (b.y < a.y || (b.y == a.y && b.x > a.x)));
}

}  // namespace

Bitmap PictureBackend::takePicture() {
  renderer_.render(Screen::deviceSize());
  // The bitmap moves out, so `picture()` holds nothing useful until the next `draw`.
  return std::move(picture_);
}

void PictureBackend::buildDrawList() { renderer_.build(Screen::deviceSize()); }

Bitmap PictureBackend::rasterise(const Sprite& sprite, int width, int height) {
  return rasteriseSvg(sprite, width, height);
}

void PictureBackend::upload(int page, int x, int y, const Bitmap& bitmap) {
  if (page == 0 && x == 0 && y == 0) patches_.clear();  // The atlas has started afresh.
  patches_.push_back({page, x, y, bitmap});
}

void PictureBackend::applyPatches() {
  // The exchange empties the queue, so a patch is applied once, and a later upload wins where two
  // overlap.
  for (const auto& [page, x, y, bitmap] : std::exchange(patches_, {})) {
    if (page >= std::ssize(pages_)) pages_.resize(page + 1);
    Bitmap& target = pages_[page];
    target.width = kPageSize;
    target.height = std::max(target.height, y + bitmap.height);
    target.pixels.reserve(size_t{kPageSize} * kPageSize);
    // The width is fixed, so growing adds rows at the bottom and leaves the earlier ones in place.
    target.pixels.resize(size_t{kPageSize} * target.height);
    for (int row = 0; row < bitmap.height; ++row) std::copy_n(&bitmap.at(0, row), bitmap.width, &target.at(x, y + row));
  }
}

void PictureBackend::draw(const DrawList& list) {
  applyPatches();
  picture_ = Bitmap(Screen::kDeviceWidth, Screen::kDeviceHeight,
                    {list.background.r, list.background.g, list.background.b, 255});
  for (const DrawList::Batch& batch : list.batches) {
    for (int i = 0; i < batch.count; i += 3) drawTriangle(&list.vertices[batch.first + i], batch, picture_);
  }
}

void PictureBackend::drawPieces(const DrawList& list, const std::vector<DamagePiece>& pieces, Bitmap& target) {
  applyPatches();
  const Rgba background{list.background.r, list.background.g, list.background.b, 255};
  for (const auto& [rect, from] : pieces) {
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
      std::fill_n(&target.at(static_cast<int>(rect.min.x), y), static_cast<int>(rect.width()), background);
    }
    // A copy, since the clip is narrowed for this piece alone.
    for (DrawList::Batch batch : list.batches) {
      batch.clip = batch.clip.intersection(rect);
      // `from` is a vertex index, and must fall on a triangle's first corner for the steps of
      // three to stay aligned.
      for (int i = std::max(batch.first, from); i < batch.first + batch.count; i += 3) {
        drawTriangle(&list.vertices[i], batch, target);
      }
    }
  }
}

void PictureBackend::drawTriangle(const DrawList::Vertex* corners, const DrawList::Batch& batch, Bitmap& target) {
  DrawList::Vertex v[3] = {corners[0], corners[1], corners[2]};
  Point p[3];
  Rect box{Vec2(kFarthest), Vec2(-kFarthest)};
  for (int i = 0; i < 3; ++i) {
    const Vec2 position = v[i].position;
    // Written as a negation so that NaN, which fails every comparison, is turned away too.
    if (!(std::abs(position.x) + std::abs(position.y) < kFarthest)) return;
    p[i] = {std::llround(position.x * kSteps), std::llround(position.y * kSteps)};
    box = {glm::min(box.min, glm::floor(position)), glm::max(box.max, glm::ceil(position))};
  }
  // `isInside` expects a positive winding. The vertices swap along with the points, so that
  // colours and texture positions stay with their corners.
  if (side(p[0], p[1], p[2]) < 0) {
    std::swap(p[1], p[2]);
    std::swap(v[1], v[2]);
  }
  const auto area = static_cast<float>(side(p[0], p[1], p[2]));
  box = box.intersection(batch.scissor());
  if (area == 0 || box.empty()) return;

  for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
    for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
      const Point centre{x * kSteps + kSteps / 2, y * kSteps + kSteps / 2};
      // Each value belongs to the corner opposite its edge, and the three add up to the area, so
      // dividing by it gives weights that sum to 1.
      const int64_t a = side(p[1], p[2], centre), b = side(p[2], p[0], centre), c = side(p[0], p[1], centre);
      if (!isInside(a, p[1], p[2]) || !isInside(b, p[2], p[0]) || !isInside(c, p[0], p[1])) continue;

      const Vec3 w = Vec3(a, b, c) / area;
      const Channels texel = sample(pages_[batch.page], v[0].uv * w.x + v[1].uv * w.y + v[2].uv * w.z);
      if (texel.a <= 0) continue;
      const Channels source =
          texel * (channels(v[0].color) * w.x + channels(v[1].color) * w.y + channels(v[2].color) * w.z) / 255.0f;
      const float alpha = source.a / 255;
      Rgba& pixel = target.at(x, y);
      // The cast below truncates, hence the added half. With alpha 0.5, 200 over 100 gives 150, or
      // 200 when additive, where the sum can pass 255 and needs the clamp.
      const Channels result =
          glm::clamp(source * alpha + channels(pixel) * (batch.additive ? 1 : 1 - alpha) + 0.5f, 0.0f, 255.0f);
      pixel = {static_cast<uint8_t>(result.r), static_cast<uint8_t>(result.g), static_cast<uint8_t>(result.b), 255};
    }
  }
}

}  // namespace quarvel
