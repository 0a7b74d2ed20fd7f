/*
 * Gives access to the player's progress, kept in a cloud record for coins, levels, items and drops
 * and a device record for options, the highest unlocked soldier id and the crystal counters. A
 * change to a watched value stores it through the write accessor first and then refreshes the
 * integrity hash. HuseiCheckStart pairs the watched values with getters and restoring setters.
 * Members read through `*` or `->` must hold a value by then, so the migration has to run first.
 */
#include "save/mediator.h"

#include <limits>
#include <ranges>

#include "engine/random.h"
#include "foundation/collections.h"
#include "foundation/ids.h"
#include "foundation/numbers/saturate.h"
#include "foundation/system/log.h"
#include "save/counters.h"
#include "save/guards/integrity.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

// Indexes into the stored `Option` list; existing saves depend on them, so they must keep their
// numbers.
constexpr int kOptionSoundEffects = 1;
constexpr int kOptionMusic = 2;

// A band of floors in which a boss may carry a blue soldier-skill crystal. The band gets one by chance, and at the
// latest when its count of resets without one is one short of `period`.
struct CrystalBand {
  int SaveV2Data_NoCloud::*resetsWithout;
  int period;
  int firstFloorIndex;
};
// With period 10, the counter climbs from 0 after a drop to 9 on the ninth reset, where the
// crystal is certain. The other two bands reach that point on the eighth and seventh reset.
constexpr CrystalBand kCrystalBands[] = {
    {&SaveV2Data_NoCloud::NotSyutugenSolSkillCrystalAoi0500, 10, 499},
    {&SaveV2Data_NoCloud::NotSyutugenSolSkillCrystalAoi1000, 9, 999},
    {&SaveV2Data_NoCloud::NotSyutugenSolSkillCrystalAoi2000, 8, 1999},
};
constexpr float kCrystalChance = 0.1f;
constexpr int kCrystalFloorsPerBand = 3;
constexpr int kCrystalFloorSpacing = 100;

// Returns a mutable reference because coinRuikeiExp and skillLevels need one, but a change made
// through it leaves the record unmarked.
SaveV2Data_OnCloud& readCloud() { return SaveDataOnCloud::GetInst_ValChangeOF(); }
SaveV2Data_OnCloud& writeCloud() { return SaveDataOnCloud::GetInst_ValChangeON(); }
const SaveV2Data_NoCloud& readDevice() { return SaveDataNoCloud::GetInst_ValChangeOF(); }
SaveV2Data_NoCloud& writeDevice() { return SaveDataNoCloud::GetInst_ValChangeON(); }

// Stored numbers have no limits of their own, so sums stop at the ends of the int range.
int add(int a, int b) { return saturate(std::int64_t{a} + b); }

// Levels below 0 count as 0, so 3, -2 and 4 give 7. Summing in 64 bits leaves the limiting to the
// end.
int sumOfPositive(const auto& levels) {
  std::int64_t sum = 0;
  for (const int level : levels) sum += std::max(level, 0);
  return saturate(sum);
}

IntMap& skillLevels(SaveV2Data_OnCloud& record, SaveDatMediator::AddSolSkillType colour) {
  return colour == SaveDatMediator::AddSolSkillType::Aoi ? *record.SolSkill_Aoi : *record.SolSkill_Aka;
}

// `held` must refer into the record itself. A `plus` of -1 spends one; the balance check is made
// beforehand, in the Use methods.
void addSkillCrystals(int& held, int plus, std::string_view colour) {
  const int before = std::exchange(held, add(held, plus));
  QORLog::Game(fmt::format("{}スキル石 :{} → {}", colour, before, held));
  CheckHuseiTisaku::UpdHash();
}

void setOption(int index, int value) {
  Set_ForceID_Fill0(*writeDevice().Option, index, value);
  SaveDataNoCloud::mana().Save(DataSaveType::Slow);
}

}  // namespace

// Coins and crystals

