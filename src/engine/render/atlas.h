#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/backend.h"
#include "engine/text/fonts.h"

namespace quarvel {

// Packs sprites and glyphs into shared pages as they are first drawn, so that a whole frame takes few draw calls.
// It is only a cache: when it has grown too large it is emptied, and fills again with what is still in use.
class Atlas {
 public:
  // The picture in a grid of square cells, so that drawing can leave out the empty ones. The last cells of a row or a
  // column are cut short at the picture's edge.
  struct Cells {
    static constexpr int kSize = 16;  // Texels.
    // Of cells, from the top left: [left, right) and [top, bottom).
    struct Block {
      int left, top, right, bottom;
    };
    int columns = 0, rows = 0;
    Vec2 texels;  // The picture's size.
    // The cells in which a texel, or one beside it, is not wholly transparent, since filtering reaches that far: runs
    // in a row, and alike runs in the rows below joined to them.
    std::vector<Block> filled;
    float empty = 0;  // The part of the picture that the blocks leave out.
  };
  struct Region {
    int page = 0;
    Rect uv;      // `min` is the picture's top left corner.
    Rect opaque;  // Within `uv`: where even filtered samples are wholly opaque. Often empty.
    // Null when no cell is empty.
    std::shared_ptr<const Cells> cells;
  };
  struct Glyph {
    Region region;
    Rect box;  // In pixels from the pen, y up; empty for a blank.
  };

  explicit Atlas(RenderBackend& backend) : backend_(backend) {}

  // Null is plain white.
  Region sprite(const Sprite* sprite, bool greyscale);
  const Glyph& glyph(const GlyphKey& key);

  // Only between frames.
  void clear();
  void clearIfCrowded();
  // How often it was emptied: regions given out before that may since show other pictures.
  int clears() const { return clears_; }

 private:
  // Where a picture goes: its top left corner on a page, from the page's top left.
  struct Place {
    int page, x, y;
  };
  // A stretch of a page's width and how far down it is taken, from the top.
  struct Ledge {
    int x, y, width;
  };
  // The ledges of a page from left to right, across its whole width.
  using Skyline = std::vector<Ledge>;
  // A place on a skyline: the ledge where a picture's left edge would be, and the top that it would have.
  struct Spot {
    size_t ledge;
    int x, y;
  };

  Region pack(const Bitmap& bitmap);
  Place placeFor(int width, int height);
  static std::optional<Spot> lowestSpot(const Skyline& skyline, int width, int height);
  static void raise(Skyline& skyline, const Spot& spot, int width, int height);

  RenderBackend& backend_;
  std::vector<Skyline> skylines_;  // One to a page.
  std::optional<Region> white_;
  std::vector<std::optional<Region>> sprites_;  // Two to a sprite: in colour and in grey.
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int clears_ = 0;
};

}  // namespace quarvel
