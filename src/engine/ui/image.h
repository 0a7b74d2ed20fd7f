#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace quarvel {

// A sprite stretched over the rectangle, in nine slices if the sprite has borders; with no sprite, a plain box.
class Image : public Graphic {
 public:
  explicit Image(const Sprite* shown = nullptr, Color tint = {}) : sprite(shown) { color = tint; }

  const Sprite* sprite;
  // Fits the sprite inside the rectangle, centred, in place of stretching it.
  bool preserveAspect = false;
  bool greyscale = false;
  // Scales the nine-slice borders. They also shrink by themselves when the rectangle is too small for them.
  float borderScale = 1;
  // The part that is shown, from the left or from the bottom.
  float fillAmount = 1;
  bool fillsUpwards = false;

  void populate(UiMesh& mesh) const override;

 private:
  const Sprite* texture() const override { return sprite; }
  bool isGreyscale() const override { return greyscale; }
};

}  // namespace quarvel
