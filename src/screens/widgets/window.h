#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quarvel {

// Whether taps on the battle field behind a window are kept from it.
enum class FieldTouch { Passes, Blocked };
// Whether a window opens with the confirm sound; it always closes with it.
enum class OpenSound { Confirm, None };

// The one way in which every window comes and goes, whether or not it is an ExtWindow: shown, with `onBack` on the back
// key for as long as it is shown. Hiding undoes all of it.
void showWindow(Component& window, std::function<void()> onBack, FieldTouch field,
                OpenSound sound = OpenSound::Confirm);
void hideWindow(Component& window, FieldTouch field);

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
