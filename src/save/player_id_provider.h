#pragma once

#include <string>

namespace quarvel {

// The player's ids as the save layer hands them on; the online services implement it.
class PlayerIDManaExt {
 public:
  virtual ~PlayerIDManaExt() = default;

  virtual void DeleteUID() = 0;
  virtual std::string GetUID() = 0;
  virtual std::string GetPlayFabUID(bool isMain) = 0;
  virtual void SetPlayFabUID(const std::string& id, bool isMain) = 0;
};

}  // namespace quarvel
