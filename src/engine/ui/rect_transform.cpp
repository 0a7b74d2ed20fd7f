/*
 * The basic setters store what they are given, mark the object moved and return the rectangle, so
 * calls chain. place and stretch are built from them. Sizes are computed when asked: size needs
 * the parent's bounds, which need the parent's size, and so on upwards until both anchors meet in
 * a point or no parent has a rectangle.
 */
#include "engine/ui/rect_transform.h"

namespace quarvel {

RectTransform& RectTransform::setAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  object_.markMoved();
  return *this;
}

RectTransform& RectTransform::setPivot(Vec2 pivot) {
  pivot_ = pivot;
  object_.markMoved();
  return *this;
}

RectTransform& RectTransform::setSizeDelta(Vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  object_.markMoved();
  return *this;
}

RectTransform& RectTransform::setAnchoredPosition(Vec2 position) {
  object_.offset_ = position;
  object_.markMoved();
  return *this;
}

RectTransform& RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
  return setAnchors(anchor, anchor).setPivot(anchor).setAnchoredPosition(position).setSizeDelta(size);
}

RectTransform& RectTransform::stretch(float left, float top, float right, float bottom) {
  const Vec2 margins(left + right, top + bottom);
  // Uses the current pivot, so set that first. With margins of 10 left and 30 right, pivot 0.5 and
  // a parent 100 wide, the size delta is -40 and the position 10 - 20 = -10: the rectangle spans
  // 10 to 70.
  return setAnchors(Vec2(0), Vec2(1)).setSizeDelta(-margins).setAnchoredPosition(Vec2(left, bottom) - margins * pivot_);
}

Vec2 RectTransform::size() const {
  if (anchorMin_ == anchorMax_) return sizeDelta_;
  return parentBounds().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

RectTransform& RectTransform::setHeight(float height) {
  return setSizeDelta({sizeDelta_.x, height - parentBounds().height() * (anchorMax_.y - anchorMin_.y)});
}

Rect RectTransform::bounds() const {
  const Vec2 extent = size();
  return {-pivot_ * extent, (1.0f - pivot_) * extent};
}

Rect RectTransform::parentBounds() const {
  const GameObject* parent = object_.parent();
  return parent && parent->rectIfAny() ? parent->rectIfAny()->bounds() : Rect{};
}

}  // namespace quarvel
