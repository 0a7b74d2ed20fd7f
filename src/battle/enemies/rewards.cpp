// What a defeated enemy brings: the next floor, coins and drops.

#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "economy/bonus_boxes.h"
#include "economy/hub.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

constexpr double kCoinFactors[] = {1.0, 1.1, 1.24, 1.38, 1.52};  // by slot
constexpr double kChestMonsterFactor = 10;
// Counted down from the highest open floor: with 120 floors open, indexes 117 to 119 qualify.
constexpr int kHeavenlyLightFloors = 3;
constexpr float kCoinDelaySeconds = 0.7f;

// A floor index, so the first gold chest is on the floor labelled 100; indexes 149 and 199 follow.
constexpr int kFirstGoldFloor = 99;
constexpr int kGoldFloorSpacing = 50;

// A run that was begun under the app versions 10 to 151 has no gold chests.
bool runHasGoldChests() {
  const int version = Counters::gameResetVarInt_pto10();
  return version < 10 || version >= 152;
}

}  // namespace

// Multiplies the floor's base coins by the factors that apply. The slot, the ranking bonus and the
// chest monster count in both modes; `withBonuses` adds the gold rain, the items and the heavenly
// light. In slot 2 a chest monster brings 1.24 * 10 = 12.4 times the base before the other
// factors.
BigDoubleQOR EnemyFloorManager::GetEnemyCoin(int floorIndex, int enemyOrderIndex, bool isTakarabakoMonster,
                                             bool withBonuses) const {
  floorIndex = std::clamp(floorIndex, 0, FloorIndexMax - 1);
  // The slot is capped only from above, so it must not be negative.
  const double orderFactor = kCoinFactors[std::min(enemyOrderIndex, FloorInfo::kMaxEnemies - 1)];
  const double goldRainFactor = withBonuses && skillOugonka ? skillOugonkaBairitu : 1;
  double itemFactor = 1;
  if (withBonuses) {
    itemFactor = item5Coin * item50TuboCoin;
    if (BoxRedExtraBonusMana::IsExtraBonusON()) itemFactor *= item62_GetBoxRedExtraCoin;
  }

  // `baseCoins` returns a copy, so multiplying it in place leaves the floor's record as it is.
  BigDoubleQOR coins = FloorMana::FloorInfos.at(floorIndex).baseCoins();
  coins.kakeru(orderFactor * goldRainFactor).kakeru(itemFactor).kakeru(rankingBunusCoin);
  if (withBonuses && floorIndex >= ActiveFloorNumMax.GetValue() - kHeavenlyLightFloors &&
      SoldierSkillMana::Is兵士スキル_天女_天の光()) {
    coins.kakeru(
        SolSkillDataMana::GetSolSkillData(SoldierID::i19天女, SolSkillName::天の光＿＿＿＿)->GetParameter1Double(0));
  }
  if (isTakarabakoMonster) coins.kakeru(item19TakarabakoMonsterCoin * kChestMonsterFactor);
  return coins;
}

void EnemyFloorManager::ActDeadEnemy(int floorIndex, int enemyOrderIndex) {
  FloorInfo& floor = FloorMana::FloorInfos[floorIndex];
  floor.ActDeadEnemy(enemyOrderIndex);
  if (!floor.isBossSlot(enemyOrderIndex)) return;

  // A count of open floors, not an index: beating the boss of index 9 gives 11, which opens
  // indexes 0 to 10.
  const int opened = std::min(ZissouFloorIndex, floorIndex) + 2;
  // Both marks only rise. They are compared separately because the current count can lie below the
  // best one, and then it alone moves.
  if (Counters::bestFloor_bfo0() < opened) Counters::bestFloor_bfo0(opened);
  if (ActiveFloorNumMax.GetValue() < opened) {
    ActiveFloorNumMax.SetValue(opened);
    reapplySeal();
  }
}

void EnemyFloorManager::ActDeleteEnemyFromMyのダメージで死亡(int floorIndex, int enemyOrderIndex, bool spriteROn,
                                                             bool isTakarabakoMonster) {
  FloorInfo& floor = FloorMana::FloorInfos[floorIndex];
  // From here the slot counts as free, and `refill` begins to add up its respawn time.
  floor.ActDeleteEnemy(enemyOrderIndex);
  Counters::敵死亡_gei16(Counters::敵死亡_gei16() + 1);
  const BigDoubleQOR coins = GetEnemyCoin(floorIndex, enemyOrderIndex, isTakarabakoMonster, true);
  if (floor.isBossSlot(enemyOrderIndex)) giveBossDrops(floorIndex);
  if (spriteROn) {
    mainC->mainParaMana->AddCoinAndUI(coins);
  } else {
    payLater(coins);
  }
}

