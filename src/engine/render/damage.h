#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/cover_bands.h"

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
// bounds, but for what an opaque cover drawn after it hides; a new picture size, a new background, or a call to
// `invalidate` damages everything.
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
    int first;     // Its first vertex in the list.
  };
  // The covers of a list, by bands of rows: a crowded battle damages thousands of triangles a frame.
  struct Covers {
    std::vector<DrawList::Cover> all;
    CoverBands bands;
  };
  // The last triangle marked: its list's covers, where those drawn after it begin among them, and its bounds.
  struct Marked {
    const Covers* covers = nullptr;
    std::ptrdiff_t later = 0;
    Rect bounds;
    bool operator==(const Marked&) const = default;
  };
  // Of the table that pairs the triangles of the two lists.
  struct Slot {
    uint64_t key;
    int index;  // Of a triangle of the last list, or kEmpty.
  };
  static constexpr int kEmpty = -1;

  void collect(const DrawList& list);
  void compare();
  // Damages the triangle's bounds, but for what the covers drawn after it in its own list hide.
  void markUncovered(const Triangle& triangle, const Covers& covers);
  // Damages what the covers, given by their indices, leave of the rectangle, after cutting out at most `cuts` of them.
  void markOutside(const Rect& rect, const DrawList::Cover* covers, const int* from, const int* to, int cuts);
  void mark(const Rect& bounds);
  void gather();
  // The damaged tiles, each `tile` pixels a side, `columns` to a row, as rectangles.
  void gatherRuns(int tile, int columns, int rows);
  void merge();

  std::vector<Triangle> last_, next_;
  Covers lastCovers_, nextCovers_;
  std::vector<int> over_;  // The covers over a triangle.
  Marked marked_;
  Vec2 size_{0};
  Rgba background_{};
  bool whole_ = true;
  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> tiles_;  // Damaged ones are 1, row by row.
  std::vector<Rect> rects_, open_, stillOpen_;
  std::vector<Slot> slots_;
  std::vector<int> matches_;
};

}  // namespace quarvel
