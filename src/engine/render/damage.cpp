#include "engine/render/damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <tuple>

namespace quarvel {
namespace {

// Damage is kept in tiles of this many pixels a side: finer would cost more rectangles, and so draw calls.
constexpr int kTile = 16;
constexpr size_t kMostRects = 12;
// Joining rectangles tries every pair for each join, so more than this many are first gathered from coarser tiles.
constexpr size_t kMostGathered = 48;
// Of the covers over a damaged triangle, this many are cut out, one within another; the rest of it is damaged whole.
constexpr int kMostCoversCut = 4;

Rect boundsOf(const DrawList::Vertex* corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (int i = 1; i < 3; ++i) {
    bounds.min = glm::min(bounds.min, corners[i].position);
    bounds.max = glm::max(bounds.max, corners[i].position);
  }
  return bounds;
}

float areaOf(const DrawList::Vertex* corners) {
  const Vec2 a = corners[1].position - corners[0].position, b = corners[2].position - corners[0].position;
  return std::abs(a.x * b.y - a.y * b.x) / 2;
}

// A triangle's share of the part of its bounds that `within` leaves.
double shareWithin(const DrawList::Vertex* corners, const Rect& within) {
  const Rect bounds = boundsOf(corners);
  const Rect shown = bounds.intersection(within);
  if (shown.empty()) return -1;
  return static_cast<double>(areaOf(corners)) * (shown.width() * shown.height()) / (bounds.width() * bounds.height());
}

uint64_t mixed(uint64_t hash, uint64_t word) {
  hash ^= word + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  return hash * 0xff51afd7ed558ccd;
}

template <class T>
uint64_t hashOf(uint64_t hash, const T& value) {
  static_assert(sizeof(T) % 4 == 0);
  const auto* bytes = reinterpret_cast<const char*>(&value);
  for (size_t at = 0; at + 8 <= sizeof(T); at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + at, 8);
    hash = mixed(hash, word);
  }
  if constexpr (sizeof(T) % 8 != 0) {
    uint32_t word = 0;
    std::memcpy(&word, bytes + sizeof(T) - 4, 4);
    hash = mixed(hash, word);
  }
  return hash;
}

// A smaller part of a rectangle is not cut out: each piece costs a draw call for every batch in it.
constexpr float kLeastPiece = 48 * 48;
constexpr int kMostCuts = 3;  // For each rectangle, one after another.

float areaOf(const Rect& rect) { return rect.empty() ? 0 : rect.width() * rect.height(); }

// What lies around a part of a rectangle within it: the bands above and below, and the sides between them. Some may
// be empty.
std::array<Rect, 4> around(const Rect& rect, const Rect& inside) {
  return {{{rect.min, {rect.max.x, inside.min.y}},
           {{rect.min.x, inside.max.y}, rect.max},
           {{rect.min.x, inside.min.y}, {inside.min.x, inside.max.y}},
           {{inside.max.x, inside.min.y}, {rect.max.x, inside.max.y}}}};
}

void cut(const DrawList& list, const Rect& rect, int cuts, std::vector<DamagePiece>& out) {
  int from = 0;
  const DrawList::Cover* widest = nullptr;
  float widestArea = kLeastPiece;
  for (const DrawList::Cover& cover : list.covers) {
    const Rect shared = cover.rect.intersection(rect);
    if (shared == rect) {
      from = std::max(from, cover.end);
    } else if (cuts > 0 && areaOf(shared) >= widestArea) {
      widest = &cover;
      widestArea = areaOf(shared);
    }
  }
  if (!widest || widest->end <= from) {
    out.push_back({rect, from});
    return;
  }
  // The part within the cover, and what lies around it.
  const Rect inside = widest->rect.intersection(rect);
  cut(list, inside, cuts - 1, out);
  for (const Rect& part : around(rect, inside)) {
    if (!part.empty()) cut(list, part, cuts - 1, out);
  }
}

}  // namespace

