#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/backend.h"

namespace quarvel {

// The pixels that drawing the list's triangles within `area` writes, each layer counted: a triangle's share of its
// bounds, times the part of them that its clip and the area leave. Exact for upright rectangles.
double filledPixels(const DrawList& list, const Rect& area);
// Appends the batch's triangles that reach into `area` to `out`, and gives the pixels that they fill there.
double trianglesWithin(const DrawList& list, const DrawList::Batch& batch, const Rect& area,
                       std::vector<DrawList::Vertex>& out);

// A part of a rectangle to redraw, and the vertices before `from`, which an opaque cover hides all over it.
struct DamagePiece {
  Rect rect;
  int from = 0;
};
// Cuts each rectangle along the covers that take up much of it, so that what lies behind them need not be drawn there.
// The pieces of a rectangle do not overlap, and together they are the rectangle.
void piecesBehindCovers(const DrawList& list, const std::vector<Rect>& rects, std::vector<DamagePiece>& out);

// What changed between one draw list and the next, as a few rectangles of whole pixels, so that a window can keep its
// last picture and draw only those. A triangle that came, went, or moved in front of or behind another damages its
// bounds; a new picture size, a new background, or a call to `invalidate` damages everything.
class Damage {
 public:
  // Empty when the picture would be the same. There are few rectangles, and they may overlap.
  const std::vector<Rect>& update(const DrawList& list, Vec2 pictureSize);
  // For instance when the pictures that the triangles sample have changed under them.
  void invalidate() { whole_ = true; }

 private:
  struct Triangle {
    uint64_t key;  // Of the corners and everything in the batch that changes how they are drawn.
    Rect bounds;   // In pixels, clipped.
  };

  void collect(const DrawList& list);
  void compare();
  void mark(const Rect& bounds);
  void gather();
  void merge();

  std::vector<Triangle> last_, next_;
  Vec2 size_{0};
  Rgba background_{};
  bool whole_ = true;
  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> tiles_;  // Damaged ones are 1, row by row.
  std::vector<Rect> rects_;
  std::vector<std::pair<uint64_t, int>> lastOrder_, nextOrder_;
  std::vector<int> matches_;
};

}  // namespace quarvel
