// Finding units and enemies across the tower, and aiming the timed soldier skills at them.

#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/units/unit_manager.h"
#include "engine/random.h"
#include "save/counters.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using Skills = SoldierSkillMana;

constexpr int kLightningFloors = 4;

// Draws a target, and once more if it is the one hit last.
template <class Draw>
void strike(Ref<Enemy>& last, Draw draw, void (*skill)(Enemy&)) {
  // There is only one redraw, so a lone enemy can be hit twice running. When nothing can be hit,
  // `last` keeps its old value.
  Enemy* enemy = draw();
  if (last == enemy) enemy = draw();
  if (!enemy) return;
  last = enemy;
  skill(*enemy);
}

// A chain walks down the tower, one floor a shot. False when a new chain finds no floor to begin on.
bool strikeFloor(int& lastFloor, int chainLength, void (*skill)(int)) {
  // A length of 0 means a new chain, which begins on the floor of a randomly drawn enemy. Later
  // shots go one index lower each time, as in 7, 6, 5. A chain that has come to index 0 can't go
  // lower, so it draws a new floor as well.
  if (chainLength != 0 && lastFloor > 0) {
    --lastFloor;
  } else if (const Enemy* enemy = MyManager::Get階段登った直後の攻撃可能なEnemy()) {
    lastFloor = enemy->currentFloorIndex;
  } else {
    return false;
  }
  skill(lastFloor);
  return true;
}

}  // namespace

void MyManager::fireTimedSkills() {
  if (Skills::Is兵士スキル_シスター_ヒール()) {
    if (My* soldier = Get先頭兵士Unit()) Skills::EffectAct_シスター_ヒール(*soldier);
  }
  if (Skills::Is兵士スキル_聖女_エキストラヒール()) {
    const int top = DataVIro81Wrapper::bestFloor_bfo0() - 1;
    Skills::EffectAct_聖女_エキストラヒール(top, Get最上階兵士UnitList(top));
  }

  // Each call draws a floor anew, so the second try in strike() can land elsewhere. Fire and
  // meteor share one last target, so a meteor in the same update also redraws if it meets the
  // enemy that the fire has just hit.
  const auto anywhere = [] { return Get階段登った直後の攻撃可能なEnemy(); };
  if (Skills::Is兵士スキル_魔法使い_ファイアー()) {
    strike(最後に攻撃した全体攻撃の敵1, anywhere, Skills::EffectAct_魔法使い_ファイアー);
  }
  if (Skills::Is兵士スキル_赤魔導士_メテオ()) {
    strike(最後に攻撃した全体攻撃の敵1, anywhere, Skills::EffectAct_赤魔導士_メテオ);
  }
  if (Skills::Is兵士スキル_赤魔導士_古代メテオ()) {
    const auto another = [this] { return Get階段登った直後の攻撃可能なEnemy(最後に攻撃した全体攻撃の敵0.get()); };
    strike(最後に攻撃した全体攻撃の敵0, another, Skills::EffectAct_赤魔導士_古代メテオ);
  }
  if (Skills::Is兵士スキル_天女_雷()) {
    const int top = EnemyFloorManager::ActiveFloorNum攻撃可能な最高階層();
    // The floor is fixed before strike() runs, so both of its draws look at the same one. With a
    // top of 2 and a draw of 3, the limit turns -1 into 1.
    const int floorNum = std::max(1, top - Random::range(0, kLightningFloors));
    const auto nearTheTop = [&] {
      return Get階段登った直後の攻撃可能なEnemy(floorNum, 最後に攻撃した全体攻撃の敵3.get());
    };
    strike(最後に攻撃した全体攻撃の敵3, nearTheTop, Skills::EffectAct_天女_雷);
  }

  if (Skills::Is兵士スキル_ドラゴンナイト_ドラゴンバースト() &&
      !strikeFloor(最後に攻撃した全体攻撃の敵2aFloorIndex, Skills::連続攻撃回数_ドラゴンナイト_ドラゴンバースト,
                   Skills::EffectAct_ドラゴンナイト_ドラゴンバースト)) {
    return;
  }
  if (Skills::Is兵士スキル_白銀の騎士_天命()) {
    strikeFloor(最後に攻撃した全体攻撃の敵2bFloorIndex, Skills::連続攻撃回数_白銀の騎士_天命,
                Skills::EffectAct_白銀の騎士_天命);
  }
}

