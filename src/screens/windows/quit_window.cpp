/*
 * Asks whether to quit and passes a yes on to the back-key handler. Open() registers the window
 * with MainTuchCheck and Close() takes it off, so the two must stay paired.
 */
#include "screens/windows/quit_window.h"

#include "app/back_key.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "screens/touch_router.h"

namespace quarvel {

void GameEndKakuninWindow::Open() {
  WinActiveTrueAndEscape();
  setumeiText->setText(L::gTMP("ゲームを終了しますか"));
  yesButtonText->setText(L::g("はい"));
  noButtonText->setText(L::g("いいえ"));
  MainTuchCheck::AddNotTouchObj(object());
}

void GameEndKakuninWindow::Close() {
  WinActiveFalse();
  MainTuchCheck::RemoveNotTouchObj(object());
}

void GameEndKakuninWindow::BUTTON_endKakuninYES() { _AndroidEscapeFunc->EndON(); }

}  // namespace quarvel
