#pragma once

#include <array>

#include "screens/widgets/window.h"

namespace quarvel {

// PENDING
class DougaAdKakuninWindow : public ExtWindow {
 public:
  void Open() override { WinActiveTrueAndEscape(); }
  void Close() override { WinActiveFalse(); }
  static std::array<float, 3> GetCrystalKakuritu(int /*item55LV*/) { return {1, 0, 0}; }
  static std::array<float, 3> GetItemKakuritu(int /*item55LV*/) { return {1, 0, 0}; }
};

}  // namespace quarvel
