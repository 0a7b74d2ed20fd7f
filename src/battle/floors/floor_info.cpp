/*
 * Builds a floor's record and keeps its slots up to date during a run. Table floors copy their
 * row, while higher ones multiply the hit points of the floor below by a factor from `GetBai` and
 * derive attack and, on fifth floors, coins from the result. Records must therefore be built from
 * the bottom up.
 */
#include "battle/floors/floor_info.h"

#include "battle/enemies/enemy.h"
#include "battle/floors/geometry.h"
#include "engine/random.h"

namespace quarvel {
namespace {

// Coins grow by this from floor to floor, except that every fifth floor pays in step with its hit points.
constexpr double kCoinGrowth = 1.11;

}  // namespace

FloorInfo::FloorInfo(const DataFloor::Param& row)
    : dataFloorBaseHpSc(row.BaseHpSc),
      dataFloorBaseAtkSc(row.BaseAtkSc),
      dataFloorBaseHP(row.BaseHP),
      dataFloorBaseATK(row.BaseATK),
      dataFloorBaseCoin(row.BaseCoin) {
  makeSlots(row.EnemyTimes);
}

FloorInfo::FloorInfo(const FloorInfo& p50, const FloorInfo& p1, int floorIndex, double bai, double atkBai,
                     double coinBai)
    : dataFloorBaseHpSc(0.3 * bai + 2), dataFloorBaseAtkSc(0.13 * bai + 1), isBig_(floorIndex >= BigLimit) {
  const bool fifth = isFifthFloor(floorIndex);
  // The accessors let index 2210, the first in the big form, grow out of 2209, which still holds
  // doubles.
  if (isBig_) {
    dataFloorBaseHP_Big = p1.baseHp().kakeru(bai * 0.71 + 1.152);
    dataFloorBaseATK_Big = dataFloorBaseHP_Big.getKakeru(atkBai);
    dataFloorBaseCoin_Big = fifth ? dataFloorBaseHP_Big.getKakeru(coinBai) : p1.baseCoins().getKakeru(kCoinGrowth);
  } else {
    // The constant is a float here; over 900 floors the difference shows.
    dataFloorBaseHP = (bai * 0.71 + 1.152f) * p1.dataFloorBaseHP;
    dataFloorBaseATK = dataFloorBaseHP * atkBai;
    dataFloorBaseCoin = fifth ? dataFloorBaseHP * coinBai : p1.dataFloorBaseCoin * kCoinGrowth;
  }
  makeSlots(p50.enemyTimes);
}

void FloorInfo::makeSlots(int count) {
  enemyTimes = count;
  enemyObjC.resize(count);
  // Only 0.05 to 0.1 s short of a respawn, so a new floor fills almost at once. `at` throws if the
  // count exceeds 5.
  for (int slot = 0; slot < count; ++slot) enemyCreateTime.at(slot) = Random::range(4.4f, 4.45f);
}

double FloorInfo::GetBai(int floorIndex) {
  const int number = floorIndex + 1;
  const int aboveTable = floorIndex - floorMaxTimes_dataFloorCount;
  const int hundreds = aboveTable / 100;
  // Integer division makes steps: the tier is 0 up to index 1499 and 3 from 2500.
  const int tier = (floorIndex - 1000) / 500;

  double bai = tier * 0.0012 + (hundreds * 0.005 + 0.05825);
  if (number % 2 == 1) bai += 0.01;
  if (floorIndex >= 2000) bai += tier * 0.005 + 0.01;
  if (floorIndex >= 2500) bai += tier * 0.01 + 0.01;
  if (number % 5 == 4) bai += 0.01;
  if (number % 10 == 9) bai += 0.015;
  // The round-number bonuses add up, so number 1500 collects those for 5, 10, 50, 100 and 500.
  // Index 1300 has none and gets 0.06825, which makes its hit points about 1.2 times those of
  // 1299.
  if (number % 5 == 0) bai += (aboveTable * 0.000038 + 0.99) + hundreds * 0.04 + tier * 0.11;
  if (number % 10 == 0) bai += (aboveTable * 0.000038 + 1.08) + hundreds * 0.041 + tier * 0.11;
  if (number % 50 == 0) bai += aboveTable * 0.0038 + 3.45;
  if (number % 100 == 0) bai += aboveTable * 0.003 + 5.75;
  if (number % 500 == 0) bai += aboveTable * 0.00002 + 0.1;
  if (number % 95 == 0) bai += 0.5;

  // The approach to each thousand is steeper.
  const int inThousand = number % 1000;
  if (inThousand == 940 || inThousand == 990) bai += 0.8;
  if (inThousand == 960 || inThousand == 980 || inThousand == 995) bai += 0.6;
  return bai;
}

Enemy* FloorInfo::firstTarget(const Enemy* except) const {
  for (const Ref<Enemy>& slot : enemyObjC) {
    Enemy* enemy = slot.get();
    if (enemy != except && Enemy::Isダメージ受付中(enemy)) return enemy;
  }
  return nullptr;
}

void FloorInfo::ActDeadEnemy(int enemyOrderIndex) {
  if (isBossSlot(enemyOrderIndex)) isEnemyFloorBossDeadOn = true;
  // Stops at the maximum, as a signed overflow would be undefined.
  if (deadCount < std::numeric_limits<int>::max()) ++deadCount;
}

void FloorInfo::GameReset() {
  isEnemyFloorBossDeadOn = false;
  deadCount = 0;
  enemyObjOn.fill(false);
  for (int slot = 0; slot < enemyTimes; ++slot) enemyCreateTime[slot] = Random::range(4.4f, 4.5f);
}

}  // namespace quarvel