// Drops are only taken upwards: a floor below the last one that gave chests has none.
int EnemyFloorManager::redChestsOf(int floorIndex) {
  if (Counters::getItemBestFloor_bfo1() >= floorIndex) return 0;
  return std::max(0, SaveDataOnCloud::GetInst_ValChangeOF().EnemyDropItem->get(floorIndex));
}

bool EnemyFloorManager::carriesGoldChest(int floorIndex) {
  return getEnemyDropGoldItem(floorIndex) && Counters::getGoldItemBestSumFloor_bfo8() < floorIndex &&
         runHasGoldChests();
}

bool EnemyFloorManager::carriesCrystal(int floorIndex) {
  return SaveDataOnCloud::GetInst_ValChangeOF().EnemyDropOtherItem->get(floorIndex) ==
         SaveDatMediator::EnemyDropOtherItem_青い兵士スキル強化石x1;
}

void EnemyFloorManager::giveBossDrops(int floorIndex) {
  // All three drops are looked up before any is given. Giving the red chests moves the mark to
  // this floor, after which `redChestsOf` would return 0 and the crystal's test would fail.
  const int chests = redChestsOf(floorIndex);
  const bool crystal = Counters::getItemBestFloor_bfo1() < floorIndex && carriesCrystal(floorIndex);
  const bool goldChest = carriesGoldChest(floorIndex);

  if (chests > 0) {
    mainC->mainParaMana->setNotGetItem(std::vector<int>(chests, floorIndex), false);
    Counters::getItemBestFloor_bfo1(floorIndex);
    BoxRedExtraBonusMana::ActBoxRedGet();
  }
  if (crystal) {
    // The entry is emptied so that the crystal is given once. The red chest mark alone would not
    // ensure that, since it stays put on a floor without chests.
    SaveDatMediator::AddSolSkillCrystal青(1);
    (*SaveDataOnCloud::GetInst_ValChangeON().EnemyDropOtherItem)[floorIndex] = SaveDatMediator::EnemyDropOtherItem_None;
  }
  if (goldChest) {
    Counters::getGoldItemBestSumFloor_bfo8(floorIndex);
    mainC->mainParaMana->setNotGetGlodItem();
    Counters::金宝箱ドロップ数_gei23(std::max(0, Counters::金宝箱ドロップ数_gei23()) + 1);
  }
  if (chests > 0 || goldChest) SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
}

void EnemyFloorManager::payLater(const BigDoubleQOR& coins) {
  // A time of exactly 0 marks a free slot. When none is free the coins are paid at once, so no
  // reward is lost.
  const auto free = std::ranges::find(delayCoin, 0.0f, &DelayedCoins::time);
  if (free == delayCoin.end()) {
    mainC->mainParaMana->AddCoinAndUI(coins);
  } else {
    *free = {coins, kCoinDelaySeconds};
  }
}

void EnemyFloorManager::payDelayedCoins(float elapsed) {
  for (DelayedCoins& slot : delayCoin) {
    if (slot.time == 0) continue;
    // Stopping at exactly 0 is what triggers the payment and frees the slot. With 0.7 s to wait
    // and steps of 0.5 s, 0.2 s is left after the first, and the second pays.
    slot.time = std::max(0.0f, slot.time - elapsed);
    if (slot.time == 0) mainC->mainParaMana->AddCoinAndUI(slot.coins);
  }
}

bool EnemyFloorManager::getEnemyDropGoldItem(int floor) {
  return floor >= kFirstGoldFloor && (floor + 1) % kGoldFloorSpacing == 0;
}

int EnemyFloorManager::getEnemyDropGoldItemNextFloor(int floor) {
  if (floor < kFirstGoldFloor) return kFirstGoldFloor;
  // The result lies strictly above `floor`: 120 gives 120 - 21 + 50 = 149, and 149 itself gives
  // 199.
  return floor - (floor + 1) % kGoldFloorSpacing + kGoldFloorSpacing;
}

void EnemyFloorManager::setBestDropGetFloor(int t) {
  if (Counters::アイテム獲得最高階_gei15() < t) Counters::アイテム獲得最高階_gei15(t);
}

}  // namespace quarvel
