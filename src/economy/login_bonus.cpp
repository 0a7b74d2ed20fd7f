/*
 * Decides whether a daily bonus is due, pays it and remembers the day. A timer regularly compares
 * the current day with the last one collected and signals the HUD; opening the bonus asks for the
 * time again, and the answer tells the window whether a bonus is due, already collected or
 * unavailable without a connection. The normal and the plus bonus pay out as their window opens,
 * and both finish in UpdateLastDay, which stores the day, raises the count of collected days and
 * saves. Amounts follow from that count, so they must be worked out before it rises.
 */
#include "economy/login_bonus.h"

#include <climits>

#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "engine/frame_time.h"
#include "engine/while_alive.h"
#include "foundation/ids.h"
#include "foundation/system/clock.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/time/server_time.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/rewards/login_calendar.h"
#include "screens/windows/window_hub.h"

namespace quarvel {

namespace {

using Counters = DataVIro81Wrapper;

constexpr int kTimeReceived = 1;
// From this level of the book of prophecy on, a missed day does not break the streak.
constexpr int kForgivingLevel = 3;

int dayOf(double unixTime) { return counterToInt(unixTime / 86'400); }
bool isNewDay(int day) { return Counters::roguinBounasLastTime_pto14() < day; }
// Stopping one below INT_MAX leaves room for the + 1 in UpdateLastDay and getRoguinBounasAsita.
int collectedDays() { return std::clamp(Counters::roguinBounasGetTimes_pto15(), 0, INT_MAX - 1); }

// Days since the first of the streak; nothing before the first plus bonus.
std::optional<int> savedStreak() {
  const double streak = Counters::GetSin50(Counters::Sin::LoginBonusRenzoku);
  if (std::isinf(streak) || counterToInt(streak) < 0) return std::nullopt;
  // The cap leaves room to count a whole window of days past the streak without overflow.
  return std::min(counterToInt(streak), INT_MAX - LoguinBonusPlusWindow::kDays);
}

std::string crystals(int count) { return fmt::format("{}x{}", L::GetIcoクリスタル(), count); }

// The lower half of both normal windows: what tomorrow brings, and a hint at the book of prophecy.
std::string outlook(int tomorrow) {
  const std::string dayTurn = LoginBonusMana::dayTurnText();
  return fmt::format("{}{}\n  {}\n\n<size=75%>{}", L::g("明日のデイリーボーナス"),
                     dayTurn.empty() ? "" : fmt::format("<size=19> ({})</size>", dayTurn), crystals(tomorrow),
                     QORStr::Rep(L::gTMP("ログインボーナスはアイテム取得報酬強化"), "[0]", L::gTMP("予言の書")));
}

CommonPopWindow& showMessage(const std::string& text, std::function<void()> closeFunc) {
  return *OverloadWindowMana::ComMesageButton1(L::g("デイリーボーナス"), text, L::gTMP("閉じる"), std::move(closeFunc));
}

float normalWidth() { return 620 + L::LZ(0, 0, 0, 0, 0, 30, -60, 30); }

}  // namespace

void LoginBonusMana::UPD() {
  rouginBounasTime_ += Time::deltaTime();
  if (rouginBounasTime_ <= kCheckInterval) return;
  roguinBounasCheck();
  // Restarting from 0 drops the overshoot, so at least a full interval passes between two checks.
  rouginBounasTime_ = 0;
}

void LoginBonusMana::roguinBounasCheck() {
  // This only signals the HUD. Whether a bonus is paid is decided later, from the time that
  // LoguinBonusOpenCheckStart asks for.
  if (isNewDay(dayOf(QORTime::getNowTime()))) mainC->mainGameUIC->leftTopButtonUIMana->BoxGreen_ON();
}

void LoginBonusMana::LoguinBonusOpenCheckStart() {
  // The answer may come after a delay and both lambdas capture this, so they are tied to the
  // lifetime of the object.
  GetTIMEVer3_NewTime優先::GetUnixTime(
      whileAlive(*this, [this](double time) { RoguinBounasGetCheck(kTimeReceived, time); }),
      whileAlive(*this, [this] { RoguinBounasGetCheck(0, 0); }));
}

void LoginBonusMana::RoguinBounasGetCheck(int mode, double time) {
  const bool noNet = mode != kTimeReceived;
  const bool isDue = !noNet && isNewDay(dayOf(time));
  // Just one of the three cases applies: a day number when the bonus is due, otherwise 0 with
  // either the collected flag or the flag for no connection.
  mainC->windowUIMana->roguinBounasuKakutokuWindowStart(isDue ? dayOf(time) : 0, !noNet && !isDue, noNet);
}

bool LoginBonusMana::IsPlusBonus() { return KakeraParameMane::GetPara1(ItemID::i57予言の書＿) >= 1; }

void LoginBonusMana::NormalRoguinBonusGetWinStart(int day, std::function<void()> closeFunc) {
  const int today = getRoguinBounasKyou();
  MainParameMana::AddOrUseOldCrystal(today);

  const std::string gain = QORStr::Rep(L::g("[0]を獲得しました！"), "[0]", "  " + crystals(today) + " ");
  CommonPopWindow& window = showMessage(gain + "\n\n" + outlook(getRoguinBounasAsita()), std::move(closeFunc));
  window.SetWH(normalWidth(), 450);
  window.SetTextSize(26);
  // Comes last because it raises the collected count: run earlier, today's amount and tomorrow's
  // would both move on by one day.
  UpdateLastDay(day);
}

// Today's bonus is counted already, so "today" is the next one.
void LoginBonusMana::NormalRoguinBonusNoGetWinStart(std::function<void()> closeFunc) {
  showMessage(L::g("今日のデイリーボーナスは") + "\n\n\n" + outlook(getRoguinBounasKyou()), std::move(closeFunc))
      .SetWH(normalWidth(), 460);
}

void LoginBonusMana::NormalRoguinBonusNoNetWinStart() {
  CommonPopWindow& window = showMessage(
      L::g("デイリーボーナスはインターネットに") + "\n\n" + L::g("ネットに接続している場合、正しい時間では"), {});
  window.SetTextAutoMax(24);
  window.SetWH(560, 500);
}

void LoginBonusMana::PlusLoginBonusWinStart(int currentNetDay) {
  const int lastDay = Counters::roguinBounasLastTime_pto14();
  // A second call on the same day pays nothing.
  if (currentNetDay == lastDay) return;

  const int level = ItemFuncExtends::GetItemLV(ItemID::i57予言の書＿);
  const std::optional<int> oldStreak = savedStreak();
  // With last day 100 and streak 4, day 101 gives streak 5. Day 103 starts again at 0 below the
  // forgiving level, and also gives 5 from that level on: missed days are forgiven, not counted.
  const bool unbroken = oldStreak && (currentNetDay - 1 == lastDay || level >= kForgivingLevel);
  const int streak = unbroken ? *oldStreak + 1 : 0;
  loguinBonusPlusWindow->Open(oldStreak.value_or(0), streak, level);

  // The rewards are read from the window's current panel, so Open has to receive the new streak
  // first.
  const LoguinBonusPlusDayPanalOne& today = loguinBonusPlusWindow->GetCurrentPanel();
  if (today.getCry > 0) MainParameMana::AddOrUseOldCrystal(today.getCry);
  mainC->mainParaMana->GetBoxRed_SiteiTimes(today.getRed);
  for (int i = 0; i < today.GetGold; ++i) mainC->mainParaMana->GetBoxGoldLV2();
  if (today.GetSolSkillCrystalAoCount > 0) SaveDatMediator::AddSolSkillCrystal青(today.GetSolSkillCrystalAoCount);
  if (today.GetSolSkillCrystalAkaCount > 0) SaveDatMediator::AddSolSkillCrystal赤(today.GetSolSkillCrystalAkaCount);

  // Not saved on its own: UpdateLastDay saves right after, so streak and day are written together.
  Counters::SetSin50_NotSave(Counters::Sin::LoginBonusRenzoku, streak);
  UpdateLastDay(currentNetDay);
}

void LoginBonusMana::UpdateLastDay(int currentNetDay) {
  // The later day wins, so an earlier one cannot set the stored day back and make a bonus due
  // again.
  Counters::roguinBounasLastTime_pto14(std::max(Counters::roguinBounasLastTime_pto14(), currentNetDay));
  Counters::roguinBounasGetTimes_pto15(collectedDays() + 1);
  Counters::Save();
}

int LoginBonusMana::getRoguinBounasNum(int n) {
  if (n == 0) return 8;
  // The widest step is tested first, since 30 is also a multiple of 10 and 5. Counts 1, 5, 7, 10
  // and 30 give 10, 10, 8, 15 and 20 crystals.
  if (n % 30 == 0) return 20;
  if (n % 10 == 0) return 15;
  return n == 1 || n % 5 == 0 ? 10 : 8;
}

int LoginBonusMana::getRoguinBounasKyou() { return getRoguinBounasNum(collectedDays()); }
int LoginBonusMana::getRoguinBounasAsita() { return getRoguinBounasNum(collectedDays() + 1); }

std::string LoginBonusMana::dayTurnText() {
  return QORTime::GetTimeZoneOffSetSec() == 0 ? "" : L::g("更新時間") + " " + QORTime::getTimeZoneOffSet();
}

}  // namespace quarvel