// A higher floor wins whatever the distance, and on equal floors the soldier nearer the stairs:
// one on index 5 with 200 to go beats one on index 4 with 10. Heroes have negative ids and are
// passed over.
My* MyManager::Get先頭兵士Unit() {
  My* front = nullptr;
  int floor = 0;
  float distance = 0;
  for (My* unit : poolMyC) {
    if (!unit->isAlive() || unit->myID < 0 || unit->currentFloorIndex < floor) continue;
    if (unit->currentFloorIndex > floor || unit->Get階段への近さ() < distance) {
      front = unit;
      floor = unit->currentFloorIndex;
      distance = unit->Get階段への近さ();
    }
  }
  return front;
}

// The list is a shared member that each call refills, so a caller must be done with it before the
// next call.
const std::vector<My*>& MyManager::Get最上階兵士UnitList(int floorIndex) {
  _最上階UnitList.clear();
  for (My* unit : poolMyC) {
    if (unit->isAlive() && unit->myID >= 0 && unit->currentFloorIndex == floorIndex) _最上階UnitList.push_back(unit);
  }
  return _最上階UnitList;
}

// Without a soldier id, heroes count too. On a tie the earlier pool slot wins.
My* MyManager::Get先頭Unit(int floorIndex, std::optional<int> soldierID) {
  My* front = nullptr;
  for (My* unit : poolMyC) {
    if (!unit->isAlive() || unit->currentFloorIndex != floorIndex || (soldierID && unit->myID != *soldierID)) continue;
    if (!front || unit->Get階段への近さ() < front->Get階段への近さ()) front = unit;
  }
  return front;
}

void MyManager::Act指定階層のUnitを回復する(const FloorSet& floorIndexs, double wariai) {
  if (floorIndexs.empty()) return;
  for (My* unit : poolMyC) {
    if (unit->isAlive() && floorIndexs.contains(unit->currentFloorIndex)) unit->Kaihuku(wariai);
  }
}

// Takes a floor number, which starts at 1, while FloorInfos is indexed from 0: floor 8 reads entry
// 7. Sealed floors give null.
Enemy* MyManager::Get階段登った直後の攻撃可能なEnemy(int floorNum, const Enemy* zyogaiEne) {
  if (floorNum < EnemyFloorManager::ActiveFloorNumMin.GetValue()) return nullptr;
  return FloorMana::FloorInfos[std::max(floorNum - 1, 0)].firstTarget(zyogaiEne);
}

// The draw is a floor index but is read as a floor number, so the top floor is never the one.
Enemy* MyManager::Get階段登った直後の攻撃可能なEnemy(const Enemy* zyogaiEne) {
  const int floorNum = Random::range(EnemyFloorManager::ActiveFloorNumMin.GetValue(),
                                     EnemyFloorManager::ActiveFloorNum攻撃可能な最高階層());
  return Get階段登った直後の攻撃可能なEnemy(floorNum, zyogaiEne);
}

Enemy* MyManager::GetEnemy(int floorIndex, int enemyOrderIndex) {
  return FloorMana::FloorInfos.at(floorIndex).enemyObjC.at(enemyOrderIndex).get();
}

// A view of the floor's own slots and not a copy, so it lasts only as long as they do.
std::span<const Ref<Enemy>> MyManager::GetEnemys(int floorIndex) {
  return FloorMana::FloorInfos.at(floorIndex).enemyObjC;
}

}  // namespace quarvel
