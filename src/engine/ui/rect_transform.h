#pragma once

#include "engine/scene/game_object.h"

namespace quarvel {

// The rectangle of a UI object: see GameObject::rect. Two anchors, as fractions of the parent's rectangle, span a
// box; the rectangle is that box grown by `sizeDelta`, with its pivot `anchoredPosition` away from the same point of
// the box. With both anchors at one point, those two are simply its size and position.
class RectTransform {
 public:
  explicit RectTransform(GameObject& object) : object_(object) {}

  GameObject& object() const { return object_; }

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const { return object_.offset_; }
  RectTransform& setAnchors(Vec2 min, Vec2 max);
  RectTransform& setPivot(Vec2 pivot);
  RectTransform& setSizeDelta(Vec2 sizeDelta);
  RectTransform& setAnchoredPosition(Vec2 position);

  // Pins the rectangle by the same point of itself and of its parent: {0, 1} is top left to top left.
  RectTransform& place(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent but for these margins.
  RectTransform& stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  Vec2 size() const;
  // The true height, whatever the anchors.
  RectTransform& setHeight(float height);
  // In the object's own coordinates, where the pivot is the origin.
  Rect bounds() const;
  // In screen pixels.
  Rect worldBounds() const { return object_.world().bounds(bounds()); }

 private:
  friend class GameObject;

  Rect parentBounds() const;

  GameObject& object_;
  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{100};
};

}  // namespace quarvel
