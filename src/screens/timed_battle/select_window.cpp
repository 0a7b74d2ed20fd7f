/*
 * Runs the window in which a timed battle is chosen. Open() shows it and writes its texts, ending
 * in visiUPD(), which reads the league and the best result from the saved record and can also be
 * called alone. The start buttons hand a time limit to the manager, the reward buttons open the
 * reward window, and Close() reports back to the manager.
 */
#include "screens/timed_battle/select_window.h"

#include <fmt/format.h>

#include "economy/ranking/timed_battle.h"
#include "engine/ui/text.h"
#include "foundation/system/clock.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/records/records.h"
#include "screens/timed_battle/reward_window.h"
#include "screens/widgets/button.h"

namespace quarvel {
namespace {

// A place of 0 is no result yet.
std::string bestLine(int place, int floor) {
  if (place == 0) return L::g("最高 -%(-)");
  // [0] is the place and [1] the floor: 12 and 230 turn the text written here into 最高 12%(230階).
  return QORStr::Rep(QORStr::Rep(L::g("最高 [0]%([1]階)"), "[0]", std::to_string(place)), "[1]", std::to_string(floor));
}

}  // namespace

void TimeRankingWindow_select::Open() {
  WinActiveTrueAndEscape();
  openRankingSelect();
}

void TimeRankingWindow_select::Close() {
  WinActiveFalse();
  // The back key and BUTTON_close() also go through Close(), so the manager is told for them as
  // well.
  mana->closeSelect();
}

void TimeRankingWindow_select::openRankingSelect() {
  const std::string dayTurn = QORTime::getTimeZoneOffSet();
  titleText->setText(L::g("時間制限バトル"));
  // The rewards and the update share one time, hence dayTurn twice.
  setumeiText->setText(fmt::format("{}\n{}\n{} {}\n{} {}", L::g("時間制限内で最上階を競う"),
                                   L::g("順位に応じて、報酬を"), L::g("報酬獲得時間"), dayTurn, L::g("更新時間"),
                                   dayTurn));
  sankaSetumei1Text->setText(L::g("参加するバトルを選んでください"));
  sankaSetumei2Text->setText(L::g("更新時間まで、違うバトルに参加することができません。"));
  sankaSetumei2Text->object().setActive(false);

  seigen10Title->setText(TimeRankingMana::timeLimitText(TimeRankingMana::kTenMinutes));
  seigen20Title->setText(TimeRankingMana::timeLimitText(TimeRankingMana::kTwentyMinutes));
  seigen20Mizissou->setText(L::g("未実装") + "\n" + L::g("アップデートで追加します"));
  for (ButtonW* button : {seigen10SankaButton, seigen20SankaButton}) button->buttonTMP->setText(L::g("参加"));
  for (ButtonW* button : {seigen10HousyuButton, seigen20HousyuButton}) button->buttonTMP->setText(L::g("報酬"));
  visiUPD();
}

void TimeRankingWindow_select::visiUPD() {
  const TimeRanking& saved = TimeRankingMana::record();
  leagueText->setText(TimeRankingMana::getLeaguStr());
  seigen10Setumei->setText(bestLine(saved.best10Rank, saved.best10Floor));
  // Zeros give the line for no result; nothing is read from the record for this limit.
  seigen20Setumei->setText(bestLine(0, 0));
}

void TimeRankingWindow_select::BUTTON_start1MRanking() { mana->timeRankingStartPlay(TimeRankingMana::kTenMinutes); }

void TimeRankingWindow_select::BUTTON_start2MRanking() { mana->timeRankingStartPlay(TimeRankingMana::kTwentyMinutes); }

void TimeRankingWindow_select::BUTTON_housyu1MRanking() { mana->housyuWindow->openWindow(); }

}  // namespace quarvel
