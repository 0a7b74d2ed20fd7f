// The way into a timed battle, from the game reset's offer to the select window. Every exit runs the waiting reset.

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "ads/analytics.h"
#include "ads/mediation.h"
#include "app/audio/music.h"
#include "app/error_popups.h"
#include "economy/ranking/results.h"
#include "economy/ranking/timed_battle.h"
#include "economy/ranking/tools.h"
#include "engine/random.h"
#include "engine/scene/game_object.h"
#include "engine/while_alive.h"
#include "foundation/actions.h"
#include "foundation/system/clock.h"
#include "foundation/text/localisation.h"
#include "online/time/server_time.h"
#include "save/records/records.h"
#include "screens/overlays/loading_screen.h"
#include "screens/timed_battle/reward_window.h"
#include "screens/timed_battle/select_window.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

constexpr int kDay = TRankTool::kSecondsPerDay;
// Around midnight UTC the server settles the day's ranking.
constexpr int kClosedBeforeMidnight = 30 * 60;
// Both limits are exclusive: a battle can still be entered at exactly 23:30:00 UTC, and again from
// 00:05:00.
constexpr int kClosedAfterMidnight = 5 * 60;

const std::string& title() { return L::g("時間制限バトル"); }

// Compares days by the device clock. It decides only whether a video is asked for; the closed
// hours are judged by the server's time.
bool hasBattledToday() { return TRankTool::deviceDayID() == TimeRankingMana::record().lastEndBattleDayID; }

bool isInClosedHours(double unixTime) {
  const double sinceMidnight = std::fmod(unixTime, kDay);
  return sinceMidnight > kDay - kClosedBeforeMidnight || sinceMidnight < kClosedAfterMidnight;
}

// "HH:mm:ss" in the device's time zone, for that many seconds from midnight UTC.
std::string localTimeOfDay(int fromMidnight) {
  // The added day keeps the sum positive before the remainder, which in C++ would otherwise be
  // negative. Half an hour before midnight at UTC-5 is -1800 - 18000 + 86400 = 66600, or 18:30:00.
  const int second = (fromMidnight + static_cast<int>(QORTime::GetTimeZoneOffSetSec()) + kDay) % kDay;
  return fmt::format("{:02}:{:02}:{:02}", second / 3600, second / 60 % 60, second % 60);
}

std::string explain(TimeRankingMana::Trouble trouble) {
  using enum TimeRankingMana::Trouble;
  if (trouble == NoNetwork) return L::g("インターネットに接続して") + "\nError 510";
  if (trouble == WrongClock) return L::g("端末の時刻が正しくない");
  // Every trouble not handled above gets the maintenance text with its list of possible causes.
  return fmt::format("{}<size=80%>\n\n{}\n・{}\n・{}\n・{}\n", L::g("メンテナンス中です。"),
                     L::gTMP("以下の問題がある可能性が"), L::gTMP("前回のランキングから"),
                     L::gTMP("アプリのアップデートがある"), L::gTMP("その他"));
}

void beginVideo() {
  FirebaseMana::SendEvent(FirebaseMana::Event_Reward_TimeRanking);
  AudioBGM::muteForVideo();
}

}  // namespace

void TimeRankingMana::openRankingWindow_newDungeon(std::function<void()> closeFunc) {
  // Held until one of the exits calls runCloseFunc. A path that ends without that call would leave
  // the game reset waiting.
  windowCloseFunc = std::move(closeFunc);
  checkAllowance();
}

void TimeRankingMana::checkAllowance() {
  // The day's first battle needs no video. After that, a nonzero nextMovieComp shows that one has
  // been watched.
  if (!hasBattledToday() || record().nextMovieComp != 0) return askForTime();
  OverloadWindowMana::ComMesageButton2_EscapeButton2(
      title(), L::g("1日に2回以上参加") + "\n" + L::g("動画広告を見ることで解除"), L::g("動画を見る"),
      L::gTMP("参加しない"), [this] { movieStart(); }, [this] { runCloseFunc(); })
      ->SetWH(580, 420);
}

