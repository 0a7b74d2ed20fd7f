/*
 * Decides whether the running version must be updated, and shows the notice on the title's pop-up,
 * in a pooled window, or both. Two tasks started in `awake` make the check, one after a fixed
 * delay and one after the backend login, and both wait for a title that takes taps. `NewAppOpen`
 * borrows the same title pop-up for another app and counts its showings in the key store.
 */
#include "online/notices/update_notice.h"

#include <algorithm>

#include "app/title/title_buttons.h"
#include "app/title/title_popup.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/backend/backend_client.h"
#include "online/backend/title_data.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/network/http.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "screens/hud/hud.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

using VerUP = PlayFabGameMana_ContentTitleData::VerUP;

constexpr float kNoticeHeight = 400;
constexpr double kFirstCheckDelay = 5;
constexpr double kLoginCheckDelay = 0.1;
constexpr std::size_t kCounterKeyDigits = 8;

bool isUpdateRequired() {
  if (PlayFabMana::inst && PlayFabMana::inst->isKinsiPlayer) return true;
  if (AppSystemDataInit::AppVerInt < AppSystemDataInit::GetMaxVer()) return true;
  const std::vector<VerUP>* entries = VerUP::GetSetting();
  // No entries means no demand. An entry counts from its own time on: with `NewAppVer` 211 and
  // `CheckUnixTime` 1,800,000,000, version 210 is asked to update from that second, and version
  // 211 is not.
  return entries && std::ranges::any_of(*entries, [](const VerUP& entry) {
           return AppSystemDataInit::AppVerInt < entry.NewAppVer && QORTime::GetNowTime() >= entry.CheckUnixTime;
         });
}

void openStorePage() { platform::openLink(platform::settings().text("online.store_page")); }

void openPooledNotice() {
  if (!OverloadWindowMana::inst) return;
  OverloadWindowMana::ComMesageButton1("", L::g("アプデして"), L::g("アプデ"), UNM_AppUpd_AppNew_Mess::OpenUpdURL);
}

void openTitleNotice(TitlePopWindow& popup, std::string_view text) {
  popup.init(true, kNoticeHeight, false);
  popup.title("");
  popup.setumei(text);
}

// A lost count only shows the notice once more.
void storeShowings(const std::string& counter, int times) {
  runGuarded([&] { KeyStoreLoad::Save(times, counter); });
}

bool titleTakesTaps() { return TitleMana::GetTitleType() == TitleMana::TitleType::画面タップ可能; }

// On what the device remembers, in case the backend cannot be reached.
Task<> checkAfterAWhile() {
  co_await seconds(kFirstCheckDelay);
  co_await until(titleTakesTaps);
  UNM_AppUpd_AppNew_Mess::CheckVerUpd();
}

Task<> checkAfterLogin() {
  // The ban and the title data are known only after the login, so this check can find what the
  // earlier one missed.
  co_await until(PlayFabMana::IsLoginAndTitleData);
  co_await until(titleTakesTaps);
  co_await seconds(kLoginCheckDelay);
  UNM_AppUpd_AppNew_Mess::CheckVerUpd();
}

}  // namespace

void UNM_AppUpd_AppNew_Mess::awake() {
  publish(this);
  spawn(*this, checkAfterAWhile());
  spawn(*this, checkAfterLogin());
}

bool UNM_AppUpd_AppNew_Mess::CheckVerUpd() {
  if (!isUpdateRequired()) return false;
  // The check is static and may run without the component or after the title has gone; the pooled
  // notice then stands in.
  const bool hasTitle = inst && inst->titlePopWindow;
  if (hasTitle) {
    openTitleNotice(*inst->titlePopWindow, L::g("アプデして"));
    inst->titlePopWindow->button(L::g("アプデ"), openStorePage, false);
  }
  // A title that is on its way out takes its notice with it.
  if (!hasTitle || !titleTakesTaps()) openPooledNotice();
  MainGameUI::CloseBotMainListWindow();
  return true;
}

void UNM_AppUpd_AppNew_Mess::OpenUpdURL() {
  // The replacement is put up before the link opens, so the notice is still there when the player
  // returns.
  openPooledNotice();
  openStorePage();
}

void UNM_AppUpd_AppNew_Mess::NewAppOpen(std::string_view url, int onTimes) {
  // Replacing a dialog would lose what it has to do on closing, and leave the title stuck.
  if (!titlePopWindow || titlePopWindow->object().activeSelf() || titleCommonBlackBackWall->object().activeSelf())
    return;
  // `titleCommonBlackBackWall` must be set whenever `titlePopWindow` is, for the check above reads
  // both. The unescaped link is what gets hashed and opened.
  const std::string link = platform::urlUnescape(url);
  // The count belongs to the link, so a different link starts again from 0.
  const std::string counter = "N" + QORStr::GetMD5HashString(link).substr(0, kCounterKeyDigits);
  const int shown = KeyStoreVarIro::LoadInt(0, counter);
  // With `onTimes` 3 the notice appears at counts 0, 1 and 2, and no longer at 3.
  if (shown >= onTimes) return;

  const auto visit = [link, counter, onTimes] {
    // A visit ends the showings early: for `onTimes` 3 it stores 4. Adding 1.0 makes the sum a
    // double, so the largest int does not overflow here.
    storeShowings(counter, counterToInt(onTimes + 1.0));
    platform::openLink(link);
  };
  openTitleNotice(*titlePopWindow, L::g("新作アプリだしました！"));
  titlePopWindow->button(
      L::g("新作見る"), visit, L::g("閉じる"), [this] { titlePopWindow->closeButonON(); }, true);
  // Counted when shown, whatever the player answers; a later visit overwrites this count.
  storeShowings(counter, shown + 1);
}

}  // namespace quarvel
