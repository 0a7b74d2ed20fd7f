#pragma once

#include "engine/render/atlas.h"
#include "engine/ui/graphic.h"

namespace quarvel {

// Writes the draw list, joining whatever can share a draw call.
class Painter {
 public:
  // What the ancestors of the object being drawn add up to.
  struct State {
    Affine transform;  // To the picture's pixels.
    Color tint;
    Rect clip;
  };

  Painter(Atlas& atlas, DrawList& list) : atlas_(atlas), list_(list) {}

  State state;
  // Picture pixels to a canvas unit, for choosing glyph sizes.
  float pixelsPerUnit = 1;

  Atlas& atlas() { return atlas_; }
  // Empty, and valid until the next call.
  UiMesh& scratchMesh();

  void quad(const Rect& box, const Atlas::Region& region, Color color, bool additive = false);
  void mesh(const UiMesh& mesh, const Atlas::Region& region);

 private:
  // For the `vertices` just added.
  void extendBatch(int page, bool additive, int vertices);
  // When the quad of six vertices at `corners` is an opaque upright rectangle, it hides what was drawn before `end`.
  void maybeCover(const DrawList::Vertex* corners, size_t end, const Atlas::Region& region);
  // The upright quad of the whole picture, as the rectangles of its cells that hold anything.
  void addFilledCells(const DrawList::Vertex& topLeft, const DrawList::Vertex& bottomRight, const Atlas::Cells& cells);

  Atlas& atlas_;
  DrawList& list_;
  UiMesh scratch_;
};

Rgba toRgba(const Color& color);

}  // namespace quarvel
