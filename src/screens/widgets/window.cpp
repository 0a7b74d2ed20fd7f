#include "screens/widgets/window.h"

#include "app/audio/sound_effects.h"
#include "app/back_key.h"
#include "engine/scene/game_object.h"

namespace quarvel {

void ExtWindow::WinActiveTrueAndEscape() {
  AudioSound::Sound_System_Ok();
  object().setActive(true);
  AndroidEscapeFunc::AddEscapeFunc(object(), [this] { Close(); });
}

void ExtWindow::WinActiveFalse() {
  AudioSound::Sound_System_Ok();
  object().setActive(false);
  AndroidEscapeFunc::RemoveEscapeFunc(object());
}

}  // namespace quarvel
