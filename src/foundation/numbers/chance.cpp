// The utilities that draw from the game's random source.

#include "engine/random.h"
#include "foundation/collections.h"
#include "foundation/numbers/maths.h"

namespace quarvel {

int QORRandom::plusMinus() { return Random::value() < 0.5f ? 1 : -1; }

int QORArray::randomIndex(int count) { return Random::range(0, count); }

}  // namespace quarvel
