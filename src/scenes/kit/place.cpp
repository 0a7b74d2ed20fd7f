/*
 * Turns distances from a parent's edges into anchors, position, size and pivot. Fixed-size places
 * start with anchor and pivot at the same point, so a distance is a plain offset, and then get a
 * central pivot. Upward is positive, so distances from the top and right are negated. Only applyTo
 * touches the scene.
 */
#include "scenes/kit/place.h"

#include "engine/ui/rect_transform.h"

namespace quarvel::kit {
namespace {

// Pins the same point of the widget and of its parent, `offset` apart.
Place pinned(Vec2 anchor, Vec2 offset, Vec2 size) {
  return Place{anchor, anchor, offset, size, anchor}.pivotedAt(Vec2(0.5f));
}

}  // namespace

// The position moves by the same share of the size as the pivot, so the rectangle stays put:
// topLeft(10, 20, 100, 50) goes from (10, -20) to (60, -45).
Place Place::pivotedAt(Vec2 newPivot) const {
  return {anchorMin, anchorMax, position + (newPivot - pivot) * size, size, newPivot};
}

void Place::applyTo(RectTransform& rect) const {
  rect.setAnchors(anchorMin, anchorMax).setPivot(pivot).setSizeDelta(size).setAnchoredPosition(position);
}

Place topLeft(float left, float top, float width, float height) {
  return pinned({0, 1}, {left, -top}, {width, height});
}

Place topRight(float right, float top, float width, float height) {
  return pinned({1, 1}, {-right, -top}, {width, height});
}

Place bottomLeft(float left, float bottom, float width, float height) {
  return pinned({0, 0}, {left, bottom}, {width, height});
}

Place bottomRight(float right, float bottom, float width, float height) {
  return pinned({1, 0}, {-right, bottom}, {width, height});
}

Place top(float top, float width, float height, float shiftRight) {
  return pinned({0.5f, 1}, {shiftRight, -top}, {width, height});
}

Place bottom(float bottom, float width, float height, float shiftRight) {
  return pinned({0.5f, 0}, {shiftRight, bottom}, {width, height});
}

Place left(float left, float width, float height) { return pinned({0, 0.5f}, {left, 0}, {width, height}); }

Place right(float right, float width, float height) { return pinned({1, 0.5f}, {-right, 0}, {width, height}); }

Place centred(float width, float height, float shiftRight, float shiftUp) {
  return pinned(Vec2(0.5f), {shiftRight, shiftUp}, {width, height});
}

Place acrossTop(float top, float height, float margin) {
  return {{0, 1}, {1, 1}, {0, -top - height / 2}, {-2 * margin, height}};
}

Place acrossBottom(float bottom, float height, float margin) {
  return {{0, 0}, {1, 0}, {0, bottom + height / 2}, {-2 * margin, height}};
}

Place fill(float margin) { return fill(margin, margin, margin, margin); }

// With stretched anchors the size is a difference from the parent's: fill(10, 20, 30, 40) gives
// size (-40, -60) and position (-10, 10).
Place fill(float left, float top, float right, float bottom) {
  return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}

// With three columns and gap 12, each cell is 8 narrower than a third, and the first shifts 4 left
// to touch the parent's edge. Neither count may be zero.
Place cell(int index, int columns, int rows, float gap) {
  const Vec2 grid(columns, rows);
  // Anchors count rows from the bottom, so the row is flipped: index 4 in 3 x 2 gives (1, 0).
  const Vec2 slot(index % columns, rows - 1 - index / columns);
  // Every cell gives up an equal share of the gaps, and the outer cells stay flush with the parent.
  return {slot / grid, (slot + 1.0f) / grid, gap * ((slot + 0.5f) / grid - 0.5f), gap * (1.0f / grid - 1.0f)};
}

}  // namespace quarvel::kit