void TimeRankingMana::askForTime() {
  AllLoadingScreen::inst->on();
  // Between 0.6 and 1.4 seconds, or a tenth of that on a day with a battle already.
  float pause = 0.6f + 0.8f * Random::value();
  if (hasBattledToday()) pause /= 10;  // The player has just sat through a video.

  // One callback serves both outcomes: called with a time on success and with nothing on failure,
  // when the default gives admit an empty value.
  const auto answer = whileAlive(*this, [this](std::optional<double> serverTime = std::nullopt) { admit(serverTime); });
  TRankTool::delay(*this, pause, [answer] { GetTIMEVer3_NewTime優先::GetUnixTime(answer, answer); });
}

void TimeRankingMana::admit(std::optional<double> serverTime) {
  AllLoadingScreen::inst->off();
  if (!serverTime) {
    // Agreeing starts again at checkAllowance, so each retry tests the day and the video anew.
    // Declining lets the reset go on.
    OverloadWindowMana::ComMesageButton2_EscapeButton2(
        title(), L::g("インターネットに接続して") + "\n" + L::g("時間制限バトルに参加しますか"), L::gTMP("はい"),
        L::gTMP("閉じる"), [this] { checkAllowance(); }, [this] { runCloseFunc(); });
  } else if (QORTime::CheckRightTime(QORTime::getNowTime(), *serverTime)) {
    turnAway(explain(Trouble::WrongClock));
  } else if (isInClosedHours(*serverTime)) {
    turnAway(fmt::format("{}\n{} - {}", L::g("以下の時間は参加できません"), localTimeOfDay(-kClosedBeforeMidnight),
                         localTimeOfDay(kClosedAfterMidnight)));
  } else {
    // The reset keeps waiting while the select window is open; closeSelect runs it.
    selectWindow->Open();
    timeRankingResultMana->open_selectWindow(*serverTime);
  }
}

// The reset goes on only after the player has pressed the button, so the reason can be read first.
void TimeRankingMana::turnAway(const std::string& reason) {
  OverloadWindowMana::ComMesageButton1(title(), reason, L::gTMP("はい_了解"), [this] { runCloseFunc(); });
}

void TimeRankingMana::movieStart() {
  if (!AdsManaV2::IsRewardedLoaded()) return turnAway(L::g("読込中です") + "\n" + L::g("しばらくお待ちください"));

  AllLoadingScreen::inst->on();
  const auto onOffline = [this] {
    ErrorInfoPop::NetErrorSmall();
    AllLoadingScreen::inst->off();
    runCloseFunc();
  };
  // The time received is ignored. The request, made without the cache, only shows that the network
  // answers before a video is started.
  GetTIMEVer3_NewTime優先::GetUnixTimeNoCache(whileAlive(*this, [this](double) { showMovie(); }),
                                              whileAlive(*this, onOffline));
}

void TimeRankingMana::showMovie() {
  // Passed for both of the last two callbacks. A call without an argument counts as no reward, and
  // the offer then ends without a battle.
  const auto onEnd = whileAlive(*this, [this](bool isGetReward = false) {
    AudioBGM::resumeAfterVideo();
    AllLoadingScreen::inst->off();
    if (!isGetReward) return runCloseFunc();
    // Saved before the time is asked for, so if that request fails, the retry through
    // checkAllowance does not demand a second video.
    changeRecord().nextMovieComp = 1;
    save();
    askForTime();
  });
  AdsManaV2::RewardedShow(beginVideo, AudioBGM::muteForVideo, {}, onEnd, onEnd);
}

// The member is emptied before the function runs. A second exit thus cannot run the same reset
// twice, and a new offer made from within the callback keeps its own function.
void TimeRankingMana::runCloseFunc() { NullSafe(std::exchange(windowCloseFunc, nullptr)); }

void TimeRankingMana::closeSelect() {
  runCloseFunc();
  selectWindow->object().setActive(false);
}

// Unlike turnAway, this does not wait for the button: the loading screen and the windows are
// closed and the reset runs while the message is still showing.
void TimeRankingMana::openMaintenanceWindow(Trouble type) {
  OverloadWindowMana::ComMesageButton1(title(), explain(type), L::gTMP("閉じる"));
  AllLoadingScreen::inst->off();
  housyuWindow->object().setActive(false);
  closeSelect();
}

}  // namespace quarvel