BigDoubleQOR& SaveDatMediator::coinRuikeiExp() { return *readCloud().CoinRuikei; }
BigDoubleQOR& SaveDatMediator::coinRuikeiSumExp() { return *readCloud().CoinRuikeiSum; }
const BigDoubleQOR& SaveDatMediator::GetReadCoin() { return *readCloud().Coin; }
BigDoubleQOR& SaveDatMediator::GetWriteCoin() { return *writeCloud().Coin; }

// The refresh has to follow the change. The other way round, the watcher would still know the old
// amount and treat the new one as a change to undo.
void SaveDatMediator::AddCoin(const BigDoubleQOR& val) {
  GetWriteCoin().plu(val);
  CheckHuseiTisaku::UpdHash(HuseiID_Coin);
}

void SaveDatMediator::UseCoin(const BigDoubleQOR& val) {
  GetWriteCoin().mainasu(val);
  CheckHuseiTisaku::UpdHash(HuseiID_Coin);
}

// The explicit conversion selects the overload below; passing the plain double on would call this
// same overload without end.
void SaveDatMediator::SetCoin(double val) { SetCoin(BigDoubleQOR(val)); }

void SaveDatMediator::SetCoin(const BigDoubleQOR& val) {
  GetWriteCoin().set(val);
  CheckHuseiTisaku::UpdHash(HuseiID_Coin);
}

// Puts back `num` alone because the getter registered in HuseiCheckStart watches nothing else of
// the coin value.
void SaveDatMediator::SetCoin(double val, int HuseiID) {
  GetWriteCoin().num = val;
  CheckHuseiTisaku::UpdHash(HuseiID);
}

int SaveDatMediator::GetCry() { return DataVIro81Wrapper::crystalBfo25_bfo4(); }

void SaveDatMediator::AddOrUseCry(int val) {
  DataVIro81Wrapper::crystalBfo25_bfo4(add(GetCry(), val));
  CheckHuseiTisaku::UpdHash();
}

void SaveDatMediator::SetCry(int val, int HuseiID) {
  DataVIro81Wrapper::crystalBfo25_bfo4(val);
  CheckHuseiTisaku::UpdHash(HuseiID);
}

// Hero skills

const std::vector<int>& SaveDatMediator::GetReadHeroSkillLvList() { return *readCloud().HeroSkillLv; }
std::vector<int>& SaveDatMediator::GetWriteHeroSkillLvList() { return *writeCloud().HeroSkillLv; }
int SaveDatMediator::GetSumHeroSkillLv() { return sumOfPositive(GetReadHeroSkillLvList()); }

int SaveDatMediator::GetHeroSkillLV(int id) {
  const int level = Get_ForceID_No0(GetReadHeroSkillLvList(), id);
  return id == HeroSkillID::i00勇者LV ? std::max(level, 1) : level;
}

void SaveDatMediator::SetHeroSkillLV(int id, int lv) {
  Set_ForceID_Fill0(GetWriteHeroSkillLvList(), id, lv);
  CheckHuseiTisakuApp::UpdHash_HeroSkillLv();
}

// Builds on the level that GetHeroSkillLV reports. For the hero's own entry a stored 0 reads as 1,
// so a `plus` of 1 stores 2.
void SaveDatMediator::PlusHeroSkillLV(int id, int plus) { SetHeroSkillLV(id, add(GetHeroSkillLV(id), plus)); }

void SaveDatMediator::ResetHeroSkillLV() {
  GetWriteHeroSkillLvList().clear();
  CheckHuseiTisakuApp::UpdHash_HeroSkillLv();
}

// Soldiers

const std::vector<int>& SaveDatMediator::GetReadSoldierLvList() { return *readCloud().SoldierLv; }
std::vector<int>& SaveDatMediator::GetWriteSoldierLvList() { return *writeCloud().SoldierLv; }
int SaveDatMediator::GetSoldierLV(int soldierID) { return Get_ForceID_No0(GetReadSoldierLvList(), soldierID); }
int SaveDatMediator::GetSumSoldierLV() { return sumOfPositive(GetReadSoldierLvList()); }

