/*
 * Fills the one pop-up anew for each dialog and sends its answers, from a button or the back key,
 * to the actions stored for it. `init` wipes the dialog before, so it comes first and the other
 * calls add to it. The window holds one back key binding at a time, and the latest call to bind
 * wins.
 */
#include "app/title/title_popup.h"

#include "app/audio/sound_effects.h"
#include "app/back_key.h"
#include "engine/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/actions.h"
#include "screens/widgets/button.h"

namespace quarvel {
namespace {

constexpr float kWallAlpha = 0.5f;
constexpr float kWallFadeSeconds = 0.5f;

void showButton(ButtonW& button, std::string_view label) {
  button.object().setActive(true);
  button.buttonTMP->setText(label);
}

}  // namespace

void TitlePopWindow::init(bool setumei, float w, float h, bool closeButtonONOFF) {
  // Clears closeFunc too, so AddCloseFunc has to be called after `init`.
  f1 = f2 = closeFunc = nullptr;
  for (ButtonW* button : {b1, b2, c1}) button->object().setActive(false);
  rTF->setSizeDelta({w, h});
  setumeiWindow->setActive(setumei);
  object().setActive(true);
  closeButton(closeButtonONOFF);
}

void TitlePopWindow::closeButton(bool t) {
  closeObj->setActive(t);
  bindBackKey(t ? Action([this] { closeButonON(); }) : nullptr);
}

void TitlePopWindow::title(std::string_view text) { titleText->setText(text); }
void TitlePopWindow::setumei(std::string_view text) { setumeiText->setText(text); }

void TitlePopWindow::button(std::string_view s1, Action a, std::string_view s2, Action b, bool setF2Escape) {
  f1 = std::move(a);
  f2 = std::move(b);
  showButton(*b1, s1);
  showButton(*b2, s2);
  // Takes the place of the binding that `init` made for the close button. If f2 is null, that
  // earlier one stays.
  if (f2 && setF2Escape) bindBackKey([this] { b2ButtonON(); });
}

void TitlePopWindow::button(std::string_view s1, Action a, bool setF1Escape) {
  f1 = std::move(a);
  showButton(*c1, s1);
  if (f1 && setF1Escape) bindBackKey([this] { c1ButtonON(); });
}

void TitlePopWindow::bindBackKey(Action action) {
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  AndroidEscapeFunc::AddEscapeFunc(object(), std::move(action));
}

void TitlePopWindow::answer(const Action& action) {
  // Unbound before the action runs: an action that shows the next dialog binds the key again, and
  // that binding must survive.
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  NullSafe(action);
}

void TitlePopWindow::closeButonON() {
  AudioSound::Sound_System_Ok();
  // Hidden before closeFunc runs, so that closeFunc can show a new dialog in the same window.
  object().setActive(false);
  answer(closeFunc);
}

void TitleCommonBlackBackWall::ON(bool onFead) {
  object().setActive(true);
  if (onFead) {
    // A fade still under way would go on writing the alpha against the new one.
    killTweens(*wallImage);
    wallImage->color.a = 0;
    tweenAlpha(*wallImage, kWallAlpha, kWallFadeSeconds);
  }
  text->setText("");
}

void TitleCommonBlackBackWall::OFF() { object().setActive(false); }

}  // namespace quarvel
