/*
 * Grows stored arrays that are shorter than their fixed size: new slots get a fill value first,
 * then the starting values listed for them.
 */
#include "save/records/starting_values.h"

#include "save/records/records.h"

namespace quarvel {
namespace {

struct StartingSlot {
  int slot;
  int value;
};

template <class T>
void pad(std::optional<std::vector<T>>& array, int size, int fill, std::initializer_list<StartingSlot> starts = {}) {
  if (!array || std::ssize(*array) >= size) return;
  const auto stored = std::ssize(*array);
  array->resize(size, fill);
  for (const auto& [slot, value] : starts) {
    // Stored slots keep their values: a gei of 6 grows to 32, slot 6 becomes 1, slots 15 to 19
    // become 0, and the other new ones stay at -1.
    if (slot >= stored) (*array)[slot] = value;
  }
}

}  // namespace

void padFixedArrays(SaveV2Data_OnCloud& record) {
  // The best floors start at 1; crystals, kills, summons, play times, launches and resets at 0.
  pad(record.gei, kGeiSlots, kUnsetCounter, {{4, 0}, {5, 0}, {6, 1}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}});
  pad(record.bfo25, kBfo25Slots, kUnsetCounter, {{0, 1}, {4, 0}, {5, 0}});
  pad(record.pto15, kPto15Slots, kUnsetCounter, {{4, 0}, {5, 0}, {6, 0}, {7, 0}});
  pad(record.sin50, kSin50Slots, kUnsetCounter);
  pad(record.AppRunTime, kAppRunTimeSlots, 0);
  pad(record.nidA, kNidSlots, 0);
}

}  // namespace quarvel