void SaveDatMediator::SetSoldierLV(int soldierID, int lv) {
  // Unlocks the kind whatever `lv` is. The id is kept in the device record, which ResetSoldierLV
  // leaves alone, so an unlock outlasts the levels.
  SetKaihouSoldierID(soldierID);
  Set_ForceID_Fill0(GetWriteSoldierLvList(), soldierID, lv);
  CheckHuseiTisakuApp::UpdHash_SoldierLV();
}

void SaveDatMediator::PlusSoldierLV(int soldierID, int plus) {
  SetSoldierLV(soldierID, add(GetSoldierLV(soldierID), plus));
}

void SaveDatMediator::ResetSoldierLV() {
  GetWriteSoldierLvList().clear();
  CheckHuseiTisakuApp::UpdHash_SoldierLV();
}

// Kind 0 weighs 0.5 and each later kind 0.065 more: kind 10 weighs 1.15, so its level 20 adds
// about 23.
double SaveDatMediator::Get重み付き合計SoldierLV() {
  constexpr float kFirstWeight = 0.5f;
  constexpr float kWeightPerKind = 0.065f;
  const std::vector<int>& levels = GetReadSoldierLvList();
  double sum = 0;
  for (std::size_t id = 0; id < levels.size(); ++id) {
    sum += (static_cast<float>(id) * kWeightPerKind + kFirstWeight) * static_cast<float>(levels[id]);
  }
  return sum;
}

// Comparing through the read accessor first means that the device record is marked only when the
// id rises.
void SaveDatMediator::SetKaihouSoldierID(int soldierID) {
  if (readDevice().KaihouSoldierID < soldierID) writeDevice().KaihouSoldierID = soldierID;
}

// Stores nothing. With 3 stored and levels 5, 0, 0, 0, 2 the result is 4; without any levels it
// stays 3.
int SaveDatMediator::SetKaihouSoldierID() {
  const std::vector<int>& levels = GetReadSoldierLvList();
  int highest = readDevice().KaihouSoldierID;
  for (int id = 0; id < std::ssize(levels); ++id) {
    if (levels[id] > 0) highest = std::max(highest, id);
  }
  return highest;
}

// Soldier skills

const IntMap& SaveDatMediator::GetReadSolSkillLvDict(AddSolSkillType t) { return skillLevels(readCloud(), t); }
IntMap& SaveDatMediator::GetWriteSolSkillLvDict(AddSolSkillType t) { return skillLevels(writeCloud(), t); }

int SaveDatMediator::GetSolSkillLvLv(int saveId) {
  return add(readCloud().SolSkill_Aoi->get(saveId), readCloud().SolSkill_Aka->get(saveId));
}

int SaveDatMediator::GetSumSolSkillLv(AddSolSkillType t) {
  std::int64_t sum = 0;
  for (const auto& [saveId, level] : GetReadSolSkillLvDict(t)) sum += level;
  return saturate(sum);
}

// Cuts `plus` to the room left under `max`, applies it to one colour and takes it back if the
// total is still too high. With max 10, blue 4 and red 3, a blue `plus` of 5 becomes 3 and blue
// ends at 7.
bool SaveDatMediator::AddSolSkillLvLv(int saveId, int max, int plus, AddSolSkillType t) {
  const bool capped = max >= 1;
  if (capped) plus = std::min(plus, saturate(std::int64_t{max} - GetSolSkillLvLv(saveId)));

  // Adds a missing key with level 0. The reference holds only while this map gains or loses no
  // key; GetSolSkillLvLv uses `get`, which adds none.
  int& level = GetWriteSolSkillLvDict(t)[saveId];
  // The room can be negative. With max 10, red 12 and blue 1, a `plus` of 1 becomes -3, blue stops
  // at 0, and the check below restores 1.
  const int before = std::exchange(level, std::max(add(level, plus), 0));
  // The other colour alone can be over the cap.
  if (capped && GetSolSkillLvLv(saveId) > max) level = before;

  if (t == AddSolSkillType::Aoi) {
    CheckHuseiTisakuApp::UpdHash_SolSkillLvAoi();
  } else {
    CheckHuseiTisakuApp::UpdHash_SolSkillLvAka();
  }
  QORLog::Game(fmt::format("兵士スキルLVアップ:{}→{} 合算:{}", before, level, GetSolSkillLvLv(saveId)));
  return level != before;
}

