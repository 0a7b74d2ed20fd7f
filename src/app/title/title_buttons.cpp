#include "app/title/title_buttons.h"

#include <fmt/format.h>

#include "app/title/title_look.h"
#include "foundation/log.h"
#include "online/backup/backup_flow.h"

namespace quarvel {

void TitleMana::BUTTON_backup() {
  QORLog::Game(fmt::format("currentType:{}", static_cast<int>(currentType)));
  if (currentType != TitleType::画面タップ可能) return;
  if (_CloudSaveLoadMana->IsBackupButtonON()) currentType = TitleType::バックアップ復元中;
  _CloudSaveLoadMana->backupButtonON();
}

void TitleMana::BUTTON_LangeChange() {
  if (currentType == TitleType::画面タップ可能 && fisrtStartSceenCamera->langeChButtonOn()) {
    currentType = TitleType::言語変更中;
  }
}

}  // namespace quarvel
