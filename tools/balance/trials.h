#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace quarvel {

class Driver;

// One game, from a fresh home, and what it has measured.
struct Trial {
  uint64_t seed;
  std::function<nlohmann::json(Driver&)> play;
};

// A process can hold only one game, so each trial gets its own, `jobs` at a time. The results are in the trials' order.
std::vector<nlohmann::json> runTrials(const std::vector<Trial>& trials, int jobs);

// From a new game to that floor, but at least to the first reset. Both give the journal and the items.
Trial realClimb(uint64_t seed, int floor);
Trial modelClimb(uint64_t seed, int floor);

// The model plays to `floor` and on to its next reset. Then one of the two plays one more run, and gives its last
// floor, its length and its floor after ten minutes.
Trial realRunAfter(uint64_t seed, int floor);
Trial modelRunAfter(uint64_t seed, int floor);

// The real game, played three times a day for five minutes. It gives the best floor after each day.
Trial visits(uint64_t seed, int days);

}  // namespace quarvel
