#pragma once

#include <cstdint>
#include <functional>

namespace quarvel {

// The game's one random source. The same seed gives the same draws on every machine.
class Random {
 public:
  static void seed(uint64_t seed);
  // Replaces the generator by a function that gives values in [0, 1); an empty one restores it.
  static void setSource(std::function<double()> source);

  // In [0, 1).
  static float value();
  // From `from` towards `to`, which is excluded. Equal bounds give `from`; reversed ones count downwards.
  static int range(int from, int to);
  // Between the bounds, in either order.
  static float range(float from, float to);
};

}  // namespace quarvel