double filledPixels(const DrawList& list, const Rect& area) {
  double filled = 0;
  for (const DrawList::Batch& batch : list.batches) {
    const Rect within = batch.clip.intersection(area);
    if (within.empty()) continue;
    for (int i = batch.first; i + 3 <= batch.first + batch.count; i += 3) {
      filled += std::max(0.0, shareWithin(&list.vertices[i], within));
    }
  }
  return filled;
}

double trianglesWithin(const DrawList& list, const DrawList::Batch& batch, const Rect& area,
                       std::vector<DrawList::Vertex>& out) {
  const Rect within = batch.clip.intersection(area);
  if (within.empty()) return 0;
  double filled = 0;
  for (int i = batch.first; i + 3 <= batch.first + batch.count; i += 3) {
    const DrawList::Vertex* corners = &list.vertices[i];
    const double share = shareWithin(corners, within);
    if (share < 0) continue;
    out.insert(out.end(), corners, corners + 3);
    filled += share;
  }
  return filled;
}

void piecesBehindCovers(const DrawList& list, const std::vector<Rect>& rects, std::vector<DamagePiece>& out) {
  out.clear();
  for (const Rect& rect : rects) cut(list, rect, kMostCuts, out);
}

const std::vector<Rect>& Damage::update(const DrawList& list, Vec2 pictureSize) {
  collect(list);
  nextCovers_.all = list.covers;
  nextCovers_.bands.assign(list.covers, pictureSize.y);
  rects_.clear();
  const bool background = std::memcmp(&background_, &list.background, sizeof(Rgba)) != 0;
  if (whole_ || pictureSize != size_ || background) {
    whole_ = false;
    size_ = pictureSize;
    background_ = list.background;
    columns_ = (static_cast<int>(pictureSize.x) + kTile - 1) / kTile;
    rows_ = (static_cast<int>(pictureSize.y) + kTile - 1) / kTile;
    rects_.push_back({Vec2(0), pictureSize});
  } else {
    tiles_.assign(static_cast<size_t>(columns_) * rows_, 0);
    compare();
    gather();
    merge();
  }
  std::swap(last_, next_);
  std::swap(lastCovers_, nextCovers_);
  return rects_;
}

void Damage::collect(const DrawList& list) {
  next_.clear();
  for (const DrawList::Batch& batch : list.batches) {
    uint64_t state = hashOf(uint64_t{batch.additive} + 1, batch.page);
    state = hashOf(state, batch.clip);
    const Rect scissor = batch.scissor();
    for (int i = batch.first; i + 3 <= batch.first + batch.count; i += 3) {
      const DrawList::Vertex* corners = &list.vertices[i];
      uint64_t key = state;
      for (int corner = 0; corner < 3; ++corner) key = hashOf(key, corners[corner]);
      // A pixel more than the bounds keeps rounding on the safe side.
      Rect bounds = boundsOf(corners);
      bounds = {glm::floor(bounds.min) - 1.0f, glm::ceil(bounds.max) + 1.0f};
      next_.push_back({key, bounds.intersection(scissor), i});
    }
  }
}

