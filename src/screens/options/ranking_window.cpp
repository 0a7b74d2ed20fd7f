/*
 * Asks the server how the player's best floor, or time to a given floor, compares with other
 * players', and turns the reply into a marker, a percentage and a stored coin bonus. Picking a tab
 * sets currentType and sends a request through that tab's own server object, with the loading
 * screen on until the reply is handled. Both kinds of reply are reduced to a distance from the
 * top, between 0 and 1, from which one shared routine updates the texts and the counters. Bonuses
 * change in memory first and are saved as the window closes.
 */
#include "screens/options/ranking_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/audio/sound_effects.h"
#include "battle/sprites/icons.h"
#include "economy/items/item_service.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/ranking/floor_times.h"
#include "online/ranking/histogram.h"
#include "save/counters.h"
#include "screens/overlays/loading_screen.h"
#include "screens/widgets/button.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

constexpr std::string_view kCoin = R"(<sprite="QOREmoji" index=2>)";

// A ranking's slot holds 100 less the player's top percentage, and -1 until it has been looked at.
double bonusPercent(int slot) { return std::max(0.0, Counters::GetSin50(slot) / 100); }

// Milestones are counted from 0 and the time tabs from 1, so type 1 reads the first milestone. 最上階
// has none and must not be passed.
std::string floorName(int type) {
  return QORStr::Rep(L::gTMP("[0]階"), "[0]", std::to_string(FloorTimeRankMana::kMilestones.at(type - 1)));
}

std::string recordHeading() { return fmt::format("<size=80%>{}\n</size>", L::gTMP("現在の記録")); }

CommonPopWindow& tell(std::string_view title, std::string_view text, float width) {
  CommonPopWindow& popup = *OverloadWindowMana::ComMesageButton1(title, text, L::gTMP("閉じる"));
  popup.SetWH(width, 380);
  return popup;
}

// The rankings could not be fetched.
void Error() {
  tell("", L::g("エラー"), 600).picture = IcoGraMana::inst->icoNoNetwork;
  AllLoadingScreen::inst->off();
}

// 0 is the top of the bar and 1 its foot.
void SetLine(RectTransform& marker, float t) {
  const float height = marker.object().parent()->rect().size().y;
  // Y is measured from the middle of the bar, so a t of 0.25 lands a quarter of the height above
  // it and a t of 1 half the height below.
  marker.object().setLocalY((clamp01(1 - t) - 0.5f) * height);
}

}  // namespace

RankingWindow::RankingWindow() = default;
RankingWindow::~RankingWindow() = default;

void RankingWindow::Open() {
  if (Counters::bestFloorOrBestFloorSum() < kLowestFloor) {
    tell(L::g("ランキング"), QORStr::Rep(L::g("170階以上必要です"), "170", std::to_string(kLowestFloor)), 600);
    return;
  }
  for (int type = 0; type < kTypeCount; ++type) {
    tabs[type]->buttonTMP->setText(type == 最上階 ? L::gTMP("最上階") : L::gTMP("時間") + "\n" + floorName(type));
  }
  currentType = 最上階;
  closeOnSave = false;
  SetValSetumei2();
  WinActiveTrueAndEscape();
  // The player's marker waits at the foot until a reply moves it.
  SetLine(*lineMyRTF, 1);
  SetLine(*line25RTF, 0.25f);
  SetLine(*line75RTF, 0.75f);
  StartType();
}

void RankingWindow::Close() {
  WinActiveFalse();
  if (closeOnSave) Counters::Save();
}

void RankingWindow::BUTTON_Type(int type) {
  if (type < 0 || type >= kTypeCount) return;
  currentType = static_cast<Type>(type);
  StartType();
  AudioSound::Sound_System_Ok();
}

void RankingWindow::StartType() {
  if (currentType == 最上階) {
    askForBestFloors();
  } else if (!askForTimes()) {
    // Nothing has been sent, so no reply would come to turn the loading screen off; returning here
    // keeps it from going on.
    tell(L::g("ランキング"), L::gTMP("記録がありません"), 580);
    return;
  }
  AllLoadingScreen::inst->on();
  // Uses setumei1, which the request method above has just rebuilt for this tab.
  showRecord("???");
  titleText->setText(L::g("ランキング"));
  myNumTMP->setText("???%");
  for (ButtonW* tab : tabs) tab->offHigh();
  tabs[currentType]->onHigh();
}

