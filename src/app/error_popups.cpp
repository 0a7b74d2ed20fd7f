/*
 * Turns storage, save and network failures into localised popups. ErrorInfoPop picks the text from
 * a system error number or a list of unusable files, and ErrorInfoPopWindow shows it in a single
 * window. There an error replaces the text on show, except that it waits while a notice is open
 * and appears when that is closed. Without a window instance, storage and save reports are
 * dropped; NetErrorSmall uses the common popup instead.
 */
#include "app/error_popups.h"

#include <fmt/format.h>

#include <cerrno>

#include "app/back_key.h"
#include "battle/sprites/icons.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "platform/storage/files.h"
#include "save/files/codec.h"
#include "screens/touch_router.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

// A file larger than the system allows (EFBIG) is no full disk.
const std::string& storageMessage(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return L::gTMP_FirstRunApp("ストレージの空き容量が不");
    case EROFS:
      return L::gTMP_FirstRunApp("ストレージが読み取り専用");
    case EACCES:
    case EPERM:
      return L::gTMP_FirstRunApp("ストレージへのアクセスが拒否");
    default:
      return L::gTMP_FirstRunApp("ストレージの読み書きエラー");
  }
}

const std::string& readFailureReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return L::gTMP_FirstRunApp("読込失敗_アクセス拒否");
    case EFBIG:
      return L::gTMP_FirstRunApp("読込失敗_大きすぎる");
    case EISDIR:
    case EINVAL:
      return L::gTMP_FirstRunApp("読込失敗_ファイルではない");
    default:
      return L::gTMP_FirstRunApp("読込失敗_読み込みエラー");
  }
}

// A path has no spaces to break at, and so goes on lines of its own in a smaller size.
std::string withPath(const std::string& message, const std::string& detail, const std::filesystem::path& path) {
  return fmt::format("{}\n\n{}\n<size=70%>{}</size>", message, detail, path.string());
}

}  // namespace

void ErrorInfoPopWindow::DiskFullError() { show(L::gTMP_FirstRunApp("ストレージの空き容量が不")); }

void ErrorInfoPopWindow::show(const std::string& text) {
  lastShown = text;
  if (showsNotice_) {
    // Only the latest error waits; it replaces one that was waiting before.
    waiting_ = text;
  } else {
    open(text);
  }
}

void ErrorInfoPopWindow::showNotice(const std::string& text) {
  lastShown = text;
  // A notice takes the window over at once, even from an error on show, whose text does not come
  // back.
  showsNotice_ = true;
  open(text);
}

void ErrorInfoPopWindow::open(const std::string& text) {
  setumeiText->setText(text);
  // An open window is registered with the back key and the touch check already, so the new text is
  // all it needs.
  if (object().activeSelf()) return;  // Every refused save asks for it again.
  object().setActive(true);
  AndroidEscapeFunc::AddEscapeFunc(object(), [this] { close(); });
  MainTuchCheck::AddNotTouchObj(object());
}

void ErrorInfoPopWindow::close() {
  // Cleared even if a waiting error now takes the window over, because later errors may replace
  // that one directly.
  showsNotice_ = false;
  if (!waiting_.empty()) {
    // The exchange empties waiting_, so the next close really hides the window.
    setumeiText->setText(std::exchange(waiting_, {}));
    // The back key took the window's entry away before it closed the notice.
    AndroidEscapeFunc::RemoveEscapeFunc(object());
    // If the notice was closed in another way, its old entry was still there; with the removal
    // first, the window has just one.
    AndroidEscapeFunc::AddEscapeFunc(object(), [this] { close(); });
    return;
  }
  object().setActive(false);
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  MainTuchCheck::RemoveNotTouchObj(object());
}

void ErrorInfoPop::DiskFullError() { StorageError(ENOSPC); }

void ErrorInfoPop::StorageError(int error) {
  if (ErrorInfoPopWindow::inst) ErrorInfoPopWindow::inst->show(storageMessage(error));
}

void ErrorInfoPop::UnreadableSave(const platform::ReadError& failure) {
  if (!ErrorInfoPopWindow::inst) return;
  ErrorInfoPopWindow::inst->show(withPath(L::gTMP_FirstRunApp("セーブデータを読み込めません"),
                                          readFailureReason(failure.code().value()), failure.file()));
}

void ErrorInfoPop::UnusableSaveFiles(const std::vector<UnusableFile>& files, bool startsAnew) {
  if (!ErrorInfoPopWindow::inst) return;
  const UnusableFile* damaged = nullptr;  // one that is still in the way, if any
  const UnusableFile* backup = nullptr;   // the spare copy, which the system could not read
  for (const UnusableFile& file : files) {
    if (!file.readError) {
      // The first file that was not moved aside wins, and otherwise the last one that was: of
      // moved, unmoved, moved, the second is reported.
      if (!damaged || damaged->keptAs) damaged = &file;
    } else if (file.isWrittenAgain) {
      // A file with a read error that is not written again is passed over here.
      backup = &file;
    }
  }
  // One notice at most is shown, and a damaged file goes before the backup. For a file that was
  // moved the text names the folder it is in now, and for one still in place the file itself.
  if (damaged && damaged->keptAs) {
    ErrorInfoPopWindow::inst->showNotice(
        fmt::format("{}\n<size=70%>{}</size>",
                    L::gTMP_FirstRunApp(startsAnew ? "セーブデータを退避_最初から" : "セーブデータを退避"),
                    damaged->keptAs->parent_path().string()));
  } else if (damaged) {
    ErrorInfoPopWindow::inst->showNotice(
        fmt::format("{}\n<size=70%>{}</size>",
                    L::gTMP_FirstRunApp(startsAnew ? "セーブデータを移せません_最初から" : "セーブデータを移せません"),
                    damaged->file.string()));
  } else if (backup) {
    // The path is that of the moved copy if there is one, and otherwise the backup's own.
    ErrorInfoPopWindow::inst->showNotice(
        withPath(L::gTMP_FirstRunApp(backup->keptAs ? "バックアップを退避" : "バックアップを読み込めません"),
                 readFailureReason(backup->readError->code().value()), backup->keptAs.value_or(backup->file)));
  }
}

void ErrorInfoPop::NetErrorSmall() {
  CommonPopWindow* popup =
      OverloadWindowMana::ComMesageButton1(L::g("エラー"), L::g("インターネットに接続して"), L::gTMP("閉じる"));
  popup->SetWH(600, 380);
  // Without the icons the popup still appears, just with no picture set here.
  if (IcoGraMana::inst) popup->picture = IcoGraMana::inst->icoNoNetwork;
}

}  // namespace quarvel
