#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/tinted.h"

namespace quarvel {

// Draws a sprite in the world, seen through the camera, while it is live. Live renderers are kept in bands by height,
// so a frame only looks at those near the view and at those that have moved.
class SpriteRenderer : public Tinted {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr, int order = 0);

  const Sprite* sprite() const { return sprite_; }
  // Null draws nothing.
  void setSprite(const Sprite* sprite);
  // The box around the drawn sprite, in world units.
  Rect bounds() const;

  // Higher is in front; among equals, the one made later. Canvases sort on the same scale, from Canvas::kUiOrder.
  int sortingOrder;
  bool flipX = false;
  bool flipY = false;
  // Adds its light to what is behind it.
  bool additive = false;
  bool greyscale = false;

  // Fills `found` with the live renderers that reach into `view`, back to front.
  static void collect(const Rect& view, std::vector<const SpriteRenderer*>& found);
  // From the sprite's own coordinates to the world, flips included.
  Affine placement() const;

 private:
  using Band = std::vector<SpriteRenderer*>;

  void onEnable() override;
  void onDisable() override;
  void onWorldChanged() override;
  void moveTo(Band* band);

  const Sprite* sprite_;
  Band* band_ = nullptr;
  uint32_t slot_ = 0;
  uint64_t serial_;
};

}  // namespace quarvel
