/*
 * Notes when floors, soldier kinds and runs came, and how long the first run went without
 * progress. Each note also ends the current lull, except for a floor that was already reached.
 */
#include "balance/journal.h"

namespace quarvel {

void Journal::endLull(double now) {
  if (runs.empty()) longestLull = std::max(longestLull, now - std::exchange(lullStart_, now));
}

void Journal::noteFloor(int floor, double now) {
  if (floor <= std::ssize(floorTimes)) return;
  // Floors skipped since the last note get the same time; earlier ones keep theirs.
  floorTimes.resize(floor, now);
  endLull(now);
}

void Journal::notePurchase(const Purchase& purchase, int newLevel, double now) {
  endLull(now);
  if (purchase.list != Purchase::List::Soldier) return;
  if (purchase.id >= std::ssize(kindTimes)) kindTimes.resize(purchase.id + 1, now);
  if (!purchase.isBestBuy) return;
  bestBuys.set(purchase.id);
  ++bestBuysByAwakening[awakening(newLevel)];
}

void Journal::noteReset(int floor, double now) {
  // Must come before the push, or the first run's last lull would not count.
  endLull(now);
  runs.push_back({floor, now, std::exchange(questGoals_, -1)});
}

std::optional<double> Journal::timeOfFloor(int floor) const {
  return floor <= std::ssize(floorTimes) ? std::optional(floorTimes[floor - 1]) : std::nullopt;
}

int Journal::longestDrought() const {
  int best = 0, drought = 0, longest = 0;
  for (const Run& run : runs) {
    // Equalling the best is no progress: floors 50, 40, 50, 60 give 2.
    drought = run.floor > best ? 0 : drought + 1;
    best = std::max(best, run.floor);
    longest = std::max(longest, drought);
  }
  return longest;
}

}  // namespace quarvel