int SaveDatMediator::GetSolSkillCrystal青() { return readCloud().SolSkillCrystal_Aoi; }
int SaveDatMediator::GetSolSkillCrystal赤() { return readCloud().SolSkillCrystal_Aka; }
void SaveDatMediator::AddSolSkillCrystal青(int plus) { addSkillCrystals(writeCloud().SolSkillCrystal_Aoi, plus, "青"); }
void SaveDatMediator::AddSolSkillCrystal赤(int plus) { addSkillCrystals(writeCloud().SolSkillCrystal_Aka, plus, "赤"); }

// With 1 held this returns true and leaves 0; the next call returns false. Spending through the
// Add method brings the log line and hash refresh.
bool SaveDatMediator::UseSolSkillCrystal青() {
  if (GetSolSkillCrystal青() < 1) return false;
  AddSolSkillCrystal青(-1);
  return true;
}

bool SaveDatMediator::UseSolSkillCrystal赤() {
  if (GetSolSkillCrystal赤() < 1) return false;
  AddSolSkillCrystal赤(-1);
  return true;
}

void SaveDatMediator::SetSolSkillCrystal青(int v, int HuseiID) {
  writeCloud().SolSkillCrystal_Aoi = v;
  CheckHuseiTisaku::UpdHash(HuseiID);
}

void SaveDatMediator::SetSolSkillCrystal赤(int v, int HuseiID) {
  writeCloud().SolSkillCrystal_Aka = v;
  CheckHuseiTisaku::UpdHash(HuseiID);
}

// Items

const IntMap& SaveDatMediator::GetReadItemLvDict() { return *readCloud().ItemLv; }
IntMap& SaveDatMediator::GetWriteItemLvDict() { return *writeCloud().ItemLv; }
int SaveDatMediator::GetSumItemLv() { return sumOfPositive(std::views::values(GetReadItemLvDict())); }

void SaveDatMediator::AddItemLv(int itemID) {
  IntMap& levels = GetWriteItemLvDict();
  std::vector<int>& order = *writeCloud().GetItemIdOrder;
  // Lists an id at its first gain only. The map must be asked before `levels[itemID]` adds the
  // key, and the search keeps out an id that is listed but has no level.
  if (!levels.contains(itemID) && std::ranges::find(order, itemID) == order.end()) order.push_back(itemID);
  int& level = levels[itemID];
  level = add(level, 1);
  CheckHuseiTisakuApp::UpdHash_GetItemLv();
}

int SaveDatMediator::GetFireSordCheckVal() { return DataVIro81Wrapper::fireSordMaxTimes_pto11(); }

void SaveDatMediator::SetFireSordCheckVal(int val) {
  DataVIro81Wrapper::fireSordMaxTimes_pto11(val);
  CheckHuseiTisaku::UpdHash();
}

void SaveDatMediator::SetFireSordCheckVal(int val, int HuseiID) {
  DataVIro81Wrapper::fireSordMaxTimes_pto11(val);
  CheckHuseiTisaku::UpdHash(HuseiID);
}

int SaveDatMediator::Get妖精Lv2Count() { return readCloud().YouseiLv2Count; }

void SaveDatMediator::Set妖精Lv2Count(int v) {
  writeCloud().YouseiLv2Count = v;
  CheckHuseiTisaku::UpdHash();
}

void SaveDatMediator::Set妖精Lv2Count(int v, int HuseiID) {
  writeCloud().YouseiLv2Count = v;
  CheckHuseiTisaku::UpdHash(HuseiID);
}

// Ids, options and versions

std::string SaveDatMediator::GetPID_PlayFabUID() {
  std::string id = readCloud().PlayFabID.value_or("");
  if (id.empty()) QORLog::SystemOther("GetPlayFabUID:Null");
  return id;
}

void SaveDatMediator::SetPID_PlayFabUID(const std::string& id) {
  writeCloud().PlayFabID = id;
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
}

