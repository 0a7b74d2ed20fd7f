// The live units go into the device record with every all-save, and come back at the next launch.

#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit_manager.h"
#include "battle/units/unit_tools.h"
#include "engine/log.h"
#include "save/counters.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

constexpr int kStoredUnits = 250;
// With this many to keep, those on the stairs are left out.
constexpr int kCrowd = 400;
// Units stored longer ago than this, in seconds of play, belong to another state of the game.
constexpr double kShelfLife = 360;

// The larger the army, the smaller the share that is kept.
int unitsToKeep(int total) {
  struct Band {
    int from;
    double share;
  };
  constexpr Band kBands[] = {{301, 0.8}, {201, 0.85}, {151, 0.9}, {101, 0.95}};
  for (const Band& band : kBands) {
    if (total >= band.from) return static_cast<int>(total * band.share);
  }
  return total;
}

int playSeconds() { return counterToInt(Counters::playTime_pto4()); }

bool isCurrent(const SaveV2Data_NoCloud& record) {
  return record.myUnitDataList && record.CheckResetCount == Counters::resetTimes_pto7() &&
         std::abs(static_cast<double>(record.CheckGamePlayTime) - playSeconds()) <= kShelfLife;
}

bool isPossible(const MyUnitData& unit) {
  return MyTool::typeOf(unit.id) && unit.floor >= 0 && unit.floor <= EnemyFloorManager::ZissouFloorIndex + 1;
}

}  // namespace

void MyUnitData::SetMy(const My& unit) {
  const int tenths = static_cast<int>(unit.object().localPosition().x * 10);
  *this = {unit.myID,         unit.hp.num,      unit.hp.zeroKETA, unit.hp.sumKETA,       unit.atk.num,
           unit.atk.zeroKETA, unit.atk.sumKETA, tenths,           unit.currentFloorIndex};
}

void MyManager::SaveHeroSoldierUnitPos() {
  SaveV2Data_NoCloud& record = SaveDataNoCloud::GetInst_ValChangeON();
  if (!record.myUnitDataList) record.myUnitDataList.emplace();
  std::vector<MyUnitData>& entries = *record.myUnitDataList;
  entries.resize(kStoredUnits);

  const int wanted = unitsToKeep(heroTimes + mazinTimes + dowahuTimes + soldierTimes);
  int written = 0;
  for (const My* unit : poolMyC) {
    if (written >= std::min(wanted, kStoredUnits)) break;
    if (unit->isAlive() && !(wanted >= kCrowd && unit->isKaidan)) entries[written++].SetMy(*unit);
  }
  for (MyUnitData& entry : std::span(entries).subspan(written)) entry.Init();

  record.CheckResetCount = Counters::resetTimes_pto7();
  record.CheckGamePlayTime = playSeconds();
  unitsRestored_ = false;
}

void MyManager::restoreUnits() {
  const SaveV2Data_NoCloud& record = SaveDataNoCloud::GetInst_ValChangeOF();
  if (!std::exchange(unitsRestored_, true) && isCurrent(record)) {
    for (const MyUnitData& entry : *record.myUnitDataList) {
      if (entry.id == MyUnitData::NonID) break;
      if (isPossible(entry)) {
        if (Counters::bestFloor_bfo0() <= entry.floor) Counters::bestFloor_bfo0(entry.floor + 1);
        if (entry.id < 0) {
          CreateHero_SaveLoad(entry);
        } else {
          CreateSoldier_SaveLoad(entry);
        }
      }
    }
  }
  ReSetUiHero出現可能数();
  showSoldierCount();
}

My* MyManager::CreateSoldier_SaveLoad(const MyUnitData& myUnit) {
  if (myUnit.floor < 0 || myUnit.floor > Counters::bestFloor_bfo0()) return nullptr;
  return restore(myUnit, kSoldierSlots);
}

void MyManager::CreateHero_SaveLoad(const MyUnitData& myUnit) {
  if (IsMukouCreateHero(myUnit.floor)) return;
  // "Wrong function: for heroes only". The soldier comes back all the same.
  if (myUnit.id >= 0) logError(fmt::format("エラー 関数間違い 勇者専用関数1 ID:{}", myUnit.id));
  restore(myUnit, kRestoredHeroSlots);
}

My* MyManager::restore(const MyUnitData& myUnit, int slots) {
  const Vec2 pos(static_cast<float>(myUnit.x) / 10, EnemyFloorManager::GetFloorY(myUnit.floor));
  My* unit = summon(myUnit.id, myUnit.floor, pos, CreateReason::ゲーム起動時の復元作成, slots);
  if (unit) {
    unit->hp.set(myUnit.hp1, myUnit.hp2, myUnit.hp3);
    unit->atk.set(myUnit.atk1, myUnit.atk2, myUnit.atk3);
  }
  return unit;
}

}  // namespace quarvel