// Pairs equal triangles of the two lists in the order in which they come, and damages what has no partner. A partner
// that comes earlier than that of a triangle drawn before it has changed places with it, and is damaged too: the two
// overlap only within its bounds.
void Damage::compare() {
  const size_t lastCount = last_.size(), nextCount = next_.size();
  size_t prefix = 0;
  while (prefix < lastCount && prefix < nextCount && last_[prefix].key == next_[prefix].key) ++prefix;
  size_t suffix = 0;
  while (suffix < lastCount - prefix && suffix < nextCount - prefix &&
         last_[lastCount - 1 - suffix].key == next_[nextCount - 1 - suffix].key) {
    ++suffix;
  }

  // The last list's triangles in a table of open addressing. Equal keys lie along one probe in the order of their
  // triangles, so the first one still free is the partner.
  const size_t unpaired = lastCount - suffix - prefix;
  int bits = 4;
  while ((size_t{1} << bits) < 2 * unpaired) ++bits;
  const size_t mask = (size_t{1} << bits) - 1;
  const auto home = [bits](uint64_t key) { return static_cast<size_t>((key * 0x9e3779b97f4a7c15) >> (64 - bits)); };
  slots_.assign(mask + 1, {0, kEmpty});
  for (size_t i = prefix; i < lastCount - suffix; ++i) {
    size_t slot = home(last_[i].key);
    while (slots_[slot].index != kEmpty) slot = (slot + 1) & mask;
    slots_[slot] = {last_[i].key, static_cast<int>(i)};
  }

  matches_.assign(lastCount, -1);
  marked_ = {};
  for (size_t i = prefix; i < nextCount - suffix; ++i) {
    const uint64_t key = next_[i].key;
    size_t slot = home(key);
    while (slots_[slot].index != kEmpty && (slots_[slot].key != key || matches_[slots_[slot].index] >= 0)) {
      slot = (slot + 1) & mask;
    }
    if (slots_[slot].index == kEmpty) {
      markUncovered(next_[i], nextCovers_);
    } else {
      matches_[slots_[slot].index] = static_cast<int>(i);
    }
  }
  for (size_t i = prefix; i < lastCount - suffix; ++i) {
    if (matches_[i] < 0) markUncovered(last_[i], lastCovers_);
  }

  int latest = -1;
  for (size_t i = prefix; i < lastCount - suffix; ++i) {
    if (matches_[i] < 0) continue;
    if (matches_[i] < latest) mark(last_[i].bounds);
    latest = std::max(latest, matches_[i]);
  }
}

// Where a cover drawn after a triangle lies, the cover and what comes after it make the picture, in both lists alike
// unless they damage it themselves: a cover that came, went or moved is a quad that did. So a triangle that came or
// went behind it damages only what lies outside.
void Damage::markUncovered(const Triangle& triangle, const Covers& covers) {
  const Rect& bounds = triangle.bounds;
  if (bounds.empty()) return;
  // The two triangles of a quad come one after the other with the same bounds, under the same covers.
  const auto later = std::upper_bound(covers.all.begin(), covers.all.end(), triangle.first + 2,
                                      [](int corner, const DrawList::Cover& cover) { return corner < cover.end; });
  const Marked marked{&covers, later - covers.all.begin(), bounds};
  if (marked == marked_) return;
  marked_ = marked;
  // Those of the bands of its top and bottom rows are looked at: a cover missed only leaves more damage.
  const int top = covers.bands.bandOf(bounds.min.y), bottom = covers.bands.bandOf(bounds.max.y - 1);
  over_.clear();
  for (const int band : {top, bottom}) {
    const std::span<const int> inBand = covers.bands.covers(band);
    // Those that end after the triangle's last corner are drawn over it.
    const auto after = std::partition_point(inBand.begin(), inBand.end(),
                                            [&](int index) { return covers.all[index].end <= triangle.first + 2; });
    for (auto at = after; at != inBand.end(); ++at) {
      if (covers.all[*at].rect.overlaps(bounds)) over_.push_back(*at);
    }
    if (bottom == top) break;
  }
  if (over_.empty()) return mark(bounds);
  if (bottom != top) {
    std::sort(over_.begin(), over_.end());
    over_.erase(std::unique(over_.begin(), over_.end()), over_.end());
  }
  markOutside(bounds, covers.all.data(), over_.data(), over_.data() + over_.size(), kMostCoversCut);
}

void Damage::markOutside(const Rect& rect, const DrawList::Cover* covers, const int* from, const int* to, int cuts) {
  for (; from != to; ++from) {
    const Rect hidden = covers[*from].rect.intersection(rect);
    if (hidden.empty()) continue;
    if (hidden == rect) return;
    if (cuts == 0) break;
    for (const Rect& part : around(rect, hidden)) {
      if (!part.empty()) markOutside(part, covers, from + 1, to, cuts - 1);
    }
    return;
  }
  mark(rect);
}

