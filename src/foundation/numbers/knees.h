#pragma once

#include <span>

namespace quarvel {

// A soft limit: a value beyond `above` goes on along a flatter line.
template <class T>
struct Knee {
  T above;
  T slope;
  T offset;
};

// A knee that halves whatever a value exceeds it by.
template <class T>
constexpr Knee<T> halvedAbove(T above) {
  return {above, T{0.5}, above / 2};
}

// Passes a value through each knee in turn.
template <class T>
constexpr T soften(T value, std::span<const Knee<T>> knees) {
  for (const Knee<T>& knee : knees) {
    if (value > knee.above) value = value * knee.slope + knee.offset;
  }
  return value;
}

}  // namespace quarvel
