#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"

namespace quarvel {
namespace {

constexpr int kPageSize = RenderBackend::kPageSize;
constexpr int kLargestSide = kPageSize - 2;  // Room for the padding.
constexpr size_t kMostPages = 10;

// Repeats the edge pixels once all round, so that filtering never reaches a neighbour.
Bitmap padded(const Bitmap& bitmap) {
  Bitmap result(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < result.height; ++y) {
    const Rgba* row = &bitmap.at(0, std::clamp(y - 1, 0, bitmap.height - 1));
    std::copy_n(row, bitmap.width, &result.at(1, y));
    result.at(0, y) = row[0];
    result.at(result.width - 1, y) = row[bitmap.width - 1];
  }
  return result;
}

// The largest rectangle of opaque pixels, found row by row from the heights of the opaque runs above each pixel.
// Inside the picture it stops a pixel short, since filtering there mixes in the pixels beyond; at the picture's edges
// the padding repeats its pixels.
Rect opaqueRect(const Bitmap& bitmap) {
  std::vector<int> heights(bitmap.width + 1, 0);  // The last one is a sentinel.
  std::vector<int> rising;                        // Columns whose heights rise, as a stack.
  int bestArea = 0;
  Rect best;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) heights[x] = bitmap.at(x, y).a == 255 ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= bitmap.width; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (height * (x - left) > bestArea) {
          bestArea = height * (x - left);
          best = {Vec2(left, y + 1 - height), Vec2(x, y + 1)};
        }
      }
      rising.push_back(x);
    }
  }
  if (best.min.x > 0) best.min.x += 1;
  if (best.min.y > 0) best.min.y += 1;
  if (best.max.x < bitmap.width) best.max.x -= 1;
  if (best.max.y < bitmap.height) best.max.y -= 1;
  return best.empty() ? Rect{} : best;
}

// The filled cells of each row as runs, a run that spans the same columns as one in the row above lengthening that one.
std::vector<Atlas::Cells::Block> blocksOf(const std::vector<uint8_t>& filled, int columns, int rows) {
  std::vector<Atlas::Cells::Block> blocks, open, stillOpen;
  for (int row = 0; row <= rows; ++row) {
    stillOpen.clear();
    for (int column = 0; row < rows && column < columns;) {
      if (!filled[static_cast<size_t>(row) * columns + column]) {
        ++column;
        continue;
      }
      const int left = column;
      while (column < columns && filled[static_cast<size_t>(row) * columns + column]) ++column;
      Atlas::Cells::Block run{left, row, column, row + 1};
      const auto above = std::find_if(open.begin(), open.end(), [&](const Atlas::Cells::Block& block) {
        return block.left == run.left && block.right == run.right;
      });
      if (above != open.end()) {
        run.top = above->top;
        open.erase(above);
      }
      stillOpen.push_back(run);
    }
    for (Atlas::Cells::Block& block : open) block.bottom = row;
    blocks.insert(blocks.end(), open.begin(), open.end());
    std::swap(open, stillOpen);
  }
  return blocks;
}

// Null for a picture too small to be worth cutting, or with no empty cell.
std::shared_ptr<const Atlas::Cells> cellsOf(const Bitmap& bitmap) {
  constexpr int kSize = Atlas::Cells::kSize;
  if (bitmap.width <= kSize && bitmap.height <= kSize) return nullptr;
  const int columns = (bitmap.width + kSize - 1) / kSize, rows = (bitmap.height + kSize - 1) / kSize;
  std::vector<uint8_t> filled(static_cast<size_t>(columns) * rows, 0);
  for (int y = 0; y < bitmap.height; ++y) {
    const int top = std::max(y - 1, 0) / kSize, bottom = std::min(y + 1, bitmap.height - 1) / kSize;
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.at(x, y).a == 0) continue;
      const int left = std::max(x - 1, 0) / kSize, right = std::min(x + 1, bitmap.width - 1) / kSize;
      for (int row = top; row <= bottom; ++row) {
        uint8_t* cells = &filled[static_cast<size_t>(row) * columns];
        cells[left] = cells[right] = 1;
      }
    }
  }
  if (std::all_of(filled.begin(), filled.end(), [](uint8_t cell) { return cell != 0; })) return nullptr;
  auto cells = std::make_shared<Atlas::Cells>();
  cells->columns = columns;
  cells->rows = rows;
  cells->texels = Vec2(bitmap.width, bitmap.height);
  cells->filled = blocksOf(filled, columns, rows);
  double kept = 0;
  for (const auto& [left, top, right, bottom] : cells->filled) {
    kept += (std::min(right * kSize, bitmap.width) - left * kSize) *
            (std::min(bottom * kSize, bitmap.height) - top * kSize);
  }
  cells->empty = static_cast<float>(1 - kept / (static_cast<double>(bitmap.width) * bitmap.height));
  return cells;
}

void makeGrey(Bitmap& bitmap) {
  for (Rgba& pixel : bitmap.pixels) {
    pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
  }
}

}  // namespace

