/*
 * Fills and hides the message view; it leaves the wall behind it alone, so the returned bool tells
 * the caller whether to lower it.
 */
#include "screens/windows/message_window.h"

#include "engine/ui/text.h"
#include "foundation/actions.h"

namespace quarvel {

void MassageWindow::setStart(std::string_view setimeiStr, std::string_view yesStr, std::function<void()> onYes) {
  setumeiText->setText(setimeiStr);
  yesText->setText(yesStr);
  yes = std::move(onYes);
  noButtonObj->setActive(false);
  yesText->object().parent()->setLocalX(0);
  object().setActive(true);
}

void MassageWindow::setStart(std::string_view setimeiStr, std::string_view yesStr, std::string_view npStr,
                             std::function<void()> onYes) {
  // This hides the no button and centres yes, so it must run before the lines that undo both.
  setStart(setimeiStr, yesStr, std::move(onYes));
  noText->setText(npStr);
  noButtonObj->setActive(true);
  // Mirrors the no button: if that stands at x = 120, yes goes to -120.
  yesText->object().parent()->setLocalX(-noButtonObj->localPosition().x);
}

bool MassageWindow::onYesFunc() {
  if (!yes) return onNoFunc();
  NullSafe(yes);
  return false;
}

bool MassageWindow::onNoFunc() {
  object().setActive(false);
  return true;
}

}  // namespace quarvel
