/*
 * Lets a press through only while the shared state is 画面タップ可能, and moves the state on when
 * something opens, so that the other button and the title's tap stay shut meanwhile.
 */
#include "app/title/title_buttons.h"

#include <fmt/format.h>

#include "app/title/title_look.h"
#include "foundation/system/log.h"
#include "online/backup/backup_flow.h"

namespace quarvel {
namespace {

// For the log, in the order of TitleType.
constexpr const char* kStateNames[] = {
    "操作不可_読込中_初期化など", "画面タップ可能", "タイトル画面終了中又は終了操作中", "言語変更中",
    "バックアップ復元中",         "その他"};

}  // namespace

void TitleMana::BUTTON_backup() {
  QORLog::Game(fmt::format("currentType:{}", kStateNames[static_cast<int>(currentType)]));
  if (currentType != TitleType::画面タップ可能) return;
  if (_CloudSaveLoadMana->IsBackupButtonON()) currentType = TitleType::バックアップ復元中;
  // Called even when IsBackupButtonON said no; the state then stays 画面タップ可能.
  _CloudSaveLoadMana->backupButtonON();
}

void TitleMana::BUTTON_LangeChange() {
  if (currentType == TitleType::画面タップ可能 && fisrtStartSceenCamera->langeChButtonOn()) {
    currentType = TitleType::言語変更中;
  }
}

}  // namespace quarvel
