/*
 * Converts between the save's big numbers and long doubles, and copies the purse and levels
 * between the save and an Army. Changes to an Army stay in memory until save() writes them back.
 */
#include "balance/army.h"

#include "save/mediator.h"

namespace quarvel {

Amount toAmount(const BigDoubleQOR& number) { return number.num * std::pow(10.0L, number.zeroKETA); }

BigDoubleQOR toBigNumber(Amount amount) {
  constexpr double kChunk = 1e100;
  // The amount may exceed a double, so it goes in by factors: 1e250 becomes 1e100, 1e100 and 1e50.
  BigDoubleQOR number(1.0);
  for (; std::abs(amount) > kChunk; amount /= kChunk) number.kakeru(kChunk);
  return number.kakeru(static_cast<double>(amount));
}

Army Army::saved() {
  Army army{.coins = toAmount(SaveDatMediator::GetReadCoin())};
  for (int id = 0; id < kEntryCount; ++id) army.entries[id] = SaveDatMediator::GetHeroSkillLV(id);
  for (int id = 0; id < kSoldierKinds; ++id) army.soldiers[id] = SaveDatMediator::GetSoldierLV(id);
  return army;
}

void Army::save() const {
  SaveDatMediator::SetCoin(toBigNumber(coins));
  for (int id = 0; id < kEntryCount; ++id) SaveDatMediator::SetHeroSkillLV(id, entries[id]);
  for (int id = 0; id < kSoldierKinds; ++id) SaveDatMediator::SetSoldierLV(id, soldiers[id]);
}

// The first level of 0 ends the count: levels 12, 3, 0 give 2.
int Army::unlockedKinds() const { return static_cast<int>(std::ranges::find(soldiers, 0) - soldiers.begin()); }

}  // namespace quarvel
