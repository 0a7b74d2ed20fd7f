/*
 * Provides an int map and an int set that remember insertion order, each by pairing a vector with
 * a lookup container. The vector alone decides iteration and equality, while the lookup answers
 * whether a key is there and, for the map, at which index. Every change must update both halves,
 * so outside code gets only const iterators.
 */
#pragma once

#include <initializer_list>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarvel {

// An int-to-int map that iterates, and is therefore saved, in insertion order. Adding or erasing a key invalidates
// references and iterators.
class IntMap {
 public:
  using key_type = int;
  using mapped_type = int;
  using value_type = std::pair<int, int>;
  using const_iterator = std::vector<value_type>::const_iterator;

  IntMap() = default;
  // A repeated key keeps its first place and takes the last value: {1, 5}, {1, 7} gives one entry,
  // 1 to 7.
  IntMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // Appends a missing key with the value 0.
  int& operator[](int key) {
    // The size before the append is the index that a new entry will get; for a known key
    // try_emplace changes nothing.
    const auto [position, added] = positions_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, 0);
    return entries_[position->second].second;
  }

  int get(int key, int fallback = 0) const {
    const auto entry = find(key);
    return entry == end() ? fallback : entry->second;
  }

  const_iterator find(int key) const {
    const auto position = positions_.find(key);
    return position == positions_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(position->second);
  }

  bool erase(int key) {
    const auto entry = find(key);
    if (entry == end()) return false;
    positions_.erase(key);
    // Entries behind the gap moved down by one, so their indexes must follow. Erasing 20 from 10,
    // 20, 30 moves 30 from index 2 to 1. The cost grows with the entries behind.
    for (auto later = entries_.erase(entry); later != entries_.end(); ++later) --positions_[later->first];
    return true;
  }

  void clear() {
    entries_.clear();
    positions_.clear();
  }

  bool contains(int key) const { return positions_.contains(key); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const IntMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<int, std::size_t> positions_;
};

// A set of ints that iterates in insertion order.
class IntSet {
 public:
  using value_type = int;
  using const_iterator = std::vector<int>::const_iterator;

  IntSet() = default;
  IntSet(std::initializer_list<int> values) {
    for (const int value : values) insert(value);
  }

  // False when the value was already there.
  bool insert(int value) {
    // The lookup set decides first, so a duplicate leaves the vector and its order untouched.
    if (!members_.insert(value).second) return false;
    values_.push_back(value);
    return true;
  }

  bool contains(int value) const { return members_.contains(value); }
  bool empty() const { return values_.empty(); }
  std::size_t size() const { return values_.size(); }
  const_iterator begin() const { return values_.begin(); }
  const_iterator end() const { return values_.end(); }
  bool operator==(const IntSet& other) const { return values_ == other.values_; }

 private:
  std::vector<int> values_;
  std::set<int> members_;
};

}  // namespace quarvel
