#pragma once

namespace quarvel {

// A number in [0, limit) that differs from run to run. It leaves the game's own random sequence alone.
int secretRandom(int limit);

// An int that stands in memory only under a random mask, so that a memory editor cannot search for it.
class SingleSecureInt {
 public:
  explicit SingleSecureInt(int init = 0);

  int GetValue() const { return _value ^ seed; }
  void SetValue(int value) { _value = value ^ seed; }

 private:
  int seed;
  int _value;
};

}  // namespace quarvel
