#pragma once

#include <algorithm>
#include <limits>

namespace quarvel {

// A wider number as an int, stopping at the ends of the int range. It must not be NaN.
template <class Number>
constexpr int saturate(Number value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<Number>(value, Limits::min(), Limits::max()));
}

}  // namespace quarvel
