/*
 * Draws candidates at random under rules that loosen as the tries run on, then walks the item
 * ranking in order to fill the places still empty. Both stages put each candidate through
 * IsOKItem_BoxLV1, so a row marked kGoldNever gets in by neither. The offers hold pointers to
 * table rows, and a level-2 chest sets its counts only after both stages.
 */
#include "economy/items/gold_chest.h"

#include "economy/items/chest_draw.h"
#include "economy/items/inventory.h"
#include "engine/random.h"
#include "save/counters.h"

namespace quarvel {

namespace {

using Offers = std::vector<GoldChestOffer>;

bool isComplete(const Offers& offers) { return std::ssize(offers) >= GoldChest::kOffers; }

bool IsEqualItemID(const Offers& offers, const ItemData_DO& row) {
  return std::ranges::any_of(offers, [&](const GoldChestOffer& offer) { return offer.row->itemID == row.itemID; });
}

// Each further try looks a little higher up, in steps of ten floors.
int floorOfTry(int floor, int tries) { return floor + (Random::range(0, 10 + 5 * tries) + 3 * tries) / 10 * 10; }

void drawLevel1(int floor, Offers& offers) {
  struct Pass {
    int tries;
    bool allowsStatusUp;
    bool allowsRepeats;
  };
  constexpr Pass kPasses[] = {{20, false, false}, {40, true, false}, {30, true, true}};

  // The index restarts with each pass, and the climb in floors with it: the 20th try of the first
  // pass adds at least 57 / 10 * 10 = 50 floors, the next pass starts low again.
  for (const Pass& pass : kPasses) {
    for (int i = 0; i < pass.tries && !isComplete(offers); ++i) {
      const auto* row = GoldChest::GetItemParameAndCheckOKItem_BoxLV1(floorOfTry(floor, i), pass.allowsStatusUp);
      if (row && (pass.allowsRepeats || !IsEqualItemID(offers, *row))) offers.push_back({row});
    }
  }
}

void drawLevel2(int floor, Offers& offers) {
  constexpr int kTries = 999;
  constexpr int kLastRise = 20;
  bool hasStatusUp = false;
  for (int i = 0; i < kTries && !isComplete(offers); ++i) {
    // The cap keeps 999 tries from climbing without end: from index 20 on, the rise starts at 60
    // floors and grows no further.
    const int tryFloor = floorOfTry(floor, std::min(i, kLastRise));
    const auto* row = GoldChest::GetItemParameAndCheckOKItem_BoxLV2(tryFloor, i + 1, hasStatusUp);
    if (!row || IsEqualItemID(offers, *row)) continue;
    offers.push_back({row});
    hasStatusUp |= GoldChest::SutetaUPItem(*row);
  }
}

void fillWithCommonItems(Offers& offers) {
  const ItemGetMana::Ranking ranking = ItemGetMana::GetItemRankID();
  for (const int id : std::span(ranking.ids).subspan(ranking.lvmaxTimes)) {
    if (isComplete(offers)) return;
    const ItemData_DO& row = ItemDataMana::GetItemData_DO(id);
    // Level 0 and `true` waive the status-up rule and any level limit that is not negative.
    if (!IsEqualItemID(offers, row) && GoldChest::IsOKItem_BoxLV1(true, id, 0)) offers.push_back({&row});
  }
}

}  // namespace

std::vector<GoldChestOffer> GoldChest::drawOffers(int floor, int BoxLV) {
  Offers offers;
  (BoxLV == 1 ? drawLevel1 : drawLevel2)(floor, offers);
  fillWithCommonItems(offers);
  if (BoxLV == 2) {
    for (GoldChestOffer& offer : offers) offer.count = GetItemTimes(*offer.row);
  }
  return offers;
}

// Floors are indices, so 199 is a hundredth floor and half its tries use 189; index 99 is below
// 130 and stays.
const ItemData_DO* GoldChest::GetItemParameAndCheckOKItem_BoxLV1(int floor, bool isStatusUPItem) {
  // Half the tries forgo the rare items of a hundredth floor.
  if (floor >= 130 && (floor + 1) % 100 == 0 && Random::value() < 0.5f) floor -= 10;
  const auto item = ItemGetMana::LVUPITEM_GetItemFromFloorLevel(floor);
  return IsOKItem_BoxLV1(isStatusUPItem, item->itemID, item->lv) ? item->itemData_DO : nullptr;
}

// The demands are dropped one by one as the tries ("sikou") run on.
const ItemData_DO* GoldChest::GetItemParameAndCheckOKItem_BoxLV2(int floor, int sikouTimes, bool isHaveStatusUPItem) {
  const ItemData_DO* row = GetItemParameAndCheckOKItem_BoxLV1(floor, sikouTimes > 200 || !isHaveStatusUPItem);
  // The first 30 tries want an item already owned; up to try 200 a second status-up item is
  // refused, and from 400 the level-2 column no longer matters.
  if (!row || (sikouTimes <= 30 && ItemFuncExtends::GetItemLV(*row) == 0)) return nullptr;
  return sikouTimes >= 400 || IsOKItem_BoxLV2(*row) ? row : nullptr;
}

bool GoldChest::IsOKItem_BoxLV1(bool isStatusUPItem, int id, int lv) {
  const ItemData_DO& row = ItemDataMana::GetItemData_DO(id);
  switch (row.BoxGold1) {
    case ItemData_DO::kGoldNever:
      return false;
    case ItemData_DO::kGoldUpToLevel:
      return row.BoxGold1_GetLV == 0 || lv <= row.BoxGold1_GetLV;
    case ItemData_DO::kGoldStatusUp:
      return isStatusUPItem;
    default:
      return true;
  }
}

int GoldChest::GetItemTimes(const ItemData_DO& row) {
  if (!IsOKItem_BoxLV2(row)) return 1;
  const int levels = std::max(1, counterToInt(Random::range(row.BoxGold2_Min, row.BoxGold2_Max)));
  // Levels that fail the maximum check are not trimmed to fit: the offer falls back to a single
  // one.
  return ItemGetMana::Tool_ItemMaxCheck(row.itemID, levels) ? 1 : levels;
}

}  // namespace quarvel
