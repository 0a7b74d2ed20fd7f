#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace quarvel {

// Lists indexed by id, which grow on writing and read as 0 or false past their end. Writers need an id of 0 or more.

template <class T>
void growToHold(std::vector<T>& list, int id) {
  if (id >= std::ssize(list)) list.resize(id + 1);
}

inline void Set_ForceID_Fill0(std::vector<int>& list, int id, int num) {
  growToHold(list, id);
  list.at(id) = num;
}

inline void Add_ForceID_Fill0(std::vector<int>& list, int id, int plus) {
  growToHold(list, id);
  list.at(id) += plus;
}

inline void Add_ForceID_FillFalse(std::vector<bool>& list, int id, bool v) {
  growToHold(list, id);
  list.at(id) = v;
}

template <class List>
typename List::value_type Get_ForceID_No0(const List& list, int id) {
  return id >= 0 && id < std::ssize(list) ? list[id] : typename List::value_type{};
}

inline bool Get_ForceID_NoFalse(const std::vector<bool>& list, int id) { return Get_ForceID_No0(list, id); }

template <class Map, class Key>
void AddOrPlus(Map& dict, const Key& key, int plus) {
  dict[key] += plus;
}

template <class Map, class Key, class Value>
void AddOrSet(Map& dict, const Key& key, Value&& t) {
  dict[key] = std::forward<Value>(t);
}

// Appends the value unless the list has it already.
template <class List, class Value>
void addOnce(List& list, const Value& value) {
  if (std::ranges::find(list, value) == list.end()) list.emplace_back(value);
}

template <class T>
T GetAndRemoveAt(std::vector<T>& list, int index) {
  T element = std::move(list.at(index));
  list.erase(list.begin() + index);
  return element;
}

template <class T>
std::vector<T> DeepCopy(const std::vector<T>& self) {
  return self;
}

// Operations on whole arrays.
class QORArray {
 public:
  // `a` must not be empty.
  static float MinArray(std::span<const float> a) { return *std::min_element(a.begin(), a.end()); }

  // Every position swaps with one drawn from the whole list. That is not a fair shuffle, but drop odds rest on it.
  template <class List>
  static void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[randomIndex(count)]);
  }

 private:
  static int randomIndex(int count);
};

}  // namespace quarvel