RankingServerMana& RankingWindow::server() {
  // Made at a tab's first request and kept in its slot, so later requests for that tab go to the
  // same object.
  auto& slot = _RankingServerMana[currentType];
  if (!slot) slot = std::make_unique<RankingServerMana>();
  return *slot;
}

void RankingWindow::askForBestFloors() {
  const int best = Counters::bestFloorOrBestFloorSum();
  server().GetRank(std::bind_front(&RankingWindow::RankRes_BestFloor, this), best, currentType, QORURL::url_Ranking1);
  setumei1 = fmt::format("{}{} {}", recordHeading(), L::gTMP("最上階"), best);
}

// False when the player has no time for this floor.
bool RankingWindow::askForTimes() {
  const int time = FloorTimeRankMana::GetFloorTime(currentType - 1);
  if (time <= FloorTimeRankMana::NoDataTime) return false;
  // The server is sent the same type for all five floors.
  server().GetRank(std::bind_front(&RankingWindow::RankRes_Fast, this), time, currentType, QORURL::url_Ranking2,
                   {{"s_type", "t1"}, {"s_time", std::to_string(time)}});
  setumei1 = fmt::format("{}<size=97%>{}\n{} - {}{}", recordHeading(), L::gTMP("最高到達時間"), floorName(currentType),
                         time, QORStr::RT_Size(L::gTMP("秒"), 85));
  return true;
}

// Counts the player in the total but not among those below, so the share stays under 1. With {200:
// 3, 300: 4, 500: 2} and a myVal of 300, seven others out of ten players give 0.7. Ties count as
// below.
std::optional<float> RankingWindow::GetMyRank(const Histogram& histogram, int myVal) {
  if (histogram.empty()) return std::nullopt;
  std::int64_t total = 1;
  std::int64_t below = 0;
  for (const auto& [value, players] : histogram) {
    total += players;
    if (value <= myVal) below += players;
  }
  return static_cast<float>(below) / static_cast<float>(total);
}

void RankingWindow::RankRes_BestFloor(const Histogram* histogram, int myVal, int type) {
  const std::optional<float> rank = histogram ? GetMyRank(*histogram, myVal) : std::nullopt;
  rank ? showStanding(1 - *rank, type) : Error();
}

// A shorter time is better, so the share of times up to the player's already is the distance from
// the top. It works on a copy because the entries for 0 and 1 are removed first; if no others are
// left, GetMyRank() returns nothing and the error is shown.
void RankingWindow::RankRes_Fast(const Histogram* histogram, int myVal, int type) {
  Histogram times = histogram ? *histogram : Histogram();
  for (const int noRecord : {0, 1}) times.erase(noRecord);
  const std::optional<float> rank = GetMyRank(times, myVal);
  rank ? showStanding(*rank, type) : Error();
}

void RankingWindow::showStanding(float fromTop, int type) {
  // Cuts to three decimals without rounding up: 0.123456 gives 12.345, and SetValData() then
  // receives about 87.655, worth a bonus of about 0.877 percent.
  const float percent = std::floor(fromTop * 100 * 1000) / 1000;
  myNumTMP->setText(L::percent(L::decimal(formatFixed(percent, 3))));
  SetLine(*lineMyRTF, fromTop);
  AllLoadingScreen::inst->off();
  SetValData(100 - percent, type);
  // Read back after SetValData(), so that the new bonus is shown and not the earlier one.
  showRecord(L::decimal(formatFixed(bonusPercent(Counters::Sin::RankingVal.at(type)), 2)));
  SetValSetumei2();
}

void RankingWindow::SetValData(double val, int type) {
  const int slot = Counters::Sin::RankingVal.at(type);
  // An unchanged standing costs neither an item update nor a save.
  if (val == Counters::GetSin50(slot)) return;
  closeOnSave = true;
  Counters::SetSin50_NotSave(slot, val);
  kakeraParaMana->AllItemUpdate();
  if (!object().activeSelf()) Counters::Save();  // The back key has closed the window during the wait.
}

void RankingWindow::showRecord(std::string_view bonus) {
  setumeiTMP->setText(
      fmt::format("{}<size=45%>\n\n<size=82%>{}\n{}{}", setumei1, L::gTMP("ボーナス"), kCoin, L::percent(bonus)));
}

void RankingWindow::SetValSetumei2() {
  double total = 0;
  for (const int slot : Counters::Sin::RankingVal) total += bonusPercent(slot);
  setumei2TMP->setText(fmt::format("{}\n{}{}", L::gTMP("合計"), kCoin, L::percent(L::decimal(formatFixed(total, 2)))));
}

}  // namespace quarvel
