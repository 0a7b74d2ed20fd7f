/*
 * Books coins and crystals, queues and opens chests and builds the text of the statistics. Changes
 * to the purse go to SaveDatMediator first and to the display right after, so the two agree. Red
 * chests travel as floor indices: setNotGetItem stacks them, and getOnGetItem later takes one out,
 * raises an item for it and shows that item. Gold chests of the second level are kept as coded
 * numbers in a list of their own.
 */
#include "economy/hub.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "battle/sprites/icons.h"
#include "economy/items/chest_draw.h"
#include "economy/items/inventory.h"
#include "economy/login_bonus.h"
#include "economy/upgrades/stat_formulas.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "online/ids/machine_id.h"
#include "online/reports/player_data_report.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/windows/window_hub.h"

namespace quarvel {

namespace {

using Counters = DataVIro81Wrapper;

// What the conversion of an unreadable old save leaves in the purse is at or below this.
constexpr double kBrokenCoins = -99'999;
constexpr int kEnemiesForBrokenCoins = 5;

int topFloor(int targetMaxFloor) {
  if (targetMaxFloor == MainParameMana::kTopFloor) return Counters::bestFloorOrBestFloorSum();
  // A request above the cap is brought down to it. Very low numbers pass unchanged, and
  // drawRewardFloor then falls back to its lowest floor.
  return std::min(targetMaxFloor, EnemyFloorManager::ZissouFloorIndex + 2);  // A server may have named it.
}

// The index of a fifth floor from 110 to 990, at least 50 below the top where there is room.
int drawRewardFloor(int top) {
  constexpr int kLowest = 110;
  constexpr int kHighest = 990;
  constexpr int kBelowTop = 50;
  // A top of 300 draws between 110 and 250; a 237 is rounded down to 235 and returned as index
  // 234. A top of 160 or less always gives index 109.
  const int floor = top > kLowest + kBelowTop ? Random::range(kLowest, top - kBelowTop) : kLowest;
  return std::min(floor / 5 * 5, kHighest) - 1;
}

// The sum is formed as a double, so counterToInt gets the true total and not an int that has
// wrapped.
void addTo(const auto& counter, double amount) { counter(counterToInt(counter() + amount)); }

// Raises the item by `levels`, but by at least one, and pushes the effects once.
KakeraParameMane::Item raiseItem(int itemID, int levels) {
  // Starts at 1 because the last raise is the one below: three levels make two quiet raises and
  // one that pushes the effects. Zero or a negative number still raises once.
  for (int i = 1; i < levels; ++i) ItemGetMana::LVUPITEM_GetItemFromItemID(itemID, false, true);
  return ItemGetMana::LVUPITEM_GetItemFromItemID(itemID, true, false);
}

std::string duration(double seconds) { return L::duration(counterToInt(seconds)); }

// The statistics as (label, value), one to a line.
std::vector<std::pair<std::string, std::string>> statistics() {
  const auto indented = [](std::string_view key) { return "　" + L::g(key); };
  // plu changes the number it is called on, so it works on a copy. Without the copy, looking at
  // the statistics would add the lifetime sum to the run's coins.
  const BigDoubleQOR allCoins = BigDoubleQOR(SaveDatMediator::coinRuikeiExp()).plu(SaveDatMediator::coinRuikeiSumExp());
  // Headings and the blank row carry an empty value, which keeps the two columns level. An attack
  // factor of 1.25 appears as 25 percent.
  return {
      {L::g("現在"), ""},
      {indented("コイン"), L::Tani(SaveDatMediator::GetReadCoin())},
      {indented("プレイ時間"), duration(Counters::playTime_pto4())},
      {indented("最上階"), std::to_string(Counters::bestFloor_bfo0())},
      {"　+" + L::g("攻撃力"), L::percent(L::Tani(ParameHeroMyMana::itemAttackFactor() * 100 - 100))},
      {"", ""},
      {L::g("累積"), ""},
      {indented("コイン"), L::Tani(allCoins)},
      {indented("プレイ時間"), duration(Counters::playTimePlusSum())},
      {indented("勇者召喚数"), L::Tani(static_cast<double>(Counters::heroMakeSum_bfo5()))},
      {indented("最上階"), std::to_string(Counters::bestFloorOrBestFloorSum())},
      {indented("獲得アイテム"), std::to_string(ItemFuncExtends::GetItemIdTypeSum())},
      {indented("別世界の回数"), std::to_string(Counters::resetTimes_pto7())},
  };
}

}  // namespace

void MainParameMana::start() {
  // Tested before the plain negative case, which would match these values too and leave the player
  // with 0. A purse of -5 does become 0; one at the limit gets the coins of five enemies from the
  // best floor.
  if (SaveDatMediator::GetReadCoin() <= kBrokenCoins) {
    const BigDoubleQOR coins = mainC->enemyFloorMana->GetEnemyCoin(Counters::bestFloor_bfo0());
    SaveDatMediator::SetCoin(coins.getKakeru(kEnemiesForBrokenCoins));
  } else if (SaveDatMediator::GetReadCoin().num < 0) {
    SaveDatMediator::SetCoin(0);
  }
  showCoins();
}

void MainParameMana::update() {
  Counters::playTime_pto4(Counters::playTime_pto4() + Time::deltaTime());
  // Play time also runs during the tutorial, but the login bonus waits for its end.
  if (tyutoriaruEnd) loginBonusMana->UPD();
}

void MainParameMana::firstInit() { GetMIDMana::GetMID(true); }

void MainParameMana::showCoins() { mainC->mainGameUIC->setCoin(SaveDatMediator::GetReadCoin()); }

void MainParameMana::AddCoinAndUI(const BigDoubleQOR& t) {
  // Only gains enter the run's total. A negative amount still reaches the purse in the next line.
  if (t > 0) SaveDatMediator::coinRuikeiExp().plu(t);
  SaveDatMediator::AddCoin(t);
  showCoins();
}

void MainParameMana::UseCoinAndUI(const BigDoubleQOR& t) {
  SaveDatMediator::UseCoin(t);
  showCoins();
}

bool MainParameMana::IsUpCoin(double t) { return SaveDatMediator::GetReadCoin() >= t; }

bool MainParameMana::IsUpCoin(const BigDoubleQOR& t) {
  // An infinite price is refused before any comparison, however full the purse is.
  return !t.IsInfinity() && SaveDatMediator::GetReadCoin().isMyBig(t) >= 0;
}

void MainParameMana::AddOrUseOldCrystal(int t) {
  SaveDatMediator::AddOrUseCry(t);
  if (t < 0) {
    // Converted to double before the sign is turned, because the lowest int has no positive
    // counterpart. Spending 30 arrives as -30 and adds 30 to the counter.
    addTo(Counters::useCrystal_gei4, -static_cast<double>(t));
    ServerPlayer181::Crystal使用();
  }
  addTo(Counters::notBuyGetCrystal_gei5, t);
  Counters::Save();
}

bool MainParameMana::IsUpCry(int t) { return SaveDatMediator::GetCry() >= t; }

void MainParameMana::setNotGetItem(std::span<const int> floor, bool kuest_mahouRanpu_ranking) {
  for (const int index : floor) {
    const bool stacked = ItemFuncExtends::setFloor_NotGetItem(index);
    // A floor that was not stacked leaves the best drop floor where it is.
    if (stacked && !kuest_mahouRanpu_ranking) EnemyFloorManager::setBestDropGetFloor(index);
  }
  // One save and one check of the button serve the whole batch.
  SaveDataOnCloud::mana().Save(DataSaveType::Slow);
  mainC->mainGameUIC->leftTopButtonUIMana->BoxRed_ONOFFCheck();
}

void MainParameMana::GetBoxRed_SiteiTimes(int times, int targetMaxFloor) {
  if (times <= 0) return;
  // The cap comes before the allocation, so a huge count cannot ask for a huge vector. The top
  // floor is worked out once, for all the draws.
  std::vector<int> floors(std::min(times, ItemFuncExtends::kMaxUnopenedChests));
  std::ranges::generate(floors, [top = topFloor(targetMaxFloor)] { return drawRewardFloor(top); });
  setNotGetItem(floors, true);
}

void MainParameMana::GetBoxGoldLV2(int targetMaxFloor) {
  // The last three digits seed the draw of the floor when the chest is opened.
  const int entry = counterToInt(topFloor(targetMaxFloor) * 1000.0 + Random::range(0, 999));
  SaveDataOnCloud::GetInst_ValChangeON().NotGetGoldBoxLV2Stack->push_back(entry);
  mainC->mainGameUIC->leftTopButtonUIMana->BoxGoldLV2_ONOFFCheck();
  Counters::Save();
}

void MainParameMana::setNotGetGlodItem() { mainC->mainGameUIC->leftTopButtonUIMana->BoxGoldLV1_ONOFFCheck(); }

std::shared_ptr<const ItemParame> MainParameMana::getOnGetItem() {
  if (ItemFuncExtends::GetLeftNotGetItemStackCount() == 0) return nullptr;

  KakeraParameMane::Item item;
  // On -1 no item is raised or shown and the result is null, but the save below still takes place.
  if (const int floor = ItemFuncExtends::getFloor_And_Set0_NotGetItem(); floor != -1) {
    item = ItemGetMana::LVUPITEM_GetItemFromFloorLevel_AndGet(floor);
    showItem(*item);
  }
  SaveDataOnCloud::mana().Save(DataSaveType::Slow);
  return item;
}

void MainParameMana::getGoldItem(const ItemData_DO& itemData_DO, int getTimes) {
  showItem(*raiseItem(itemData_DO.itemID, getTimes));
}

void MainParameMana::getItem46FromShop(int itemTimes) {
  const auto sword = raiseItem(ItemID::i46ファイアーソード, itemTimes);
  // The check value never falls here: a sword of level 12 leaves a stored 15 as it is.
  SaveDatMediator::SetFireSordCheckVal(std::max(SaveDatMediator::GetFireSordCheckVal(), sword->lv));
  showItem(*sword);
}

void MainParameMana::showItem(const ItemParame& item) {
  mainC->windowUIMana->onTakarabakoWindow(item, skillTounokakeraGraMane->GetItemSprite(*item.itemData_DO));
}

std::string MainParameMana::getInfoTitle() {
  std::string column;
  // The rows are built anew on each call, in a fixed number and order, so a row's label and value
  // land on the same line. The last row ends in a line break too.
  for (const auto& [label, value] : statistics()) column += label + '\n';
  return column;
}

std::string MainParameMana::getInfoData() {
  std::string column;
  for (const auto& [label, value] : statistics()) column += value + '\n';
  return column;
}

}  // namespace quarvel
