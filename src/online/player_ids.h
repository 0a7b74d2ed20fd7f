#pragma once

namespace quarvel {

// PENDING
class PlayerIDMana {
 public:
  // From 1 to 99.
  static int GetSaveCheckID() { return 1; }
};

}  // namespace quarvel
