/*
 * Joins two table assets into one vector whose index is the item id. A shared visitor checks that
 * every id has exactly one row in each table, which is what lets later code look an item up by
 * plain indexing. The item rows are read first and fill whole elements; the gold-chest rows then
 * add their columns to the same elements. The joined table and the list of maxima made from it are
 * local statics, built on first use and not changed afterwards, so pointers to rows stay valid
 * while the game runs.
 */
#include "economy/items/item_table.h"

#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "foundation/text/table_file.h"

namespace quarvel {

namespace {

ItemData_DO readItem(const TableFile::Row& row) {
  ItemData_DO item{
      .itemID = row.integer("id"),
      .droprank = row.real("droprank"),
      .droprank2 = row.real("droprank2"),
      // A level only ever adds to an item: a value that fell with the levels would turn its effect on the player.
      .plusPara = row.number("plusPara", 0),
      .plusPara2 = row.number("plusPara2", 0),
      .plusLimitPara = row.number("plusLimitPara", 0),
      .plusLimitLine = row.number("plusLimitLine"),
      .max = row.integer("max"),
      .prameMaeStr = row.text("parameMaeStr"),
      .prameAtoStr = row.text("prameAfterStr"),
      .sort = row.integer("sort"),
  };
  if (item.droprank < 0 || item.droprank2 < 0) row.refuse("a drop rank is negative");
  if (item.max < 0 || item.plusLimitLine < 0) row.refuse("a level is negative");
  const bool isFallback = item.itemID == ItemID::i01大地の鎧＿ || item.itemID == ItemID::i02クレイモア;
  if (isFallback && item.max != 0) row.refuse("chests fall back on this item, so it can have no maximum");
  return item;
}

void readGoldColumns(const TableFile::Row& row, ItemData_DO& item) {
  item.BoxGold1 = row.integer("BoxGold1");
  item.BoxGold1_GetLV = row.integer("BoxGold1_GetLV", 0);  // a level, 0 for any
  // A negative minimum keeps the item out of level-2 chests.
  item.BoxGold2_Min = row.real("BoxGold2_Min");
  item.BoxGold2_Max = row.real("BoxGold2_Max");
  // Equal bounds are accepted and leave no spread between minimum and maximum.
  if (item.BoxGold2_Max < item.BoxGold2_Min) row.refuse("BoxGold2_Max is below BoxGold2_Min");
}

// Visits the rows with their ids, after checking that each item has exactly one.
template <class Visit>
void forEachItemRow(const TableFile& table, std::string_view idColumn, Visit visit) {
  std::array<bool, ItemID::kCount> seen{};
  for (const auto& row : table) {
    const int id = row.integer(idColumn);
    // The range check has to come first, because the id indexes seen on the next line and the
    // joined rows inside the visitors.
    if (id < 0 || id >= ItemID::kCount) row.refuse(fmt::format("there is no item {}", id));
    if (std::exchange(seen[id], true)) row.refuse(fmt::format("item {} has a row already", id));
    visit(row, id);
  }
  // The array is indexed by id, so the distance to the first false is the lowest id without a row.
  const auto missing = std::ranges::find(seen, false);
  if (missing != seen.end()) table.refuse(fmt::format("item {} has no row", missing - seen.begin()));
}

}  // namespace

const std::string& ItemData_DO::GetName() const { return L::g_item(fmt::format("con{}name", itemID)); }

std::vector<ItemData_DO> ItemDataMana::join(const TableFile& items, const TableFile& goldChests) {
  std::vector<ItemData_DO> rows(ItemID::kCount);
  forEachItemRow(items, "id", [&](const TableFile::Row& row, int id) { rows[id] = readItem(row); });
  // This pass must come second: readItem replaces the whole element, so gold columns read before
  // it would be lost.
  forEachItemRow(goldChests, "ID", [&](const TableFile::Row& row, int id) { readGoldColumns(row, rows[id]); });
  return rows;
}

const std::vector<ItemData_DO>& ItemDataMana::GetItemData_DO_A() {
  static const auto rows = join(TableFile::asset("tables/items.tsv"), TableFile::asset("tables/gold_chests.tsv"));
  return rows;
}

const std::vector<ItemData_DO_Max>& ItemDataMana::GetItemData_DO_MaxA() {
  static const auto maxima = [] {
    std::vector<ItemData_DO_Max> rows;
    for (const ItemData_DO& item : GetItemData_DO_A()) rows.push_back({item.itemID, item.max});
    return rows;
  }();
  return maxima;
}

}  // namespace quarvel
