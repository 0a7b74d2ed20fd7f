#pragma once

#include "engine/math.h"

namespace quarvel {
class RectTransform;
}

namespace quarvel::kit {

// Where a widget goes in its parent. The functions below make one from distances measured inwards from the parent's
// edges, so it keeps to those edges when the parent is resized. The pivot is the centre unless changed.
struct Place {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 position{0};
  Vec2 size{0};
  Vec2 pivot{0.5f};

  // The same rectangle, scaled and sized about another point: {0, 0} is its bottom left, {1, 1} its top right.
  Place pivotedAt(Vec2 newPivot) const;
  void applyTo(RectTransform& rect) const;
};

Place topLeft(float left, float top, float width, float height);
Place topRight(float right, float top, float width, float height);
Place bottomLeft(float left, float bottom, float width, float height);
Place bottomRight(float right, float bottom, float width, float height);

// Centred on one edge.
Place top(float top, float width, float height, float shiftRight = 0);
Place bottom(float bottom, float width, float height, float shiftRight = 0);
Place left(float left, float width, float height);
Place right(float right, float width, float height);

// Centred in the parent.
Place centred(float width, float height, float shiftRight = 0, float shiftUp = 0);

// The parent's whole width but for a margin at each side.
Place acrossTop(float top, float height, float margin = 0);
Place acrossBottom(float bottom, float height, float margin = 0);

// The whole parent but for margins.
Place fill(float margin = 0);
Place fill(float left, float top, float right, float bottom);

// One cell of the parent divided evenly, counted row by row from the top left, with `gap` between cells.
Place cell(int index, int columns, int rows = 1, float gap = 0);

}  // namespace quarvel::kit
