// The coins for the time away. The stored reference time is in Unix seconds; up to 1 it is not armed.

#include "app/error_popups.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "economy/ranking/timed_battle.h"
#include "engine/while_alive.h"
#include "foundation/ids.h"
#include "online/time/server_time.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

constexpr int kNoAnswer = 0;
constexpr int kAnswered = 1;

constexpr int kLowestFloor = 6;
constexpr int kBeginnersFloor = 3;
// Hours beyond this count half: 20 h away give (20 + 10) * 0.5 = 15, and from 22 h on the cap of
// 16 holds.
constexpr double kFullRateHours = 10;
constexpr double kMostHours = 16;
// About two minutes: 0.033 h is 118.8 s.
constexpr double kLeastHours = 0.033;

double bonusHours(double secondsAway) {
  if (DataVIro81Wrapper::bestFloorOrBestFloorSum() <= kBeginnersFloor) return 0;
  double hours = secondsAway / 3600;
  if (hours > kFullRateHours) hours = (hours + kFullRateHours) * 0.5;
  return std::min(hours, kMostHours);
}

// Hours and item scale the enemy's coins and the soldier levels together, while 10 coins for each
// best floor come last and stay unscaled; 10 h make the factor (10 + 0.08) * 6 = 60.48.
BigDoubleQOR bonusCoins(const EnemyFloorManager& enemies, double hours) {
  const int bestFloor = DataVIro81Wrapper::bestFloor_bfo0();
  return enemies.GetEnemyCoin(bestFloor)
      .kakeru(0.99)
      .plu(SaveDatMediator::Get重み付き合計SoldierLV() + 1)
      .kakeru((hours + 0.08) * 6)
      .kakeru(1 + 0.01 * KakeraParameMane::GetPara1(ItemID::i24グングニル))
      .plu(bestFloor * 10.0);
}

void restartAt(double realTime) {
  DataVIro81Wrapper::kidouBounusTime_pto9(realTime);
  DataVIro81Wrapper::Save();
}

void askForTime(MainGame& game, std::function<void()> onError) {
  game.mainGameUIC->leftTopButtonUIMana->HoutiKidouBonus_OFF();
  const auto onTime = [&game](double time) { game.kidouBounus_skillTimeCheck_OnNetTime(kAnswered, time); };
  GetTIMEVer3_NewTime優先::GetUnixTime(whileAlive(game, onTime), whileAlive(game, std::move(onError)));
}

}  // namespace

void MainGame::kidouBounus_skillTimeCheck() {
  askForTime(*this, [this] { kidouBounus_skillTimeCheck_OnNetTime(kNoAnswer, 0); });
}

void MainGame::ActKidouBounsFromOfflineBtn() {
  // A failure here bypasses the common handler, so it has to bring back the button that askForTime
  // has just hidden.
  askForTime(*this, [this] {
    ErrorInfoPop::NetErrorSmall();
    mainGameUIC->leftTopButtonUIMana->HoutiKidouBonus_ON();
  });
}

void MainGame::kidouBounus_skillTimeCheck_OnNetTime(int mode, double realTime) {
  if (mainParaMana->timeRankingMana->timeRankingON) return;
  const double since = DataVIro81Wrapper::kidouBounusTime_pto9();
  if (since <= 1) {
    // The first answer only starts the count and pays nothing.
    if (mode == kAnswered) restartAt(realTime);
    return;
  }
  if (mode == kNoAnswer || realTime <= 1) {
    mainGameUIC->leftTopButtonUIMana->HoutiKidouBonus_ON();
    return;
  }

  const double hours = bonusHours(realTime - since);
  // The stored time is left alone here, so a short absence is not lost but adds to the next one. A
  // server time behind the stored one gives negative hours and also ends here.
  if (hours <= kLeastHours) return;
  // Moving the time before the window opens keeps a second answer from paying the same hours
  // again.
  restartAt(realTime);
  windowUIMana->houtiCoinKakutokuWindow(bonusCoins(*enemyFloorMana, hours), "");
}

void MainGame::kidouBounusSetFloor(int floor) {
  if (floor >= kLowestFloor) return;
  // With -1 stored, the next answer from the server starts the count afresh.
  DataVIro81Wrapper::kidouBounusTime_pto9(-1);
  mainGameUIC->leftTopButtonUIMana->HoutiKidouBonus_OFF();
}

}  // namespace quarvel
