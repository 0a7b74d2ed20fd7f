#pragma once

#include <bitset>
#include <vector>

#include "battle/floors/floor_info.h"

namespace quarvel {

// A set of floor indexes in order of insertion. It is refilled several times a second, and keeps its memory.
class FloorSet {
 public:
  void insert(int floorIndex) {
    if (contains(floorIndex)) return;
    members_.set(floorIndex);
    floors_.push_back(floorIndex);
  }

  void clear() {
    members_.reset();
    floors_.clear();
  }

  bool contains(int floorIndex) const { return members_.test(floorIndex); }
  bool empty() const { return floors_.empty(); }
  auto begin() const { return floors_.begin(); }
  auto end() const { return floors_.end(); }

 private:
  std::bitset<FloorInfo::kCount> members_;
  std::vector<int> floors_;
};

}  // namespace quarvel