void SaveDatMediator::SetCreateServerTime(double unixTime) {
  writeCloud().SaveDataCreateServerTime = unixTime;
  writeDevice().SaveDataCreateServerTime = unixTime;
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
  SaveDataNoCloud::mana().Save(DataSaveType::LUPD);
}

int SaveDatMediator::GetBGM() { return Get_ForceID_No0(*readDevice().Option, kOptionMusic); }
void SaveDatMediator::SetBGM(int t) { setOption(kOptionMusic, t); }
int SaveDatMediator::GetSE() { return Get_ForceID_No0(*readDevice().Option, kOptionSoundEffects); }
void SaveDatMediator::SetSE(int t) { setOption(kOptionSoundEffects, t); }
bool SaveDatMediator::GetLVUPButtonType1() { return readDevice().LVUPButtonType == 1; }

void SaveDatMediator::ChangeLVUPButtonType() {
  std::optional<int>& type = writeDevice().LVUPButtonType;
  // No value counts as 0, so the first change gives 1; a stored value other than 0 returns to 0.
  type = type.value_or(0) == 0 ? 1 : 0;
  SaveDataNoCloud::mana().Save(DataSaveType::Slow);
}

const std::vector<int>& SaveDatMediator::LocalGetVerList() { return *readCloud().VerList; }

void SaveDatMediator::ChangeCheckAddLocalSaveVerList(int AppVerInt) {
  const std::vector<int>& versions = LocalGetVerList();
  // Only the last entry is compared, so a return to an earlier version is recorded too: 3, 4
  // becomes 3, 4, 3.
  if (!versions.empty() && versions.back() == AppVerInt) return;
  writeCloud().VerList->push_back(AppVerInt);
  SaveDataOnCloud::mana().Save(DataSaveType::Slow);
}

// Game reset and start-up

void SaveDatMediator::GameReset_ReInitEnemyDropOtherItem() {
  IntMap& drops = *writeCloud().EnemyDropOtherItem;
  drops.clear();
  for (const CrystalBand& band : kCrystalBands) {
    int& resetsWithout = writeDevice().*band.resetsWithout;
    resetsWithout = add(resetsWithout, 1);
    const bool lucky = Random::value() < kCrystalChance;
    // The remainder keeps the guarantee for a counter already past its period: with period 10, a
    // stored 25 climbs to 29 and is certain there.
    if (!lucky && resetsWithout % band.period != band.period - 1) continue;
    // A lucky draw restarts the count as well, which puts off the next certain crystal.
    resetsWithout = 0;
    const int floorIndex = band.firstFloorIndex + Random::range(0, kCrystalFloorsPerBand) * kCrystalFloorSpacing;
    drops[floorIndex] = EnemyDropOtherItem_青い兵士スキル強化石x1;
  }
}

void SaveDatMediator::GameReset_妖精Lv2Count() { Set妖精Lv2Count(0); }

void SaveDatMediator::HuseiCheckStart() {
  using Watch = CheckHuseiTisaku;
  // The coin's id is kept because AddCoin, UseCoin and SetCoin pass it to their refresh. The other
  // watches registered here are refreshed without an id after ordinary changes.
  HuseiID_Coin = Watch::CreateParameter([] { return GetReadCoin().num; }, SetCoin);
  Watch::CreateParameter(GetCry, SetCry);
  Watch::CreateParameter(GetFireSordCheckVal, SetFireSordCheckVal);
  Watch::CreateParameter(GetSolSkillCrystal青, SetSolSkillCrystal青);
  Watch::CreateParameter(GetSolSkillCrystal赤, SetSolSkillCrystal赤);
  Watch::CreateParameter(Get妖精Lv2Count, Set妖精Lv2Count);

  CheckHuseiTisakuApp::CreateGetItemLv();
  CheckHuseiTisakuApp::CreateSoldierLV();
  CheckHuseiTisakuApp::CreateHeroSkillLv();
  CheckHuseiTisakuApp::CreateSolSkillLvAoi();
  CheckHuseiTisakuApp::CreateSolSkillLvAka();
}

}  // namespace quarvel
