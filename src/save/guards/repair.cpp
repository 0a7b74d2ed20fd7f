/*
 * Forces implausible numbers in the cloud and local records back into fixed ranges. The entry
 * point at the end passes each part of the records to a helper, which clamps whole numbers,
 * replaces unusable doubles, cuts overlong lists and rebuilds malformed big numbers. Values within
 * their limits stay as they are. Many optional members are dereferenced without a test, so the
 * records must have been filled in beforehand.
 */
#include "save/guards/repair.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "economy/items/power_up.h"
#include "economy/upgrades/hero_skills.h"
#include "save/app_version.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "save/records/starting_values.h"

namespace quarvel {
namespace {

using Counters = DataVIro81Wrapper;

struct Limits {
  int lowest;
  int highest;
};

constexpr int kTopFloor = EnemyFloorManager::ZissouFloorIndex + 2;

// Those that are no rule of the game lie far beyond years of play, and leave room to add up all values of their kind.
constexpr Limits kFloor{kUnsetCounter, kTopFloor};
// Starting at kUnsetCounter lets the mark of an unset counter survive the clamp. The upper end
// still fits an int, which reaches 2,147,483,647.
constexpr Limits kCount{kUnsetCounter, 2'000'000'000};
constexpr Limits kHeld{0, 2'000'000'000};
constexpr Limits kUnitLevel{0, 50'000'000};
constexpr Limits kItemLevel{0, 20'000'000};
constexpr Limits kSkillLevel{0, 10'000};
constexpr Limits kDay{0, 3'000'000};
constexpr Limits kQuestSeconds{0, 86'400};
constexpr Limits kQuestGoalFloor{kUnsetCounter, 100'000};
constexpr Limits kQuestReward{0, 100'000};
constexpr Limits kChestsOfABoss{0, 10};
// The upper end is the largest number that still gives kTopFloor when divided by 1000.
constexpr Limits kGoldChestEntry{0, kTopFloor * 1000 + 999};
constexpr Limits kExponent{0, 1'000'000};
constexpr Limits kUnitX{-10'000, 10'000};
constexpr size_t kMostPowerUps = 16;
constexpr size_t kMostQuestGoals = 100;
// Up to 2 to the power of 53 a double holds each whole number exactly.
constexpr double kLargestWholeDouble = 0x1p53;

// Naming the type in std::clamp converts the int limits to that of each value, so one call can mix
// ints and doubles. NaN would come through unchanged, so doubles have to pass makeFinite first.
template <class... Numbers>
void confine(Limits limits, Numbers&... values) {
  ((values = std::clamp<Numbers>(values, limits.lowest, limits.highest)), ...);
}

void confineEach(Limits limits, std::optional<std::vector<int>>& values) {
  if (!values) return;
  for (int& value : *values) confine(limits, value);
}

void confineEach(Limits limits, IntMap& map) {
  // The key is known to exist, so `map[key]` adds nothing while the loop runs.
  for (const auto& [key, value] : map) confine(limits, map[key]);
}

void makeFinite(double& value, double fallback = 0) {
  // The negated test also catches NaN, for which each comparison is false; `> kLargestWholeDouble`
  // would let it pass.
  if (!(std::abs(value) <= kLargestWholeDouble)) value = fallback;
}

template <class T>
void shorten(std::optional<std::vector<T>>& list, size_t most) {
  if (list && list->size() > most) list->resize(most);
}

bool isWellFormed(const BigDoubleQOR& number) {
  constexpr double kLargestMantissa = 1e17;
  // A mantissa that is NaN or infinite fails the first comparison. The digit count is compared as
  // a double, so the subtraction cannot overflow even for an absurd stored value.
  return std::abs(number.num) < kLargestMantissa && number.zeroKETA >= kExponent.lowest &&
         number.zeroKETA <= kExponent.highest &&
         std::abs(static_cast<double>(number.sumKETA) - number.zeroKETA) <= BigDoubleQOR::activeLimit + 1;
}

// The mantissa and the exponent say what is meant, and the digit count follows from them.
void reform(BigDoubleQOR& number) {
  if (isWellFormed(number)) return;
  // Exponent and mantissa must be usable before the multiplication by 1, which keeps the value and
  // works out the digit count again.
  confine(kExponent, number.zeroKETA);
  if (!std::isfinite(number.num)) number.num = 0;
  number.kakeru(1);
}

void repairLevels(SaveV2Data_OnCloud& record) {
  confineEach(kUnitLevel, record.SoldierLv);
  confineEach(kUnitLevel, record.HeroSkillLv);
  for (int id = 0; id < std::ssize(*record.HeroSkillLv); ++id) {
    // A skill's own maximum applies on top of the general one: with a `maxlv` of 100, a stored
    // 60,000,000 becomes 50,000,000 above and 100 here. A maximum of 0 or less counts as none.
    if (const int highest = heroSkillAt(id, 0, {}).maxlv; highest > 0) confine({0, highest}, (*record.HeroSkillLv)[id]);
  }
  confineEach(kItemLevel, *record.ItemLv);
  confineEach(kSkillLevel, *record.SolSkill_Aoi);
  confineEach(kSkillLevel, *record.SolSkill_Aka);
  confine(kHeld, record.SolSkillCrystal_Aoi, record.SolSkillCrystal_Aka, record.YouseiLv2Count);

  // Cutting the list first bounds the loop below to 16 entries.
  shorten(record.Gaibu_ItemPlusData, kMostPowerUps);
  for (auto& [id, levels] : *record.Gaibu_ItemPlusData) confine({0, ItemGaibuPowerUPMana_Tool::maxPlusLV(id)}, levels);
  confine(kCount, record.Gaibu_ChangeTimes);
}

void repairChests(SaveV2Data_OnCloud& record) {
  confineEach(kChestsOfABoss, *record.EnemyDropItem);
  confineEach(kFloor, record.NotGetItemStack);
  confineEach(kGoldChestEntry, record.NotGetGoldBoxLV2Stack);
}

void repairCounters(SaveV2Data_OnCloud& record) {
  std::vector<double>& gei = *record.gei;
  std::vector<int>& bfo = *record.bfo25;
  std::vector<double>& pto = *record.pto15;
  // Has to run before the clamps below, which would hand on a NaN. An unusable slot counts as
  // never set.
  for (std::vector<double>* slots : {&gei, &pto, &*record.sin50}) {
    for (double& slot : *slots) makeFinite(slot, kUnsetCounter);
  }
  // These fall back to 0 instead of the unset mark.
  for (std::vector<double>* slots : {&*record.AppRunTime, &*record.nidA}) {
    for (double& slot : *slots) makeFinite(slot);
  }

  // The lower end is 1 here, so an unset or zero best floor becomes floor 1.
  confine({1, kTopFloor}, bfo[Counters::bestFloor_bfo0.slot]);
  confine(kFloor, gei[Counters::bestFloorSum_gei6.slot], gei[Counters::アイテム獲得最高階_gei15.slot],
          bfo[Counters::getItemBestFloor_bfo1.slot], bfo[Counters::getGoldItemBestSumFloor_bfo8.slot],
          bfo[Counters::notUserGetGoldItemBestFloor_bfo9.slot]);
  confine(kHeld, bfo[Counters::crystalBfo25_bfo4.slot]);
  confine(kCount, gei[Counters::敵から獲得したアイテムの合計数_gei14.slot], gei[Counters::金宝箱ドロップ数_gei23.slot],
          bfo[Counters::heroMakeSum_bfo5.slot], pto[Counters::resetTimes_pto7.slot], pto[Counters::playTime_pto4.slot],
          pto[Counters::playTimeSum_pto5.slot]);
}

void repair(GuildBousiQuest& quest) {
  makeFinite(quest.kuestStartTime);
  makeFinite(quest.kuesutoChTime);
  confine(kCount, quest.kuestGetCrystal, quest.kueStartTimes, quest.rekisenTimes);
  confine(kFloor, quest.kuesutoBestFloor, quest.kuesutoBestFloorSum);
  confine(kQuestSeconds, quest.kuestMaxTime);
  // Only the first 100 goals are kept, and the clamp then has no more than those to go through.
  shorten(quest.kuriaLine, kMostQuestGoals);
  confineEach(kQuestGoalFloor, quest.kuriaLine);
  confineEach(kFloor, quest.housyuRedBoxFloor);
  confineEach(kQuestReward, quest.housyuRedBoxTimes);
  confineEach(kQuestReward, quest.housyuCrystal);
}

void repair(TimeRanking& ranking) {
  confine(kFloor, ranking.todayBestFloor, ranking.best10Floor);
  confine(kDay, ranking.startBattleDayID, ranking.lastEndBattleDayID, ranking.resDayID, ranking.resOkDayID);
}

// A unit that cannot be made sense of is put on no floor, and so stays away.
void repair(MyUnitData& unit) {
  const bool isSound = isWellFormed(BigDoubleQOR().set(unit.hp1, unit.hp2, unit.hp3)) &&
                       isWellFormed(BigDoubleQOR().set(unit.atk1, unit.atk2, unit.atk3)) && unit.atk1 >= 0;
  if (!isSound) unit.floor = -1;
  confine(kUnitX, unit.x);
}

void repair(SaveV2Data_NoCloud& record) {
  for (std::optional<double>* time : {&record.GetTIMEVer3LastNet, &record.GetTIMEVer3LastLoacl}) {
    // An unusable time is removed, not set to 0, which would pass for a real time. The first test
    // keeps an absent one from being read.
    if (*time && !(std::abs(**time) <= kLargestWholeDouble)) time->reset();
  }
  reform(*record.SkillDamageMax);
  reform(*record.SkillDamageBestMax);
  // The list of units may be absent, whereas the two damage numbers above must be there.
  if (!record.myUnitDataList) return;
  for (MyUnitData& unit : *record.myUnitDataList) repair(unit);
}

}  // namespace

void repairImpossibleValues() {
  SaveV2Data_OnCloud& cloud = SaveDataOnCloud::GetInst_ValChangeOF();
  // A newer version may allow more than these limits, and clamping would destroy its progress.
  // With AppVerInt at 120, a list of 100 and 121 ends the repair here, for the local record as
  // well; 100 and 120 lets it go on.
  if (std::ranges::any_of(*cloud.VerList, [](int version) { return version > AppSystemDataInit::AppVerInt; })) return;

  for (BigDoubleQOR* coins : {&*cloud.Coin, &*cloud.CoinRuikei, &*cloud.CoinRuikeiSum}) reform(*coins);
  repairLevels(cloud);
  repairChests(cloud);
  repairCounters(cloud);
  repair(*cloud.guildBousiQuest);
  repair(*cloud.timeRanking);
  repair(SaveDataNoCloud::GetInst_ValChangeOF());
}

}  // namespace quarvel
