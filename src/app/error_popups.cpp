#include "app/error_popups.h"

#include "app/back_key.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "screens/touch_router.h"
#include "screens/windows/popup.h"

namespace quarvel {

void ErrorInfoPopWindow::DiskFullError() {
  setumeiText->setText(L::gTMP_FirstRunApp("ストレージの空き容量が不"));
  if (object().activeSelf()) return;  // Every refused save asks for it again.
  object().setActive(true);
  AndroidEscapeFunc::AddEscapeFunc(object(), [this] { close(); });
  MainTuchCheck::AddNotTouchObj(object());
}

void ErrorInfoPopWindow::close() {
  object().setActive(false);
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  MainTuchCheck::RemoveNotTouchObj(object());
}

void ErrorInfoPop::DiskFullError() {
  if (ErrorInfoPopWindow::inst) ErrorInfoPopWindow::inst->DiskFullError();
}

void ErrorInfoPop::NetErrorSmall() {
  OverloadWindowMana::ComMesageButton1(L::g("エラー"), L::g("インターネットに接続して"), L::gTMP("閉じる"))
      ->SetWH(600, 380);
}

}  // namespace quarvel
