/*
 * Files live renderers by the height of their centre, so that finding the visible ones takes
 * little searching. Enabling, moving or a new sprite puts a renderer on the unsorted list;
 * `collect` empties that list into the bands, then picks and sorts what the view touches. A null
 * `band_` means that the renderer is not live.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <tuple>
#include <unordered_map>

#include "engine/lasting.h"
#include "engine/scene/game_object.h"

namespace quarvel {
namespace {

constexpr float kBandHeight = 256;
constexpr float kFarthest = 1e9f;

// Renderers point to these vectors, which stay in place when the unordered_map grows.
struct Bands {
  // By the height of a sprite's centre. A sprite taller than a band is in `tall`.
  std::unordered_map<int, std::vector<SpriteRenderer*>> byHeight;
  std::vector<SpriteRenderer*> tall;
  // Moved or changed since the last frame was drawn.
  std::vector<SpriteRenderer*> unsorted;
  uint64_t made = 0;
};

// Rounds down, so -10 is in band -1 and 300 in band 1. Heights too far out, or not a number, share
// one band.
int bandOf(float y) { return std::abs(y) < kFarthest ? static_cast<int>(std::floor(y / kBandHeight)) : INT32_MIN; }

}  // namespace

SpriteRenderer::SpriteRenderer(const Sprite* sprite, int order)
    : sortingOrder(order), sprite_(sprite), serial_(lasting<Bands>().made++) {}

void SpriteRenderer::setSprite(const Sprite* sprite) {
  if (std::exchange(sprite_, sprite) != sprite) onWorldChanged();
}

Affine SpriteRenderer::placement() const {
  Affine placed = object().world();
  if (flipX) placed.xAxis = -placed.xAxis;
  if (flipY) placed.yAxis = -placed.yAxis;
  return placed;
}

Rect SpriteRenderer::bounds() const { return placement().bounds(sprite_ ? sprite_->bounds() : Rect{}); }

void SpriteRenderer::onEnable() { moveTo(&lasting<Bands>().unsorted); }

void SpriteRenderer::onDisable() { moveTo(nullptr); }

void SpriteRenderer::onWorldChanged() {
  if (band_) onEnable();
}

void SpriteRenderer::moveTo(Band* band) {
  if (band == band_) return;
  // The last renderer fills the gap, which needs no search but changes the band's order.
  if (band_) {
    (*band_)[slot_] = band_->back();
    band_->back()->slot_ = slot_;
    band_->pop_back();
  }
  band_ = band;
  if (band) {
    slot_ = static_cast<uint32_t>(band->size());
    band->push_back(this);
  }
}

void SpriteRenderer::collect(const Rect& view, std::vector<const SpriteRenderer*>& found) {
  Bands& bands = lasting<Bands>();
  while (!bands.unsorted.empty()) {
    SpriteRenderer& renderer = *bands.unsorted.back();
    // This reads the world transform, without which the object would not report its next move.
    const Rect box = renderer.bounds();
    renderer.moveTo(box.height() > kBandHeight ? &bands.tall : &bands.byHeight[bandOf(box.center().y)]);
  }

  found.clear();
  const auto take = [&](const Band& band) {
    for (const SpriteRenderer* renderer : band) {
      if (renderer->sprite_ && renderer->color.a > 0 && renderer->bounds().overlaps(view)) found.push_back(renderer);
    }
  };
  take(bands.tall);
  // The margin covers a sprite's half height, and a flip since it was sorted.
  const float margin = kBandHeight * 1.5f;
  if (std::abs(view.min.y) + view.height() + margin < kFarthest) {
    // The margin of 384 is 128 for half a sprite plus 256 for a flip about a pivot on its edge; a
    // view from 0 to 1000 takes bands -2 to 5.
    for (int band = bandOf(view.min.y - margin); band <= bandOf(view.max.y + margin); ++band) {
      if (const auto match = bands.byHeight.find(band); match != bands.byHeight.end()) take(match->second);
    }
  }
  std::sort(found.begin(), found.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
    return std::tie(a->sortingOrder, a->serial_) < std::tie(b->sortingOrder, b->serial_);
  });
}

}  // namespace quarvel
