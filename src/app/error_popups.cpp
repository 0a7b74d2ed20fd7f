#include "app/error_popups.h"

#include <fmt/format.h>

#include <cerrno>

#include "app/back_key.h"
#include "battle/sprites/icons.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "platform/storage/files.h"
#include "screens/touch_router.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

const std::string& storageMessage(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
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
  setumeiText->setText(text);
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

void ErrorInfoPop::DiskFullError() { StorageError(ENOSPC); }

void ErrorInfoPop::StorageError(int error) {
  if (ErrorInfoPopWindow::inst) ErrorInfoPopWindow::inst->show(storageMessage(error));
}

void ErrorInfoPop::UnreadableSave(const platform::ReadError& failure) {
  if (!ErrorInfoPopWindow::inst) return;
  ErrorInfoPopWindow::inst->show(withPath(L::gTMP_FirstRunApp("セーブデータを読み込めません"),
                                          readFailureReason(failure.code().value()), failure.file()));
}

void ErrorInfoPop::UnreadableBackup(const platform::ReadError& failure) {
  if (!ErrorInfoPopWindow::inst) return;
  ErrorInfoPopWindow::inst->show(withPath(L::gTMP_FirstRunApp("バックアップを読み込めません"),
                                          readFailureReason(failure.code().value()), failure.file()));
}

void ErrorInfoPop::SavesSetAside(const std::filesystem::path& folder) {
  if (!ErrorInfoPopWindow::inst) return;
  ErrorInfoPopWindow::inst->show(
      fmt::format("{}\n<size=70%>{}</size>", L::gTMP_FirstRunApp("セーブデータを退避"), folder.string()));
}

void ErrorInfoPop::NetErrorSmall() {
  CommonPopWindow* popup =
      OverloadWindowMana::ComMesageButton1(L::g("エラー"), L::g("インターネットに接続して"), L::gTMP("閉じる"));
  popup->SetWH(600, 380);
  if (IcoGraMana::inst) popup->picture = IcoGraMana::inst->icoNoNetwork;
}

}  // namespace quarvel
