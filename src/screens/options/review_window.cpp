/*
 * Leads the player from a question to a yes page or a no page, showing one at a time on the same
 * object. The button methods move on through showPage() or end in close(), and mode, set at
 * opening, settles what a postponed answer is stored as.
 */
#include "screens/options/review_window.h"

#include <fmt/format.h>

#include "app/audio/sound_effects.h"
#include "app/back_key.h"
#include "app/sharing.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "screens/options/options_window.h"
#include "screens/touch_router.h"

namespace quarvel {

void OuenWindowC::ouenWinStart(int answer) {
  mode = answer;
  if (mode == QORSnsMana::kUnanswered) {
    atodeText->setText(L::gTMP("後で"));
    showPage(win1, &OuenWindowC::win1NO);
  } else if (mode == QORSnsMana::kRemindLater) {
    atodeText->setText(L::gTMP("閉じる"));
    win1YES();
  }
  yesSetumei->setText(
      fmt::format("\n{}<size=21>\n\n\n{}</size>", L::gTMP("応援してくれると嬉しい"), L::gTMP("不具合があれば")));
}

void OuenWindowC::showPage(const GameObject* page, void (OuenWindowC::*onBackKey)()) {
  for (GameObject* each : {win1, winYES, winNO}) each->setActive(each == page);
  object().setActive(true);
  MainTuchCheck::AddNotTouchObj(object());
  // The earlier back-key function is removed first, so that the key acts only for the page now
  // shown.
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  AndroidEscapeFunc::AddEscapeFunc(object(), [this, onBackKey] { (this->*onBackKey)(); });
}

void OuenWindowC::close() {
  AudioSound::Sound_System_Ok();
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  MainTuchCheck::RemoveNotTouchObj(object());
  object().setActive(false);
}

void OuenWindowC::win1YES() {
  AudioSound::Sound_System_Ok();
  showPage(winYES, &OuenWindowC::winYES_atode);
}

void OuenWindowC::win1NO() {
  AudioSound::Sound_System_Ok();
  showPage(winNO, &OuenWindowC::winNO_close);
  QORSnsMana::cVarRebyuOFF(QORSnsMana::kNeverAgain);
}

void OuenWindowC::winYES_rebyu() {
  QORSnsMana::rebyu();
  close();
}

void OuenWindowC::winYES_houkoku() {
  winNO_houkoku();
  QORSnsMana::cVarRebyuOFF(QORSnsMana::kNeverAgain);
}

void OuenWindowC::winYES_atode() {
  close();
  // Putting it off the first time stores kRemindLater; doing so again, after opening with
  // kRemindLater, stores kNeverAgain.
  QORSnsMana::cVarRebyuOFF(mode == QORSnsMana::kUnanswered ? QORSnsMana::kRemindLater : QORSnsMana::kNeverAgain);
}

// Stores no answer itself: win1NO() has done so on the way to the no page, and winYES_houkoku()
// does it after this call.
void OuenWindowC::winNO_houkoku() {
  optionMana->optionStart();
  optionMana->BUTTON_Houkoku();
  close();
}

void OuenWindowC::winNO_close() { close(); }

}  // namespace quarvel
