#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace quarvel {

// Scrolls `content` up and down inside its own object's rectangle, by dragging and with inertia. The object also needs
// a ClipMask and a hit target; the content is a child pinned by its top edge to the top.
class ScrollView : public PointerHandler {
 public:
  RectTransform* content = nullptr;

  // How far the content has moved up, in canvas units: from 0 to `range`.
  float offset() const { return content->anchoredPosition().y; }
  float range() const;
  // Also stops the glide.
  void scrollTo(float offset);

  bool takesPresses() const override { return false; }
  bool takesDrags() const override { return true; }
  void onDrag(Vec2 position, Vec2 delta) override;
  void onDragEnd() override { dragging_ = false; }

 private:
  void update() override;
  void onDisable() override;
  void setOffset(float offset);

  float velocity_ = 0;
  bool dragging_ = false;
};

}  // namespace quarvel