Atlas::Region Atlas::sprite(const Sprite* sprite, bool greyscale) {
  if (!sprite) {
    if (!white_) white_ = pack(Bitmap(2, 2, {255, 255, 255, 255}));
    return *white_;
  }
  const size_t slot = static_cast<size_t>(sprite->index) * 2 + greyscale;
  if (slot >= sprites_.size()) sprites_.resize(slot + 1);
  if (!sprites_[slot]) {
    const float density = std::min(sprite->density, kLargestSide / std::max(sprite->size.x, sprite->size.y));
    const auto pixels = [density](float units) { return std::max(1, static_cast<int>(std::lround(units * density))); };
    Bitmap bitmap = backend_.rasterise(*sprite, pixels(sprite->size.x), pixels(sprite->size.y));
    if (greyscale) makeGrey(bitmap);
    sprites_[slot] = pack(bitmap);
  }
  return *sprites_[slot];
}

const Atlas::Glyph& Atlas::glyph(const GlyphKey& key) {
  const uint64_t id = uint64_t{key.character} | uint64_t{key.pixelSize} << 24 | uint64_t{key.outlinePixels} << 40 |
                      static_cast<uint64_t>(key.script) << 48 | uint64_t{key.bold} << 56;
  const auto [entry, isNew] = glyphs_.try_emplace(id);
  if (isNew) {
    const auto [bitmap, left, top] = Fonts::source().rasterise(key);
    if (!bitmap.pixels.empty()) {
      entry->second = {pack(bitmap), {{left, top - bitmap.height}, {left + bitmap.width, top}}};
    }
  }
  return entry->second;
}

Atlas::Region Atlas::pack(const Bitmap& bitmap) {
  const Bitmap framed = padded(bitmap);
  const Place place = placeFor(framed.width, framed.height);
  backend_.upload(place.page, place.x, place.y, framed);
  const Vec2 corner(place.x + 1, place.y + 1);
  Rect opaque = opaqueRect(bitmap);
  if (!opaque.empty()) opaque = {(corner + opaque.min) / Vec2(kPageSize), (corner + opaque.max) / Vec2(kPageSize)};
  return {place.page,
          {corner / Vec2(kPageSize), (corner + Vec2(bitmap.width, bitmap.height)) / Vec2(kPageSize)},
          opaque,
          cellsOf(bitmap)};
}

// Each picture goes where its lower edge stays highest, and then furthest left, on the first page with room: short
// pictures fill in beside tall ones, where rows of one height would leave the rest of a tall row empty.
Atlas::Place Atlas::placeFor(int width, int height) {
  for (size_t page = 0;; ++page) {
    if (page == skylines_.size()) skylines_.push_back({{0, 0, kPageSize}});
    if (const std::optional<Spot> spot = lowestSpot(skylines_[page], width, height)) {
      raise(skylines_[page], *spot, width, height);
      return {static_cast<int>(page), spot->x, spot->y};
    }
  }
}

std::optional<Atlas::Spot> Atlas::lowestSpot(const Skyline& skyline, int width, int height) {
  std::optional<Spot> best;
  for (size_t first = 0; first < skyline.size() && skyline[first].x + width <= kPageSize; ++first) {
    int top = 0;
    for (size_t ledge = first; ledge < skyline.size() && skyline[ledge].x < skyline[first].x + width; ++ledge) {
      top = std::max(top, skyline[ledge].y);
    }
    if (top + height <= kPageSize && (!best || top < best->y)) best = Spot{first, skyline[first].x, top};
  }
  return best;
}

// Puts the picture's lower edge into the skyline in place of the ledges that it lies over.
void Atlas::raise(Skyline& skyline, const Spot& spot, int width, int height) {
  const int right = spot.x + width;
  auto beyond = skyline.begin() + static_cast<std::ptrdiff_t>(spot.ledge);
  while (beyond != skyline.end() && beyond->x + beyond->width <= right) ++beyond;
  if (beyond != skyline.end() && beyond->x < right) {
    beyond->width -= right - beyond->x;
    beyond->x = right;
  }
  const auto placed = skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(spot.ledge), beyond);
  auto ledge = skyline.insert(placed, Ledge{spot.x, spot.y + height, width});
  if (ledge != skyline.begin() && std::prev(ledge)->y == ledge->y) {
    std::prev(ledge)->width += ledge->width;
    ledge = std::prev(skyline.erase(ledge));
  }
  if (std::next(ledge) != skyline.end() && std::next(ledge)->y == ledge->y) {
    ledge->width += std::next(ledge)->width;
    skyline.erase(std::next(ledge));
  }
}

void Atlas::clear() {
  ++clears_;
  skylines_.clear();
  backend_.releasePages();
  white_.reset();
  sprites_.clear();
  glyphs_.clear();
}

void Atlas::clearIfCrowded() {
  if (skylines_.size() > kMostPages) clear();
}

}  // namespace quarvel
