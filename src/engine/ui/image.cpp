/*
 * Builds an image's mesh as a grid of three columns and three rows. Each axis has four cuts, which
 * pair a position with a texture coordinate. A partial fill pulls the cuts beyond its end back to
 * it, and cells left without width or height are skipped, so a sprite without borders gives a
 * single quad.
 */
#include "engine/ui/image.h"

#include <array>

namespace quarvel {
namespace {

// The lines that cut an image into slices along one axis.
struct Cuts {
  std::array<float, 4> position;
  std::array<float, 4> uv;

  // Drops what lies past that fraction of the length.
  void fill(float amount) {
    const float end = blend(position[0], position[3], amount);
    for (size_t i = 1; i < position.size(); ++i) {
      if (position[i] <= end) continue;
      // Cuts at 0, 10, 90 and 100 filled to 0.5 end at 50. The third keeps (50 - 10) / 80 = 0.5 of
      // its slice and moves to 50; the last then keeps 0 and falls together with it.
      const float kept = end > position[i - 1] ? (end - position[i - 1]) / (position[i] - position[i - 1]) : 0;
      uv[i] = blend(uv[i - 1], uv[i], kept);
      position[i] = end;
    }
  }
};

Cuts cut(float min, float max, float nearBorder, float farBorder, float spriteLength, float scale) {
  return {{min, min + nearBorder * scale, max - farBorder * scale, max},
          {0, nearBorder / spriteLength, 1 - farBorder / spriteLength, 1}};
}

Rect fitInside(const Rect& box, Vec2 size) {
  // A 200 x 100 sprite in a 100 x 100 box is scaled by the smaller of 0.5 and 1, which gives 100 x
  // 50.
  const Vec2 half = size * (0.5f * std::min(box.width() / size.x, box.height() / size.y));
  return {box.center() - half, box.center() + half};
}

}  // namespace

void Image::populate(UiMesh& mesh) const {
  Rect box = rect().bounds();
  if (box.empty()) return;
  if (sprite && preserveAspect) box = fitInside(box, sprite->size);

  const Sprite::Borders slice = sprite ? sprite->slice : Sprite::Borders{};
  const Vec2 spriteSize = sprite ? sprite->size : Vec2(1);
  float scale = borderScale;
  // Caps the scale where opposite borders would meet: 30 + 30 in a width of 40 allows 2/3. Both
  // axes share one scale, so corners keep their proportions.
  if (slice.left + slice.right > 0) scale = std::min(scale, box.width() / (slice.left + slice.right));
  if (slice.bottom + slice.top > 0) scale = std::min(scale, box.height() / (slice.bottom + slice.top));
  Cuts x = cut(box.min.x, box.max.x, slice.left, slice.right, spriteSize.x, scale);
  Cuts y = cut(box.min.y, box.max.y, slice.bottom, slice.top, spriteSize.y, scale);
  if (fillAmount < 1) (fillsUpwards ? y : x).fill(clamp01(fillAmount));

  const auto corner = [&](size_t i, size_t j) {
    return UiVertex{{x.position[i], y.position[j]}, color, {x.uv[i], y.uv[j]}};
  };
  for (size_t j = 0; j < 3; ++j) {
    for (size_t i = 0; i < 3; ++i) {
      if (x.position[i + 1] <= x.position[i] || y.position[j + 1] <= y.position[j]) continue;
      addQuad(mesh, corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), corner(i + 1, j));
    }
  }
}

}  // namespace quarvel
