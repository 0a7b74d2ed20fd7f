#pragma once

#include <array>
#include <vector>

#include "battle/floors/floor_table.h"
#include "engine/ref.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {

class Enemy;

// The record of one floor: how strong and rich its enemies are, and the state of its enemy slots in this run.
class FloorInfo {
 public:
  static constexpr int kCount = 2605;
  static constexpr int kMaxEnemies = 5;
  // The floors that come from the table; each higher one grows out of those below it.
  static constexpr int floorMaxTimes_dataFloorCount = 1300;
  // From this floor index on the base values outgrow a double.
  static constexpr int BigLimit = 2210;

  explicit FloorInfo(const DataFloor::Param& row);
  // A floor above the table, from the floors 50 and 1 below it. "Bai" is a factor.
  FloorInfo(const FloorInfo& p50, const FloorInfo& p1, int floorIndex, double bai, double atkBai, double coinBai);

  // How much stronger than the one below a floor above the table is; round floor numbers jump.
  static double GetBai(int floorIndex);

  // The base values, from whichever form holds them.
  BigDoubleQOR baseHp() const { return isBig_ ? dataFloorBaseHP_Big : BigDoubleQOR(dataFloorBaseHP); }
  BigDoubleQOR baseAttack() const { return isBig_ ? dataFloorBaseATK_Big : BigDoubleQOR(dataFloorBaseATK); }
  BigDoubleQOR baseCoins() const { return isBig_ ? dataFloorBaseCoin_Big : BigDoubleQOR(dataFloorBaseCoin); }

  bool isBossSlot(int enemyOrderIndex) const { return enemyOrderIndex + 1 == enemyTimes; }
  // The enemy that occupies a slot, in whatever state; null for a free slot.
  Enemy* occupant(int enemyOrderIndex) const {
    return enemyObjOn[enemyOrderIndex] ? enemyObjC[enemyOrderIndex].get() : nullptr;
  }
  // The first enemy in slot order that can take damage, `except` aside.
  Enemy* firstTarget(const Enemy* except = nullptr) const;
  bool IsEnemyLife() const { return firstTarget() != nullptr; }

  // "Already reached": the boss counts as beaten.
  void 既に到達済み() { isEnemyFloorBossDeadOn = true; }
  void ActDeadEnemy(int enemyOrderIndex);
  // Frees the slot for a respawn.
  void ActDeleteEnemy(int enemyOrderIndex) { enemyObjOn[enemyOrderIndex] = false; }
  void GameReset();

  int enemyTimes = 0;  // slots; the last is the boss's
  int myTiems = 0;     // live units on the floor, as of the last unit pass
  int deadCount = 0;   // enemies defeated in this run
  bool isEnemyFloorBossDeadOn = false;

  // By slot. A free slot is refilled when its create time reaches 4.5 s.
  std::vector<Ref<Enemy>> enemyObjC;
  std::array<bool, kMaxEnemies> enemyObjOn{};
  std::array<float, kMaxEnemies> enemyCreateTime{};

  // The auras of the flame sorcerer and of the transformed princess knight: seconds left, and whether one is shown.
  float SolSkill_炎の魔道士_獄炎_生成Time = 0;
  float SolSkill_プリセンスナイト_真の姿_生成Time = 0;
  bool SolSkill_IsCreate_炎の魔道士_獄炎 = false;
  bool SolSkill_IsCreate_プリセンスナイト_真の姿 = false;

  double dataFloorBaseHpSc = 1;
  double dataFloorBaseAtkSc = 1;

 private:
  void makeSlots(int count);

  bool isBig_ = false;
  double dataFloorBaseHP = 0;
  double dataFloorBaseATK = 0;
  double dataFloorBaseCoin = 0;
  BigDoubleQOR dataFloorBaseHP_Big;
  BigDoubleQOR dataFloorBaseATK_Big;
  BigDoubleQOR dataFloorBaseCoin_Big;
};

}  // namespace quarvel
