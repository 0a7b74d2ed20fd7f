#pragma once

#include "screens/widgets/window.h"

namespace quarvel {

// PENDING
class AutoHuinOpWindow : public ExtWindow {
 public:
  void Open() override { WinActiveTrueAndEscape(); }
  void Close() override { WinActiveFalse(); }
};

}  // namespace quarvel
