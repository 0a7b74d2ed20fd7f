#pragma once

#include <glm/common.hpp>
#include <vector>

#include "engine/math.h"
#include "engine/render/bitmap.h"

namespace quarvel {

class Sprite;

// One frame, ready for a graphics card. Positions are pixels of the picture from its top left.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 uv;
  };
  // A run of triangles that one draw call can take.
  struct Batch {
    int page;
    bool additive;
    Rect clip;
    int first;
    int count;

    // The whole pixels that the clip lets through: those whose centres lie within it. A window that is not the
    // device's size puts the clip's edges between pixels.
    Rect scissor() const { return {glm::round(clip.min), glm::round(clip.max)}; }
  };

  // An opaque rectangle of whole pixels, which hides whatever lies wholly within it among the vertices before `end`.
  struct Cover {
    Rect rect;
    int end;
  };

  Rgba background;
  std::vector<Vertex> vertices;  // Three to a triangle.
  std::vector<Batch> batches;
  std::vector<Cover> covers;  // In the order of `end`.
};

// Where the atlas pages are kept and draw lists end up: the window, or the driver's picture in memory.
class RenderBackend {
 public:
  static constexpr int kPageSize = 2048;

  virtual ~RenderBackend() = default;

  virtual Bitmap rasterise(const Sprite& sprite, int width, int height) = 0;
  // Pages are numbered from 0 and come into being when first written to.
  virtual void upload(int page, int x, int y, const Bitmap& bitmap) = 0;
  // The atlas was emptied and uses no page any more: each may be let go until it is written to again.
  virtual void releasePages() {}
  virtual void draw(const DrawList& list) = 0;
};

}  // namespace quarvel
