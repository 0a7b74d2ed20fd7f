#include "balance/strategy.h"

#include "battle/units/unit_manager.h"
#include "economy/items/inventory.h"
#include "economy/items/item_service.h"
#include "economy/upgrades/stat_formulas.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "save/mediator.h"

namespace quarvel {
namespace {

using List = Purchase::List;

constexpr double kIncomeMemory = 20;  // seconds
constexpr int kMostPurchasesAtOnce = 8;

// A skill is bought when it costs no more than this share of the purse, or this many seconds of income.
constexpr double kSkillShare = 0.3;
constexpr double kSkillSeconds = 10;
constexpr double kNewSkillSeconds = 30;
// What goes on the hero's speed and on new kinds without a thought.
constexpr double kTrifleShare = 0.02;
constexpr int kTrifleLevels = 50;
// Levels are bought in lots of this share of the purse.
constexpr double kLotShare = 0.6;
// The best buy is saved up for if it is this near, plus the time already spent on the floor.
constexpr double kSavingSeconds = 20;

// A floor that would take longer is left for later.
constexpr double kLongestFight = 60;
constexpr double kSkillDelay = 8;
constexpr double kFairyDelay = 150;

// The seconds on one floor after which a run is given up: some minutes, more in a long run, and more again after
// every run that fell short of the record and with every floor that this one still does.
constexpr double kPatience = 180;
constexpr double kPatiencePerRunSecond = 0.03;
constexpr double kPatiencePerDryRun = 0.4;
constexpr double kPatiencePerMissingFloor = 0.01;
// Or this many floors together took that many times as long.
constexpr int kCrawlFloors = 10;
constexpr double kCrawlPatience = 3;
// The reset is saved up for once it is this near.
constexpr double kResetSavingSeconds = 200;

// Each is a secret until the one before it has been bought.
constexpr HeroEntry kWayToReset[] = {kEntryDoping, kEntryGoldRain, kEntryWarp, kEntryUltimateSummon};

// These floors hold the gold chests and the rare items.
bool isFiftieth(int floor) { return floor % 50 == 0; }

bool isRevealed(const Army& army, int entry) {
  switch (entry) {
    case kEntrySummon:
    case kEntryTraining:
    case kEntryDoping:
      return true;
    case kEntryFame:
      return army.entries[kEntryPowerUp] > 0;
    case kEntryAutoSeal:
      return army.entries[kEntrySeal] >= 5;
    default:
      return army.entries[entry - 1] > 0;
  }
}

}  // namespace

Strategy::Strategy(Almanac& almanac)
    : almanac_(almanac),
      floorTimes_{-DataVIro81Wrapper::playTime_pto4()},
      record_(DataVIro81Wrapper::bestFloorSum_gei6()) {}

void Strategy::observe(double seconds, int floor, Amount earned) {
  now_ += seconds;
  if (floor > this->floor()) floorTimes_.resize(floor, now_);
  journal_.noteFloor(floor, now_);
  if (seconds > 0) income_ += (earned / seconds - income_) * (1 - std::exp(-seconds / kIncomeMemory));
}

void Strategy::startRun() {
  journal_.noteReset(floor(), now_);
  dryRuns_ = floor() > record_ ? 0 : dryRuns_ + 1;
  record_ = std::max(record_, floor());
  floorTimes_ = {now_};
  income_ = 0;
}

void Strategy::shop(Army& army, const std::function<void(const Purchase&)>& buy) {
  const Amount smallChange = army.coins * (1 - kLotShare) / 2;
  for (int count = 0; count < kMostPurchasesAtOnce && army.coins > smallChange; ++count) {
    const std::optional<Purchase> purchase = choose(army);
    if (!purchase || purchase->price > army.coins) return;
    buy(*purchase);
    army.coins -= purchase->price;
    army.levelOf(*purchase) += purchase->levels;
    journal_.notePurchase(*purchase, army.levelOf(*purchase), now_);
  }
}

// What it gives may cost more than the purse holds: then it is saved up for.
std::optional<Purchase> Strategy::choose(const Army& army) {
  if (const auto step = tutorialStep(army)) return step;
  if (isFedUp(army)) return stepToReset(army);
  if (const auto skill = cheapSkill(army)) return skill;
  if (const auto cheap = trifle(army)) return cheap;
  return bestBuy(army);
}

std::optional<Purchase> Strategy::tutorialStep(const Army& army) {
  if (army.heroLevel() == 1) return levelsOf(army, List::Hero, kEntryHero, 0);
  if (army.soldiers[0] == 0) return levelsOf(army, List::Soldier, 0, 0);
  return std::nullopt;
}

std::optional<Purchase> Strategy::stepToReset(const Army& army) {
  const int missingLevels = almanac_.skill(kEntryNewDungeon, 0).condition - army.heroLevel();
  if (missingLevels > 0) {
    const Amount price = almanac_.hero().price(army.heroLevel(), missingLevels) * almanac_.items().heroPrice;
    return levelsOf(army, List::Hero, kEntryHero, std::min(army.coins, price));
  }
  for (const HeroEntry entry : kWayToReset) {
    if (army.entries[entry] == 0) return Purchase{List::Hero, entry, 1, almanac_.skill(entry, 0).price};
  }
  return std::nullopt;
}

bool Strategy::isOnOffer(const Army& army, int entry) const {
  const int level = army.entries[entry];
  return level < almanac_.topLevel(entry) && isRevealed(army, entry) &&
         (isSeal(entry) ? floor() : army.heroLevel()) >= almanac_.skill(entry, level).condition;
}

std::optional<Purchase> Strategy::cheapSkill(const Army& army) const {
  for (int entry = kEntrySummon; entry < kEntryCount; ++entry) {
    if (!isOnOffer(army, entry)) continue;
    const int level = army.entries[entry];
    const Amount price = almanac_.skill(entry, level).price;
    if (price <= std::max(army.coins * kSkillShare, income_ * (level == 0 ? kNewSkillSeconds : kSkillSeconds))) {
      return Purchase{List::Hero, entry, 1, price};
    }
  }
  return std::nullopt;
}

std::optional<Purchase> Strategy::trifle(const Army& army) {
  const Amount coins = army.coins * kTrifleShare;
  if (const int kind = army.unlockedKinds(); kind < kSoldierKinds) {
    if (const Purchase unlock = levelsOf(army, List::Soldier, kind, 0); unlock.price <= coins) return unlock;
  }
  const Purchase hero = levelsOf(army, List::Hero, kEntryHero, coins);
  return hero.levels >= kTrifleLevels ? std::optional(hero) : std::nullopt;
}

std::optional<Purchase> Strategy::bestBuy(const Army& army) {
  const Amount reach = army.coins + income_ * (kSavingSeconds + stalledSeconds());
  const Amount strength = Forecast(almanac_, army, floor(), {}).strength();
  std::optional<Purchase> best;
  Amount bestValue = 0;
  const auto weigh = [&](const Purchase& purchase) {
    if (purchase.price > reach) return;
    Army after = army;
    after.levelOf(purchase) += purchase.levels;
    const Amount value = (Forecast(almanac_, after, floor(), {}).strength() - strength) / purchase.price;
    if (value <= bestValue) return;
    bestValue = value;
    best = purchase;
    best->isBestBuy = true;
  };

  const Amount lot = army.coins * kLotShare;
  if (army.heroLevel() < almanac_.hero().top()) weigh(levelsOf(army, List::Hero, kEntryHero, lot));
  const int unlocked = army.unlockedKinds();
  for (int kind = std::max(unlocked - Forecast::kLeadingKinds, 0); kind <= std::min(unlocked, kSoldierKinds - 1);
       ++kind) {
    if (army.soldiers[kind] < almanac_.soldier(kind).top()) weigh(levelsOf(army, List::Soldier, kind, lot));
  }
  for (const HeroEntry entry : {kEntrySummon, kEntryBerserker, kEntryPowerUp, kEntryFame}) {
    if (isOnOffer(army, entry)) weigh({List::Hero, entry, 1, almanac_.skill(entry, army.entries[entry]).price});
  }
  return best;
}

Purchase Strategy::levelsOf(const Army& army, List list, int id, Amount coins) {
  const bool isHero = list == List::Hero;
  Ladder& ladder = isHero ? almanac_.hero() : almanac_.soldier(id);
  const double discount = isHero ? almanac_.items().heroPrice : almanac_.items().soldierPrice;
  const int level = isHero ? army.heroLevel() : army.soldiers[id];
  const int levels = std::max(ladder.levelsFor(level, coins / discount), 1);
  return {list, id, levels, ladder.price(level, levels) * discount};
}

int Strategy::farmingFloor(const Forecast& forecast) const {
  return forecast.outlook(floor()).bossSeconds <= kLongestFight ? floor() : forecast.richestFloor();
}

bool Strategy::wantsSkills() const { return stalledSeconds() >= kSkillDelay; }

bool Strategy::wantsFairies(const Army& army) const {
  if (floor() < record_ || !isFiftieth(floor()) || stalledSeconds() < kFairyDelay) return false;
  if (SaveDatMediator::GetCry() < ShopParameMane::greatFairyPrice() || !MyManager::IsUseOkDowahuLV2()) return false;
  const double seconds = Forecast(almanac_, army, floor(), {.greatFairies = true}).outlook(floor()).bossSeconds;
  return seconds < MyManager::playerSkill_新妖精LV2_TimeMax / 2;
}

bool Strategy::isFedUp(const Army& army) const {
  if (isQuestRunning_) return false;
  double patience = kPatience + kPatiencePerRunSecond * runSeconds();
  if (floor() <= record_) {
    patience *= 1 + kPatiencePerDryRun * (dryRuns_ + 1) + kPatiencePerMissingFloor * (record_ - floor());
  }
  const double crawl = now_ - floorTimes_[std::max(floor() - kCrawlFloors, 0)];
  if (stalledSeconds() < patience && crawl < kCrawlPatience * patience) return false;
  return army.coins + income_ * kResetSavingSeconds >= almanac_.skill(kEntryNewDungeon, 0).price;
}

bool Strategy::wantsReset(const Army& army) const {
  const Almanac::Skill& reset = almanac_.skill(kEntryNewDungeon, 0);
  return isFedUp(army) && isRevealed(army, kEntryNewDungeon) && army.heroLevel() >= reset.condition &&
         army.coins >= reset.price;
}

// A sword adds 5 % to the gear, and its price, if kept, adds 1 % to everything through a pot. So once the gear is good,
// as many crystals are kept as the pots can use.
std::optional<ShopParame::ShopParaType> Strategy::swordPack() {
  using enum ShopParame::ShopParaType;
  constexpr double kGoodGear = 10;
  constexpr double kCrystalsPerPercent = 10;
  const double pots =
      std::max(KakeraParameMane::GetPara1(ItemID::i48火の壺＿＿), KakeraParameMane::GetPara1(ItemID::i50黄金の壺));
  const double kept = ParameHeroMyMana::itemAttackFactor() < kGoodGear ? 0 : kCrystalsPerPercent * pots;
  for (const auto pack : {ファイアソード3200, ファイアソード1200, ファイアソード0600, ファイアソード0120}) {
    const int swords = SaveDatMediator::GetFireSordCheckVal() + ShopParameMane::GetFireSordTime(pack);
    if (swords >= ShopParameMane::FireSordチート対策最大値1) continue;
    if (SaveDatMediator::GetCry() - ShopParameMane::GetCostCrystalTimes(pack) >= kept) return pack;
  }
  return std::nullopt;
}

// The item of which the player has least.
int Strategy::pickOffer(std::span<const GoldChestOffer> offers) {
  const auto level = [](const GoldChestOffer& offer) { return ItemFuncExtends::GetItemLV(*offer.row); };
  return static_cast<int>(std::ranges::min_element(offers, {}, level) - offers.begin());
}

}  // namespace quarvel
