#include "save/counters.h"

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "save/legacy/legacy_records.h"
#include "save/records/save_data.h"
#include "save/records/starting_values.h"

namespace quarvel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Only logs: the access that follows still goes ahead.
void warnIfUnconverted() {
  if (!DataVIro81Wrapper::dataLoad_dataRefactoringOK) logInfo("未初期化");
}

// The index must not be negative: only the upper end is checked. With 10 slots, index 12 reads as
// never set.
template <class T>
T readLegacy(const std::vector<T>& slots, int index) {
  return index < std::ssize(slots) ? slots[index] : kUnsetCounter;
}

template <class T>
void writeLegacy(std::vector<T>& slots, int index, T value) {
  if (index < std::ssize(slots)) slots[index] = value;
}

}  // namespace

int counterToInt(double slot) {
  using Limits = std::numeric_limits<int>;
  // std::clamp would let a NaN through, and converting NaN to int is undefined.
  if (std::isnan(slot)) return 0;
  if (slot == kInfinity) return Limits::min();
  // 3e9 gives 2147483647, and -2.7 gives -2. Clamping comes before the cast, which is undefined
  // outside the int range.
  return static_cast<int>(std::clamp<double>(slot, Limits::min(), Limits::max()));
}

double DataVIro81Wrapper::getGEI(int index) {
  warnIfUnconverted();
  return (*SaveDataOnCloud::GetInst_ValChangeOF().gei)[index];
}

void DataVIro81Wrapper::setGEI_NotSave(int index, double num) {
  warnIfUnconverted();
  (*SaveDataOnCloud::GetInst_ValChangeON().gei)[index] = num;
}

int DataVIro81Wrapper::getBfo25(int index) {
  warnIfUnconverted();
  return (*SaveDataOnCloud::GetInst_ValChangeOF().bfo25)[index];
}

void DataVIro81Wrapper::setBfo25_notSave(int index, int num) {
  warnIfUnconverted();
  (*SaveDataOnCloud::GetInst_ValChangeON().bfo25)[index] = num;
}

// The repair of lost item levels needs the play time and the player's id before the migration has made the record's
// array. Until then the legacy array, from which it will be made, stands in.
double DataVIro81Wrapper::getPto15(int index) {
  warnIfUnconverted();
  if (const auto& slots = SaveDataOnCloud::GetInst_ValChangeOF().pto15) return (*slots)[index];
  return readLegacy(DataVIro81::inst().pto15, index);
}

void DataVIro81Wrapper::setPto15notSave(int index, double num) {
  // The same choice as in getPto15, so that a value set before the migration is read back from the
  // same array.
  if (auto& slots = SaveDataOnCloud::GetInst_ValChangeON().pto15) {
    (*slots)[index] = num;
  } else {
    setPto15notSave_OldKeyStore(index, num);
  }
}

double DataVIro81Wrapper::GetSin50(int index) { return (*SaveDataOnCloud::GetInst_ValChangeOF().sin50)[index]; }

void DataVIro81Wrapper::SetSin50_NotSave(int index, double num) {
  (*SaveDataOnCloud::GetInst_ValChangeON().sin50)[index] = num;
}

double DataVIro81Wrapper::更新用監視変数_MakeHero_EneDead_SkillON() { return 敵死亡_gei16() + heroMakeSum_bfo5(); }

// The finished runs' best may lag behind the current run: 120 now and 100 before give 120.
int DataVIro81Wrapper::bestFloorOrBestFloorSum() { return std::max(bestFloor_bfo0(), bestFloorSum_gei6()); }

double DataVIro81Wrapper::playTimePlusSum() { return playTime_pto4() + playTimeSum_pto5(); }

void DataVIro81Wrapper::Save() { SaveDataOnCloud::mana().Save(DataSaveType::LUPD); }

double DataVIro81Wrapper::getGEI_OldKeyStore(int index) {
  warnIfUnconverted();
  return readLegacy(DataVIro81::inst().gei, index);
}

void DataVIro81Wrapper::setGEI_NotSave_OldKeyStore(int index, double num) {
  warnIfUnconverted();
  writeLegacy(DataVIro81::inst().gei, index, num);
}

int DataVIro81Wrapper::getBfo25_OldKeyStore(int index) {
  warnIfUnconverted();
  return readLegacy(DataVIro81::inst().bfo25, index);
}

void DataVIro81Wrapper::setBfo25_notSave_OldKeyStore(int index, int num) {
  warnIfUnconverted();
  writeLegacy(DataVIro81::inst().bfo25, index, num);
}

double DataVIro81Wrapper::getPto15_OldKeyStore(int index) {
  warnIfUnconverted();
  return readLegacy(DataVIro81::inst().pto15, index);
}

void DataVIro81Wrapper::setPto15notSave_OldKeyStore(int index, double num) {
  writeLegacy(DataVIro81::inst().pto15, index, num);
}

}  // namespace quarvel
