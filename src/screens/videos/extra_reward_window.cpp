/*
 * Offers a video after a timed battle and records the reward that it earns. OpenAndCheck() opens
 * the window only when a video is loaded. ActShow() hides it, puts up the loading screen and asks
 * for the time; if that succeeds, showVideo() starts the video, keepReward() stores a flag once
 * the reward is earned, and endVideo() clears up.
 */
#include "screens/videos/extra_reward_window.h"

#include <fmt/format.h>

#include "ads/extra_reward_watcher.h"
#include "ads/mediation.h"
#include "app/audio/music.h"
#include "app/error_popups.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "online/time/server_time.h"
#include "save/records/save_data.h"
#include "screens/overlays/loading_screen.h"
#include "screens/widgets/button.h"

namespace quarvel {
namespace {

void beginVideo() {
  DougaAdHousyuKansiUpd::PlayDouga();
  AudioBGM::muteForVideo();
}

void keepReward() {
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_TimeRankingTuikaHousyu = true;
  SaveDataNoCloud::mana().Save(DataSaveType::LUPD);
}

// Serves both the close and the error, so the loading screen that ActShow() put up goes away in
// either case.
void endVideo() {
  AllLoadingScreen::inst->off();
  AudioBGM::resumeAfterVideo();
  DougaAdHousyuKansiUpd::CloseDouga();
}

// The close has nothing to add: whenever the reward was earned, the reward action has run before it.
void showVideo(double /*unixTime*/) {
  AdsManaV2::RewardedShow(
      beginVideo, AudioBGM::muteForVideo, keepReward, [](bool) { endVideo(); }, endVideo);
}

}  // namespace

void DougaAdTimeRankingTuikaHousyuWindow::awake() {
  okBtn->onClick = [this] { ActShow(); };
  closeBtn->onClick = [this] { ActClose(); };
}

bool DougaAdTimeRankingTuikaHousyuWindow::OpenAndCheck() {
  const bool hasVideo = AdsManaV2::IsRewardedLoaded();
  if (hasVideo) {
    Open();
  } else {
    // Called even if the window was not open, since Close() also reports to DougaAdHousyuKansiUpd.
    Close();
  }
  return hasVideo;
}

void DougaAdTimeRankingTuikaHousyuWindow::Open() {
  WinActiveTrueAndEscape();
  titleTxt->setText(L::gTMP("ボーナス！"));
  okBtn->buttonTMP->setText(
      fmt::format("{}\n<size=120%>{}x{}</size>", L::gTMP("動画を見る"), L::GetIcoスキル青(), HousyuSkillUp1Times));
  setumeiTxt->setText(L::g("動画広告を見ると追加報酬を獲得できます。海外はちょっと違う"));
}

void DougaAdTimeRankingTuikaHousyuWindow::Close() {
  DougaAdHousyuKansiUpd::Close動画広告タイムランキング追加報酬_再生せずに閉じた();
  WinActiveFalse();
}

void DougaAdTimeRankingTuikaHousyuWindow::ActShow() {
  // Not Close(), which would report the offer as closed without a video.
  object().setActive(false);
  AllLoadingScreen::inst->on();
  // Neither callback uses the window, so both can run after it is hidden.
  GetTIMEVer3_NewTime優先::GetUnixTimeNoCache(showVideo, [] {
    AllLoadingScreen::inst->off();
    ErrorInfoPop::NetErrorSmall();
  });
}

}  // namespace quarvel
