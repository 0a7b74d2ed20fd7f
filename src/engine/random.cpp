#include "engine/random.h"

#include <algorithm>
#include <random>

#include "engine/lasting.h"

namespace quarvel {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are our own.
struct Source {
  std::mt19937_64 generator;
  std::function<double()> replacement;
};

double draw() {
  Source& source = lasting<Source>();
  return source.replacement ? source.replacement() : static_cast<double>(source.generator() >> 11) * 0x1p-53;
}

}  // namespace

void Random::seed(uint64_t seed) { lasting<Source>().generator.seed(seed); }

void Random::setSource(std::function<double()> source) { lasting<Source>().replacement = std::move(source); }

float Random::value() { return std::min(static_cast<float>(draw()), 1 - 0x1p-24f); }

int Random::range(int from, int to) {
  const double span = static_cast<double>(to) - from;
  return static_cast<int>(from + static_cast<int64_t>(draw() * span));
}

float Random::range(float from, float to) { return from + (to - from) * value(); }

}  // namespace quarvel
