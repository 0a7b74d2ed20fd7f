#pragma once

#include <span>
#include <vector>

#include "engine/render/backend.h"

namespace quarvel {

// The covers of a draw list by bands of rows: for each band, the indices of the covers that reach into it, in their
// order in the list, which is the order of their ends. A crowded battle has some fifty covers and ten thousand
// triangles, and a triangle need only be tried against the covers of the bands that it reaches into. The first band
// reaches up and the last down past the picture, so that every row lies in one.
class CoverBands {
 public:
  static constexpr float kRows = 64;  // Of a band.

  void assign(const std::vector<DrawList::Cover>& covers, float pictureHeight);
  int count() const { return static_cast<int>(starts_.size()) - 1; }
  // The band that holds the row. Not a number falls in the first.
  int bandOf(float row) const;
  std::span<const int> covers(int band) const;

 private:
  // A picture taller than this many bands lays the rest in the last.
  static constexpr int kMostBands = 64;

  std::vector<int> starts_;  // Of each band's indices in `indices_`, and the end of the last.
  std::vector<int> indices_;
};

}  // namespace quarvel
