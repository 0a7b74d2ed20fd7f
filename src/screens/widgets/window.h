#pragma once

#include "engine/scene/component.h"

namespace quarvel {

// The base of the windows. It gives them one way of coming and going: with the confirm sound, and with Close() on the
// back key for as long as they are shown.
class ExtWindow : public Component {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;

 protected:
  // The first step of Open().
  void WinActiveTrueAndEscape();
  // The counterpart for Close().
  void WinActiveFalse();
};

}  // namespace quarvel