void Damage::mark(const Rect& bounds) {
  if (bounds.empty()) return;
  const int left = std::max(0, static_cast<int>(std::floor(bounds.min.x)) / kTile);
  const int top = std::max(0, static_cast<int>(std::floor(bounds.min.y)) / kTile);
  const int right = std::min(columns_ - 1, static_cast<int>(std::ceil(bounds.max.x) - 1) / kTile);
  const int bottom = std::min(rows_ - 1, static_cast<int>(std::ceil(bounds.max.y) - 1) / kTile);
  if (left > right) return;
  for (int row = top; row <= bottom; ++row) {
    uint8_t* tiles = &tiles_[static_cast<size_t>(row) * columns_];
    std::fill(tiles + left, tiles + right + 1, 1);
  }
}

// Runs of damaged tiles in a row become rectangles, and a run that spans the same columns as one in the row above
// lengthens that one. Where that gives too many to join in a frame, the damage is taken again in tiles twice as wide
// and high, until it gives few enough: a crowd that moves all over the screen is then redrawn in a few large pieces.
void Damage::gather() {
  int tile = kTile, columns = columns_, rows = rows_;
  for (;;) {
    gatherRuns(tile, columns, rows);
    if (rects_.size() <= kMostGathered || (columns == 1 && rows == 1)) break;
    // Each coarser tile is damaged where any of the four that it holds was. It lies at or before them in the row by
    // row order, so the grid shrinks in place.
    const int coarseColumns = (columns + 1) / 2, coarseRows = (rows + 1) / 2;
    for (int row = 0; row < coarseRows; ++row) {
      for (int column = 0; column < coarseColumns; ++column) {
        uint8_t damaged = 0;
        for (int y = 2 * row; y < std::min(rows, 2 * row + 2); ++y) {
          for (int x = 2 * column; x < std::min(columns, 2 * column + 2); ++x) {
            damaged |= tiles_[static_cast<size_t>(y) * columns + x];
          }
        }
        tiles_[static_cast<size_t>(row) * coarseColumns + column] = damaged;
      }
    }
    tile *= 2;
    columns = coarseColumns;
    rows = coarseRows;
  }
  for (Rect& rect : rects_) rect = rect.intersection({Vec2(0), size_});
}

void Damage::gatherRuns(int tile, int columns, int rows) {
  rects_.clear();
  std::vector<Rect>& open = open_;
  std::vector<Rect>& stillOpen = stillOpen_;
  open.clear();
  for (int row = 0; row < rows; ++row) {
    const uint8_t* tiles = &tiles_[static_cast<size_t>(row) * columns];
    stillOpen.clear();
    for (int column = 0; column < columns;) {
      if (!tiles[column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && tiles[column]) ++column;
      Rect run{Vec2(first * tile, row * tile), Vec2(column * tile, (row + 1) * tile)};
      const auto above = std::find_if(open.begin(), open.end(), [&](const Rect& rect) {
        return rect.min.x == run.min.x && rect.max.x == run.max.x;
      });
      if (above != open.end()) {
        run.min.y = above->min.y;
        open.erase(above);
      }
      stillOpen.push_back(run);
    }
    rects_.insert(rects_.end(), open.begin(), open.end());
    std::swap(open, stillOpen);
  }
  rects_.insert(rects_.end(), open.begin(), open.end());
}

// Joins the two rectangles whose common bounds waste the fewest pixels, until few are left.
void Damage::merge() {
  const auto area = [](const Rect& rect) { return rect.width() * rect.height(); };
  const auto joined = [](const Rect& a, const Rect& b) -> Rect {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
  };
  while (rects_.size() > kMostRects) {
    size_t best = 0, partner = 1;
    float leastWaste = INFINITY;
    for (size_t a = 0; a < rects_.size(); ++a) {
      for (size_t b = a + 1; b < rects_.size(); ++b) {
        const float waste = area(joined(rects_[a], rects_[b])) - area(rects_[a]) - area(rects_[b]);
        if (waste < leastWaste) std::tie(leastWaste, best, partner) = std::tuple(waste, a, b);
      }
    }
    rects_[best] = joined(rects_[best], rects_[partner]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(partner));
  }
}

}  // namespace quarvel
