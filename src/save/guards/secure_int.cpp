/*
 * Draws the random mask of a secure int from one generator that is seeded once a run.
 */
#include "save/guards/secure_int.h"

#include <random>

namespace quarvel {

int secretRandom(int limit) {
  static std::mt19937 source{std::random_device()()};
  return std::uniform_int_distribution<int>(0, limit - 1)(source);
}

SingleSecureInt::SingleSecureInt(int init) {
  constexpr int kLimit = std::numeric_limits<int>::max();
  seed = secretRandom(kLimit);
  seed |= secretRandom(kLimit);
  // Comes last, since it stores the value under the finished mask.
  SetValue(init);
}

}  // namespace quarvel
