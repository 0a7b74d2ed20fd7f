#include "engine/render/cover_bands.h"

#include <algorithm>
#include <cmath>

namespace quarvel {

void CoverBands::assign(const std::vector<DrawList::Cover>& covers, float pictureHeight) {
  // A part of a band at the foot of a picture whose height is no whole number of bands is a band of its own.
  const float bands = std::ceil(pictureHeight / kRows);
  const int count = bands >= 1 ? std::min(static_cast<int>(bands), kMostBands) : 1;
  starts_.assign(count + 1, 0);
  indices_.clear();
  for (int band = 0; band < count; ++band) {
    const float top = static_cast<float>(band) * kRows, bottom = top + kRows;
    for (int index = 0; index < std::ssize(covers); ++index) {
      const Rect& rect = covers[index].rect;
      const bool above = band > 0 && rect.max.y <= top;
      const bool below = band < count - 1 && rect.min.y >= bottom;
      if (!above && !below) indices_.push_back(index);
    }
    starts_[band + 1] = static_cast<int>(indices_.size());
  }
}

int CoverBands::bandOf(float row) const {
  const float band = std::floor(row / kRows);
  if (!(band >= 0)) return 0;
  return band < static_cast<float>(count()) ? static_cast<int>(band) : count() - 1;
}

std::span<const int> CoverBands::covers(int band) const {
  const auto first = static_cast<size_t>(starts_[band]), end = static_cast<size_t>(starts_[band + 1]);
  return std::span(indices_).subspan(first, end - first);
}

}  // namespace quarvel
