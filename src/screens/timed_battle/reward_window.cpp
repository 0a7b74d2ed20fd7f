/*
 * Fills the timed battle's reward window from the saved record, while the player's place arrives
 * separately. openWindow() writes the fixed notes and calls rankUpdate_fast(), which shows a
 * loading text; rankUpdate_fromNet() replaces that text with the place. Both updates end in
 * visiUPD(), which decides by day ids whether there is a result for today and renews what depends
 * on the league.
 */
#include "screens/timed_battle/reward_window.h"
#include "screens/widgets/window.h"

#include <fmt/format.h>

#include "economy/ranking/network.h"
#include "economy/ranking/results.h"
#include "economy/ranking/timed_battle.h"
#include "economy/ranking/tools.h"
#include "engine/ui/text.h"
#include "foundation/system/clock.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/records/records.h"

namespace quarvel {
namespace {

std::string rules() {
  const std::string promotion =
      QORStr::Rep(L::gTMP("[0]%以上でランクが上がります。"), "[0]", std::to_string(LeagueMove::kPromotionPlace));
  return fmt::format("{0}{1} {2}\n{0}{3}\n{0}{4}", L::gTMP("■"), L::gTMP("報酬獲得時間"), QORTime::getTimeZoneOffSet(),
                     promotion, L::gTMP("1日参加しないとランクが下が"));
}

std::string withLeague(const std::string& heading) { return heading + "     " + TimeRankingMana::getLeaguStr(); }

}  // namespace

void TimeRankingWindow_housyu::awake() {
  メイン最上階見出しTxt->setText(L::gTMP("最高"));
  メイン順位見出しTxt->setText(L::gTMP("順位"));
  順位見出しTxt->setText(L::gTMP("順位"));
  報酬見出しTxt->setText(L::gTMP("報酬"));
  zyuniListTMP->setText(mana->timeRankingHousyuMana.GetZyuniListStr());
}

void TimeRankingWindow_housyu::openWindow() {
  showWindow(
      *this, [this] { BUTTON_close(); }, FieldTouch::Blocked, OpenSound::None);
  tyuuiSetumeiText->setText(rules());
  tyuui3->setText(L::gTMP("データの取得に失敗") + "\n" +
                  L::gTMP("ランキングは終了するまで、インターネットに接続してください。"));
  // No floor is passed, so the floor text keeps what it last showed.
  rankUpdate_fast(std::nullopt);
}

void TimeRankingWindow_housyu::visiUPD() {
  const TimeRanking& saved = TimeRankingMana::record();
  const bool hasEntered = TRankTool::deviceDayID() == saved.startBattleDayID;
  // A record counts only if a battle was started today and the last one ended on that same day.
  // With today as day 120, a start of 120 and an end of 119 hide the record and leave the note at
  // its first line; a start of 119 also adds the hint on how to enter.
  showRecord(hasEntered && saved.startBattleDayID == saved.lastEndBattleDayID);

  std::string note = L::gTMP("今日の記録はまだ");
  if (!hasEntered) note += fmt::format("\n{}\n{}", L::g("時間制限バトルは新ダンジョンで"), L::g("170階以上必要です"));
  tyuui2->setText(note);
  tyuui3->object().setActive(mana->timeRankingNetworkMana->sendTimeingNetField());

  titleText->setText(withLeague(TimeRankingMana::timeLimitText(TimeRankingMana::kTenMinutes)));
  housyuItiranTitleText->setText(withLeague(L::gTMP("報酬")));
  // The rewards differ by league, so this column is rewritten here, while awake() sets the column
  // of places once.
  housyuListTMP->setText(mana->timeRankingHousyuMana.GetHousyuListStr(saved.myLeague));
}

void TimeRankingWindow_housyu::showRecord(bool shown) {
  tyuui2->object().setActive(!shown);
  メイン最上階見出しTxt->object().setActive(shown);
  メイン順位見出しTxt->object().setActive(shown);
}

void TimeRankingWindow_housyu::rankUpdate_fast(std::optional<int> floor) {
  if (floor) bestFloorText->setText(std::to_string(*floor));
  zyuniText->setText(fmt::format("<size=24>{}...</size>", L::gTMP("読込中です")));
  visiUPD();
}

void TimeRankingWindow_housyu::rankUpdate_fromNet(int floor, int zyuni) {
  bestFloorText->setText(std::to_string(floor));
  zyuniText->setText(L::percent(std::to_string(zyuni)));
  visiUPD();
}

// The FieldTouch value has to match the one in openWindow(), or the window would not be taken out
// of the router's blocking set.
void TimeRankingWindow_housyu::BUTTON_close() { hideWindow(*this, FieldTouch::Blocked); }

}  // namespace quarvel
