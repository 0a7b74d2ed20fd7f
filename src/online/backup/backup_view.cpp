/*
 * Shows the progress and the outcome of a backup or restore on the title. startState raises the
 * wall and sets the text that update animates; the state methods then put a pop-up in front of it.
 * Closing that pop-up, or declining a restore, ends in backWallEnd, which takes everything down
 * again.
 */
#include "online/backup/backup_view.h"

#include "app/title/title_popup.h"
#include "engine/frame_time.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"

namespace quarvel {
namespace {

// All entries have three characters, so the length of the line does not change as the dots move.
constexpr const char* kDots[] = {".  ", ".. ", "...", "   "};
constexpr float kDotSeconds = 0.3f;
constexpr float kOutcomeHeight = 400;
constexpr float kOutcomeWithCodeHeight = 500;

}  // namespace

void CloudSaveLoadViewMana::startState(Work work) {
  titleCommonBlackBackWall->ON(true);
  workText_ = work == Work::BackingUp ? L::g("バックアップ中") : L::g("復元中");
  titleCommonBlackBackWall->text->setText(workText_);
}

void CloudSaveLoadViewMana::update() {
  // An empty text means that no work is shown, so the wall's text is left alone.
  if (workText_.empty()) return;
  textAnimeTime_ += Time::deltaTime();
  if (textAnimeTime_ <= kDotSeconds) return;
  textAnimeTime_ = 0;
  // The index moves on before it is used, so the first change after the plain text shows two dots;
  // the fourth entry, blanks, is followed by the first again.
  textAnimeNum_ = (textAnimeNum_ + 1) % std::size(kDots);
  titleCommonBlackBackWall->text->setText(workText_ + kDots[textAnimeNum_]);
}

// Only a failed load passes the error code on; the other outcomes have their own messages.
// Declining shows none and just clears the screen.
void CloudSaveLoadViewMana::loadState(LoadState state, std::string_view errorCode) {
  switch (state) {
    case LoadState::Restored:
      return showOutcome(L::g("復元に成功"));
    case LoadState::Declined:
      return backWallEnd();
    case LoadState::Failed:
      return showOutcome(L::g("復元に失敗"), errorCode);
    case LoadState::NoBackup:
      return showOutcome(L::g("バックアップデータがありません。"));
    case LoadState::Offline:
      return showOutcome(L::g("バックアップデータがありません。") + "\n" + L::g("インターネットに接続して"));
    case LoadState::Broken:
      return showOutcome(L::g("データが壊れています。") + "\n" + L::g("もう一度バックアップしてください。"));
    case LoadState::NeedsUpdate:
      return showOutcome(L::g("アプデして"));
  }
}

void CloudSaveLoadViewMana::saveState(SaveState state, std::string_view errorCode) {
  showOutcome(state == SaveState::Saved ? L::g("バックアップが完了しました。") : L::g("バックアップが失敗しました。"),
              errorCode);
}

void CloudSaveLoadViewMana::loginState(LoginState state) {
  // A successful sign-in shows nothing, as the work goes on behind the wall.
  if (state == LoginState::Failed) showOutcome("Google Play:" + L::g("サインイン失敗"));
}

// The pop-up keeps the title of the confirmation before it.
void CloudSaveLoadViewMana::showOutcome(std::string text, std::string_view errorCode) {
  if (!errorCode.empty()) text.append("\n").append(errorCode);
  titlePopWindow->init(true, errorCode.empty() ? kOutcomeHeight : kOutcomeWithCodeHeight, false);
  titlePopWindow->setumei(text);
  titlePopWindow->button(
      L::g("閉じる"), [this] { backWallEnd(); }, true);
}

void CloudSaveLoadViewMana::backWallEnd() {
  titlePopWindow->closeButonON();
  titleCommonBlackBackWall->OFF();
  // Stops update from writing to the wall after it has been lifted.
  workText_.clear();
}

}  // namespace quarvel
