/*
 * Draws a list of random items for a run, keeps it in the cloud record, and adds up the bonus
 * levels it grants. A reset or a manual draw goes through Change, which draws a new list, marks it
 * as changed and pushes all item effects. That push comes back to UpdateItem, which refreshes the
 * number of entries to draw and, for a marked change, saves, drops the cached items and updates
 * the list on screen. The odds come from a weighted table that is checked when it is first read.
 * Most entry points do nothing while the entry count is 0, and that count is only as fresh as the
 * last UpdateItem.
 */
#include "economy/items/power_up.h"

#include <string_view>
#include <utility>

#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "engine/random.h"
#include "foundation/ids.h"
#include "foundation/scene/static_references.h"
#include "foundation/text/localisation.h"
#include "foundation/text/table_file.h"
#include "foundation/text/text_tools.h"
#include "save/counters.h"
#include "save/records/save_data.h"
#include "screens/lists/item_list.h"
#include "screens/lists/list_panel.h"

namespace quarvel {

namespace {

using PlusPat = ItemGaibuPowerUPMana_Tool::PlusPat;
using ItemUpData = ItemGaibuPowerUPMana_Tool::ItemUpData;
using enum PlusPat;

// A random value below the first bound gives the most steps, below the next one fewer, and so on.
struct Odds {
  // Only the first most - 1 bounds are read. They must ascend, since the first bound above the
  // random value decides.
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
  // The cast drops the fraction: a multiplier of 1.5 gives 1, 3 and 4 levels for one, two and
  // three steps, and one of 0.5 gives none for a single step.
  return static_cast<int>(entry.bairitu * static_cast<float>(steps));
}

// The table's names of the patterns.
constexpr std::pair<PlusPat, std::string_view> kPatternNames[] = {
    {p1, "p1"},         {p2通常, "p2通常"}, {p2低, "p2低"},     {p2低低, "p2低低"}, {p2高, "p2高"},
    {p3通常, "p3通常"}, {p3低, "p3低"},     {p3低低, "p3低低"}, {p3高, "p3高"},     {p4通常, "p4通常"},
    {p4低, "p4低"},     {p4低低, "p4低低"}, {p4高, "p4高"},
};

// The odds and the names are indexed by the pattern: a new one needs its row in both, in its place.
constexpr bool inPatternOrder() {
  for (std::size_t i = 0; i < std::size(kPatternNames); ++i) {
    if (static_cast<std::size_t>(kPatternNames[i].first) != i) return false;
  }
  return true;
}
static_assert(std::size(kPatternNames) == ItemGaibuPowerUPMana_Tool::kPatternCount && inPatternOrder());
static_assert(std::size(kOddsByPattern) == ItemGaibuPowerUPMana_Tool::kPatternCount);

PlusPat patternOf(const TableFile::Row& row) {
  const auto name =
      std::ranges::find(kPatternNames, row.text("pattern"), &std::pair<PlusPat, std::string_view>::second);
  if (name == std::end(kPatternNames)) row.refuse("there is no such pattern");
  return name->first;
}

// The sum of the weights, in the order of the rows.
float weightSum() {
  // GetSelectItemID adds the same floats in the same order, so its running sum ends on exactly
  // this total. Another order could round differently.
  static const float sum = [] {
    float total = 0;
    for (const ItemUpData& entry : ItemGaibuPowerUPMana_Tool::itemUpDataList()) total += entry.kakuritu_s;
    return total;
  }();
  return sum;
}

constexpr int kTriesForAnItem = 3;
constexpr int kTriesForANewList = 5;

// The pointer leads into the given list, so it holds only as long as that list does not
// reallocate.
const ItemUpData* findEntry(int itemID,
                            const std::vector<ItemUpData>& list = ItemGaibuPowerUPMana_Tool::itemUpDataList()) {
  const auto entry = std::ranges::find(list, itemID, &ItemUpData::itemID);
  return entry == list.end() ? nullptr : &*entry;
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
  // A pattern of one step returns before it uses up a random number.
  if (odds.most == 1) return 1;
  const float value = Random::value();
  for (int i = 0; i < odds.most - 1; ++i) {
    // With bounds 0.333 and 0.666, a value of 0.2 gives 3 steps, 0.5 gives 2, and 0.7 falls
    // through to 1.
    if (value < odds.bounds[i]) return odds.most - i;
  }
  return 1;
}

int ItemUpData::GetPlusLV() const { return levelsFor(*this, Plus(p)); }

std::vector<ItemUpData> ItemGaibuPowerUPMana_Tool::readItemUpDataList(const TableFile& table) {
  std::vector<ItemUpData> list;
  for (const TableFile::Row& row : table) {
    const ItemUpData entry{.itemID = row.integer("item"),
                           .kakuritu_s = row.real("weight"),
                           .p = patternOf(row),
                           .bairitu = row.real("multiplier")};
    if (entry.itemID < 0 || entry.itemID >= ItemID::kCount) row.refuse("there is no such item");
    // The unfinished list is passed explicitly. The default argument would call itemUpDataList
    // while its static is still being initialised by this very function.
    if (findEntry(entry.itemID, list)) row.refuse("the item has a row already");
    // Written as a negation so that a NaN is refused too, here and for the multiplier.
    if (!(entry.kakuritu_s > 0)) row.refuse("the weight must be above 0");
    if (!(entry.bairitu > 0)) row.refuse("the multiplier must be above 0");
    list.push_back(entry);
  }
  if (list.empty()) table.refuse("the draw needs at least one row");
  return list;
}

const std::vector<ItemUpData>& ItemGaibuPowerUPMana_Tool::itemUpDataList() {
  static const std::vector<ItemUpData> list = readItemUpDataList(TableFile::asset("tables/item_power_ups.tsv"));
  return list;
}

int ItemGaibuPowerUPMana_Tool::GetSelectItemID() {
  const float drawn = Random::range(0.0f, weightSum());
  float sum = 0;
  for (const ItemUpData& entry : itemUpDataList()) {
    sum += entry.kakuritu_s;
    // With weights 2, 3 and 5, a draw of 4 passes the first sum, 2, and stops at the second, 5.
    // The comparison is strict, so a draw of exactly 2 also picks the second row.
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
  // Read again at each push, because the stone's level decides how many entries the next draw
  // makes.
  item58GaibuPowerUPTimes_ = counterToInt(KakeraParameMane::GetPara1(ItemID::i58古の魔石＿));
  if (!IsItemON()) return;

  // The flag is set before the nested push below, so that push skips this block and the recursion
  // ends.
  if (!std::exchange(isLoadOne_, true)) {
    isChange_ = true;
    if (savedEntries().empty()) {
      // Passing the minimum floor itself lets this first draw through the floor check.
      beginRun(kMinFloor);
      Change();  // comes back here through the push of the item effects
    }
  }
  // After a nested push the flag is already cleared, so the outer call stops here and the list is
  // saved once.
  if (!std::exchange(isChange_, false)) return;

  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
  // Cached items hold texts with the old bonus levels, so they are dropped before the list on
  // screen is updated.
  KakeraParameMane::ChangeLang();
  BottomMainListWindowMana::GetListKakeraContentMane()->seigen();
}

void ItemGaibuPowerUPMana::Change() {
  if (!IsItemON()) return;
  StartGetRandomItem();
  // Must be set before the push, because UpdateItem consumes it during AllItemUpdate.
  isChange_ = true;
  StaticMana::inst->kakeraParameMane->AllItemUpdate();
}

void ItemGaibuPowerUPMana::StartGetRandomItem() {
  SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
  ++record.Gaibu_ChangeTimes;

  const int oldList = GetListHashID();
  for (int tries = 0; tries < kTriesForANewList; ++tries) {
    // Each try starts from an empty list. If the floor check then fails, the list stays empty and
    // the run has no bonus levels.
    record.Gaibu_ItemPlusData.emplace();
    if (!IsChangeOK_Floor()) return;
    for (int i = 0; i < item58GaibuPowerUPTimes_; ++i) GetRandomItem();
    // A list that ends in the same entry as the old one is drawn again. After the last try it is
    // kept as it is.
    if (GetListHashID() != oldList) return;
  }
}

void ItemGaibuPowerUPMana::GetRandomItem() {
  int id = -1;
  // A draw that yields -1 is repeated. If every try fails, SetCurrentItem adds nothing and the
  // list is one entry shorter.
  for (int tries = 0; tries < kTriesForAnItem && id < 0; ++tries) id = ItemGaibuPowerUPMana_Tool::GetSelectItemID();
  SetCurrentItem(id, ItemGaibuPowerUPMana_Tool::GetRandPlusLV(id));
}

void ItemGaibuPowerUPMana::SetCurrentItem(int itemID, int levels) {
  if (itemID < 0) return;
  const bool owned = ItemFuncExtends::GetItemLV(itemID) > 0;
  // An item not owned still takes up an entry, with 0 levels. The list must have been emplaced
  // before this call.
  SaveDataOnCloud::GetInst_ValChangeON().Gaibu_ItemPlusData->emplace_back(itemID, owned ? levels : 0);
}

void ItemGaibuPowerUPMana::GameReset() {
  if (!IsItemON()) return;
  // Stores the floor and sets the draw count to 0 before Change, which checks the one and raises
  // the other.
  beginRun(DataVIro81Wrapper::bestFloor_bfo0());
  Change();
}

void ItemGaibuPowerUPMana::GameResetError() {
  if (!IsItemON()) return;
  SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
  // A floor of 0 fails IsChangeOK_Floor, which bars further draws until beginRun stores another.
  record.Gaibu_ParentFloor = 0;
  record.Gaibu_ItemPlusData.emplace();
}

// The count includes the draw made at the reset.
bool ItemGaibuPowerUPMana::IsChangeOK_Times() {
  // The reset's draw makes the count 1 and the two manual draws make it 2 and 3; at 3 the check
  // fails.
  return SaveDataOnCloud::GetInst_ValChangeOF().Gaibu_ChangeTimes <= kManualDraws;
}

bool ItemGaibuPowerUPMana::IsChangeOK_Floor() {
  return SaveDataOnCloud::GetInst_ValChangeOF().Gaibu_ParentFloor >= kMinFloor;
}

int ItemGaibuPowerUPMana::GetGaibuPlusLV(int itemID) {
  int sum = 0;
  // An item can be drawn more than once, and its entries add up: 2 and 3 levels count as 5.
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
  // Item 12 with 3 levels gives 120030.
  return counterToInt(id * 10000.0 + levels * 10.0);
}

}  // namespace quarvel
