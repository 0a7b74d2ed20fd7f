#include "economy/items/power_up.h"

#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "foundation/scene/static_references.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/counters.h"
#include "save/save_data.h"
#include "screens/lists/item_list.h"
#include "screens/lists/list_panel.h"

namespace quarvel {

namespace {

using PlusPat = ItemGaibuPowerUPMana_Tool::PlusPat;
using ItemUpData = ItemGaibuPowerUPMana_Tool::ItemUpData;
using enum PlusPat;

// A random value below the first bound gives the most steps, below the next one fewer, and so on.
struct Odds {
  int most;
  std::array<float, 3> bounds;
};

// clang-format off
constexpr Odds kOddsByPattern[] = {
    {1, {}},
    {2, {0.5f}}, {2, {0.25f}}, {2, {0.125f}}, {2, {0.75f}},
    {3, {0.333f, 0.666f}}, {3, {0.166f, 0.333f}}, {3, {0.1f, 0.2f}}, {3, {0.4f, 0.8f}},
    {4, {0.25f, 0.5f, 0.75f}}, {4, {0.125f, 0.25f, 0.375f}}, {4, {0.08f, 0.16f, 0.32f}}, {4, {0.3f, 0.58f, 0.86f}},
};
// clang-format on

const Odds& oddsOf(PlusPat pattern) { return kOddsByPattern[static_cast<int>(pattern)]; }

int levelsFor(const ItemUpData& entry, int steps) {
  return static_cast<int>(entry.bairitu * static_cast<float>(steps));
}

constexpr ItemUpData kItemUpDataList[] = {
    {0, 1, p2高, 1},         {1, 1, p4高, 10},     {2, 1, p4高, 10},    {3, 0.8f, p2低, 1},  {4, 0.8f, p2通常, 1},
    {5, 0.8f, p4通常, 1.5f}, {6, 0.8f, p2低低, 1}, {7, 1, p3高, 2},     {20, 1, p3低, 1},    {26, 0.8f, p1, 1},
    {27, 1, p3低, 1},        {28, 1, p3低, 1},     {29, 1, p4低, 10},   {30, 1, p4低, 10},   {31, 1, p4低, 10},
    {32, 1, p4低, 10},       {33, 1, p2高, 1},     {34, 0.8f, p2高, 2}, {35, 0.8f, p2高, 2}, {37, 0.8f, p2通常, 2},
    {38, 0.8f, p2通常, 2},   {40, 1, p3低, 1},     {41, 1, p1, 1},      {42, 1, p3低, 10},   {43, 1, p3低, 10},
    {45, 1, p4低低, 1},      {48, 1, p1, 1},       {49, 1, p1, 1},      {50, 0.8f, p1, 1},   {51, 1, p1, 1},
    {52, 1, p3通常, 2},      {53, 1, p3通常, 2},   {59, 1, p2通常, 5},  {62, 1, p3通常, 8},  {63, 1, p3通常, 8},
    {64, 1, p3低, 2},        {65, 1, p3通常, 8},   {66, 1, p3通常, 8},  {68, 1, p2通常, 1},
};

constexpr float kWeightSum = [] {
  float sum = 0;
  for (const ItemUpData& entry : kItemUpDataList) sum += entry.kakuritu_s;
  return sum;
}();

constexpr int kTriesForAnItem = 3;
constexpr int kTriesForANewList = 5;

const ItemUpData* findEntry(int itemID) {
  const auto* entry = std::ranges::find(kItemUpDataList, itemID, &ItemUpData::itemID);
  return entry == std::end(kItemUpDataList) ? nullptr : entry;
}

// As (item id, bonus levels).
std::span<const std::pair<int, int>> savedEntries() {
  const auto& entries = SaveDataOnCloud::GetInst_ValChangeOF().Gaibu_ItemPlusData;
  return entries ? std::span(*entries) : std::span<const std::pair<int, int>>();
}

void beginRun(int parentFloor) {
  SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
  record.Gaibu_ChangeTimes = 0;
  record.Gaibu_ParentFloor = parentFloor;
  record.Gaibu_ItemPlusData.emplace();
}

}  // namespace

int ItemUpData::Plus(PlusPat pattern) {
  const Odds& odds = oddsOf(pattern);
  if (odds.most == 1) return 1;
  const float value = Random::value();
  for (int i = 0; i < odds.most - 1; ++i) {
    if (value < odds.bounds[i]) return odds.most - i;
  }
  return 1;
}

int ItemUpData::GetPlusLV() const { return levelsFor(*this, Plus(p)); }

int ItemGaibuPowerUPMana_Tool::GetSelectItemID() {
  const float drawn = Random::range(0.0f, kWeightSum);
  float sum = 0;
  for (const ItemUpData& entry : kItemUpDataList) {
    sum += entry.kakuritu_s;
    if (sum > drawn) return entry.itemID;
  }
  return -1;
}

int ItemGaibuPowerUPMana_Tool::GetRandPlusLV(int itemID) {
  const ItemUpData* entry = findEntry(itemID);
  return entry ? entry->GetPlusLV() : 0;
}

int ItemGaibuPowerUPMana_Tool::maxPlusLV(int itemID) {
  const ItemUpData* entry = findEntry(itemID);
  return entry ? levelsFor(*entry, oddsOf(entry->p).most) : 0;
}

void ItemGaibuPowerUPMana::UpdateItem() {
  item58GaibuPowerUPTimes_ = counterToInt(KakeraParameMane::GetPara1(ItemID::i58古の魔石＿));
  if (!IsItemON()) return;

  if (!std::exchange(isLoadOne_, true)) {
    isChange_ = true;
    if (savedEntries().empty()) {
      beginRun(kMinFloor);
      Change();  // comes back here through the push of the item effects
    }
  }
  if (!std::exchange(isChange_, false)) return;

  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
  KakeraParameMane::ChangeLang();
  BottomMainListWindowMana::GetListKakeraContentMane()->seigen();
}

void ItemGaibuPowerUPMana::Change() {
  if (!IsItemON()) return;
  StartGetRandomItem();
  isChange_ = true;
  StaticMana::inst->kakeraParameMane->AllItemUpdate();
}

void ItemGaibuPowerUPMana::StartGetRandomItem() {
  SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
  ++record.Gaibu_ChangeTimes;

  const int oldList = GetListHashID();
  for (int tries = 0; tries < kTriesForANewList; ++tries) {
    record.Gaibu_ItemPlusData.emplace();
    if (!IsChangeOK_Floor()) return;
    for (int i = 0; i < item58GaibuPowerUPTimes_; ++i) GetRandomItem();
    if (GetListHashID() != oldList) return;
  }
}

void ItemGaibuPowerUPMana::GetRandomItem() {
  int id = -1;
  for (int tries = 0; tries < kTriesForAnItem && id < 0; ++tries) id = ItemGaibuPowerUPMana_Tool::GetSelectItemID();
  SetCurrentItem(id, ItemGaibuPowerUPMana_Tool::GetRandPlusLV(id));
}

void ItemGaibuPowerUPMana::SetCurrentItem(int itemID, int levels) {
  if (itemID < 0) return;
  const bool owned = ItemFuncExtends::GetItemLV(itemID) > 0;
  SaveDataOnCloud::GetInst_ValChangeON().Gaibu_ItemPlusData->emplace_back(itemID, owned ? levels : 0);
}

void ItemGaibuPowerUPMana::GameReset() {
  if (!IsItemON()) return;
  beginRun(DataVIro81Wrapper::bestFloor_bfo0());
  Change();
}

void ItemGaibuPowerUPMana::GameResetError() {
  if (!IsItemON()) return;
  SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
  record.Gaibu_ParentFloor = 0;
  record.Gaibu_ItemPlusData.emplace();
}

// The count includes the draw made at the reset.
bool ItemGaibuPowerUPMana::IsChangeOK_Times() {
  return SaveDataOnCloud::GetInst_ValChangeOF().Gaibu_ChangeTimes <= kManualDraws;
}

bool ItemGaibuPowerUPMana::IsChangeOK_Floor() {
  return SaveDataOnCloud::GetInst_ValChangeOF().Gaibu_ParentFloor >= kMinFloor;
}

int ItemGaibuPowerUPMana::GetGaibuPlusLV(int itemID) {
  int sum = 0;
  for (const auto& [id, levels] : savedEntries()) sum += id == itemID ? levels : 0;
  return sum;
}

int ItemGaibuPowerUPMana::GetCurrentItemTimes() { return static_cast<int>(savedEntries().size()); }

std::string ItemGaibuPowerUPMana::GetCurrentItemStr(int num) {
  if (num < 0 || num >= GetCurrentItemTimes()) return {};
  const auto [id, levels] = savedEntries()[num];
  if (id < 0 || id >= ItemDataMana::GetItemTimes()) return {};
  const std::string& name = ItemDataMana::GetItemData_DO(id).GetName();
  return levels < 1 ? fmt::format("<s> {} </s>", name)
                    : name + " " + QORStr::Rep(L::g("+[0]LV"), "[0]", std::to_string(levels));
}

int ItemGaibuPowerUPMana::GetListHashID() {
  if (savedEntries().empty()) return 0;
  const auto [id, levels] = savedEntries().back();
  return counterToInt(id * 10000.0 + levels * 10.0);
}

}  // namespace quarvel
