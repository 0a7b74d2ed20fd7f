/*
 * Turns a chest's floor index into an item and raises it. The early successors are tried first,
 * then the beginners' script; ChestGates decides when neither names an item or the named one is at
 * its maximum. The ranking and the draws below serve those gates: items are sorted by weight, and
 * a draw takes one from the front part of those that can still rise. Choosing changes no level;
 * the raise is a separate call.
 */
#include "economy/items/chest_draw.h"

#include "economy/items/chest_gates.h"
#include "economy/items/inventory.h"
#include "engine/random.h"
#include "foundation/scene/static_references.h"
#include "save/counters.h"

namespace quarvel {

namespace {

constexpr int kArmour = ChestGates::kArmour;
constexpr int kSword = ChestGates::kSword;
// Far above the last floor. It keeps the arithmetic on a damaged save's chest in range.
constexpr int kHighestChestFloor = 1'000'000;

// Half the chests of a few floors bring the successors of the plain gear ahead of their time.
std::optional<int> earlySuccessor(int floor) {
  if (Random::value() >= 0.5f) return std::nullopt;
  // The cases count floors from 1, so index 349 is case 350.
  switch (floor + 1) {
    case 350:
    case 550:
      return ItemID::i30フランベルジュ;
    case 450:
      return Random::value() < 0.4f ? ItemID::i29フルプレート : ItemID::i30フランベルジュ;
    case 750:
      return ItemID::i32トマホーク;
    case 850:
      return Random::value() < 0.4f ? ItemID::i31フルヘルム : ItemID::i32トマホーク;
    default:
      return std::nullopt;
  }
}

// The chests of the first 80 floors are scripted.
std::optional<int> beginnersItem(int floor) {
  if (floor >= 80) return std::nullopt;
  // Below index 30 the lamp comes as long as its level is 0; after that these floors give the
  // sword.
  if (floor < 30 && ItemFuncExtends::GetItemLV(ItemID::i44魔法のランプ) == 0) return ItemID::i44魔法のランプ;
  if (floor < 60) return kSword;

  const int resets = DataVIro81Wrapper::resetTimes_pto7();
  // Applies to indices 60 to 79. Before the first reset it is always armour, after one to four
  // resets always the sword, and from the fifth on armour in 30 percent of cases.
  return resets == 0 || (resets >= 5 && Random::value() < 0.3f) ? kArmour : kSword;
}

float rankWeight(const ItemData_DO& row) {
  const auto level = static_cast<float>(ItemFuncExtends::GetItemLV(row));
  // A heavier item sorts further back and is drawn less. With both ranks at 2, level 0 weighs 2 +
  // 1.5 * 1 = 3.5 and level 10 weighs 2 + 1.5 * 11 = 18.5.
  return row.droprank + (row.droprank * 0.5f + 0.5f) * (row.droprank2 * 0.5f * level + 1);
}

}  // namespace

ItemGetMana::Item ItemGetMana::LVUPITEM_GetItemFromFloorLevel(int floor) {
  floor = std::clamp(floor, 0, kHighestChestFloor);
  std::optional<int> item = earlySuccessor(floor);
  if (!item) item = beginnersItem(floor);
  return GetDataFromID(item && !Tool_ItemMaxCheck(*item) ? *item : ChestGates(floor).pass());
}

ItemGetMana::Item ItemGetMana::LVUPITEM_GetItemFromFloorLevel_AndGet(int floor) {
  return LVUPITEM_GetItemFromItemID(LVUPITEM_GetItemFromFloorLevel(floor)->itemID, true, false);
}

ItemGetMana::Item ItemGetMana::LVUPITEM_GetItemFromItemID(int itemID, bool onGetData, bool notAllItemUpdate) {
  StaticMana::inst->kakeraParameMane->LVUPITEM_GetItem(itemID, notAllItemUpdate);
  // The data is fetched after the raise, not before it.
  return onGetData ? GetDataFromID(itemID) : nullptr;
}

bool ItemGetMana::Tool_ItemMaxCheck(int itemID, int marginLV) {
  const int max = ItemDataMana::GetItemData_DO(itemID).max;
  // A max of 0 means no limit. With a max of 50 and a margin of 2, the answer is true from level
  // 48.
  return max != 0 && ItemFuncExtends::GetItemLV(itemID) >= max - marginLV;
}

ItemGetMana::Ranking ItemGetMana::GetItemRankID() {
  Ranking ranking;
  std::vector<float> weights;
  for (const ItemData_DO& row : ItemDataMana::GetItemData_DO_A()) {
    const bool maxed = Tool_ItemMaxCheck(row.itemID);
    ranking.lvmaxTimes += maxed;
    ranking.ids.push_back(row.itemID);
    // The -1 sorts items at their maximum to the front, where lvmaxTimes lets the draws skip them.
    // The other weights must therefore stay above -1.
    weights.push_back(maxed ? -1 : rankWeight(row));
  }
  // This exchange sort is not stable, and its order among equal weights is part of the odds.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    for (std::size_t j = i + 1; j < weights.size(); ++j) {
      if (weights[i] <= weights[j]) continue;
      std::swap(weights[i], weights[j]);
      std::swap(ranking.ids[i], ranking.ids[j]);
    }
  }
  return ranking;
}

int ItemGetMana::GetRandomItemFromRankID(const Ranking& ranking, float fnum) {
  const auto open = static_cast<float>(std::ssize(ranking.ids) - ranking.lvmaxTimes);
  // With 60 ids, 10 of them at their maximum, a random 0.11 gives 10 + int(0.11 * 50) = 15. The
  // share fnum must stay below 1 to keep the index inside the list.
  return ranking.ids.at(ranking.lvmaxTimes + static_cast<int>(Random::range(0.0f, fnum) * open));
}

int ItemGetMana::GetRandomItemFromRankID_Zyogai(int zyogaiID, const Ranking& ranking, int floor) {
  // The excluded item may be the only one within reach.
  constexpr int kTries = 100;
  // Floor 500 gives 0.3 plus up to 0.05; high floors stop at 0.6.
  const float fnum = std::min(0.6f, static_cast<float>(floor) * 0.0006f + Random::range(0.0f, 0.05f));
  for (int tries = 0; tries < kTries; ++tries) {
    const int id = GetRandomItemFromRankID(ranking, fnum);
    if (id != zyogaiID) return id;
  }
  // Reached when all the tries hit the excluded item.
  return kSword;
}

int ItemGetMana::ATKHPItemHosei(int itemID, int t2) {
  struct Trial {
    int fromLevel;
    float failure;
  };
  constexpr Trial kTrials[] = {{15000, 0.85f}, {15100, 0.5f}, {15250, 0.4f}, {15500, 0.3f}, {15750, 0.25f},
                               {16000, 0.4f},  {16500, 0.3f}, {17000, 0.8f}, {18000, 0.6f}, {19000, 0.7f},
                               {20000, 0.9f},  {25000, 0.9f}, {30000, 0.9f}};
  const int level = ItemFuncExtends::GetItemLV(itemID);
  // Every trial whose level is reached rolls its own dice until one fails, so the odds multiply.
  // At 15100 the successor survives with 0.15 * 0.5 = 7.5 percent; below 15000 it always stays.
  const auto fails = [&](const Trial& trial) { return level >= trial.fromLevel && Random::value() < trial.failure; };
  return std::ranges::any_of(kTrials, fails) ? t2 : itemID;
}

int ItemGetMana::Hosei1OR2(int itemID) {
  if (itemID != kArmour && itemID != kSword) return itemID;
  return Random::value() < 0.75f ? kSword : kArmour;
}

}  // namespace quarvel
