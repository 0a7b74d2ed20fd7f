#include "screens/widgets/window.h"

#include "app/audio/sound_effects.h"
#include "app/back_key.h"
#include "engine/scene/game_object.h"
#include "screens/touch_router.h"

namespace quarvel {

void showWindow(Component& window, std::function<void()> onBack, FieldTouch field, OpenSound sound) {
  if (sound == OpenSound::Confirm) AudioSound::Sound_System_Ok();
  window.object().setActive(true);
  // A window opened again while it is shown gets a second entry; the back key and hideWindow() remove all of them.
  AndroidEscapeFunc::AddEscapeFunc(window.object(), std::move(onBack));
  if (field == FieldTouch::Blocked) MainTuchCheck::AddNotTouchObj(window.object());
}

void hideWindow(Component& window, FieldTouch field) {
  AudioSound::Sound_System_Ok();
  if (field == FieldTouch::Blocked) MainTuchCheck::RemoveNotTouchObj(window.object());
  window.object().setActive(false);
  AndroidEscapeFunc::RemoveEscapeFunc(window.object());
}

void ExtWindow::WinActiveTrueAndEscape() {
  showWindow(
      *this, [this] { Close(); }, FieldTouch::Passes);
}

void ExtWindow::WinActiveFalse() { hideWindow(*this, FieldTouch::Passes); }

}  // namespace quarvel
