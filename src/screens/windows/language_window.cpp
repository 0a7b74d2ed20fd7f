/*
 * Applies a language picked on the title and saves it on the device; a pick also goes through
 * Close(), which gives the title its taps back.
 */
#include "screens/windows/language_window.h"

#include "app/title/title_buttons.h"
#include "app/title/title_look.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "save/records/save_data.h"

namespace quarvel {

void TitleLangeChWindow::Open() {
  WinActiveTrueAndEscape();
  langSelectWindowTitle->setText(L::gTMP("言語選択"));
}

void TitleLangeChWindow::Close() {
  WinActiveFalse();
  fisrtStartSceenCamera->langWindowCloseButtonOn();
  TitleMana::SetTitleType(TitleMana::TitleType::画面タップ可能);
}

void TitleLangeChWindow::BUTTON_LangeSelect(int n) {
  // The buttons must follow the order of the language numbers: n = 2 gives kEnglish + 2.
  const int language = kEnglish + n;
  L::chengLang(language);
  Close();
  SaveDataNoCloud::GetInst_ValChangeON().SettingLange = language;
  fisrtStartSceenCamera->langSelectButtonOn();
  SaveDataNoCloud::mana().Save(DataSaveType::LUPD);
}

}  // namespace quarvel
