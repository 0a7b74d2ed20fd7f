/*
 * Turns the game's own formulas into tables of floors, skills, speeds, item factors and price
 * ladders. The constructor reads most of them at once, while the ladders grow as far as they are
 * asked. The price discounts and the speed bonus of items are divided out of the figures and kept
 * apart as factors, so that a caller can apply them again. The ladders go on using the game's
 * upgrades, which must therefore outlive the almanac.
 */
#include "balance/almanac.h"

#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "economy/items/item_service.h"
#include "economy/upgrades/upgrades.h"
#include "foundation/ids.h"

namespace quarvel {
namespace {

// The hero gains no speed beyond this level, and a kind at that one has long been outgrown.
constexpr int kTopHeroLevel = 22'200;
constexpr int kTopSoldierLevel = 19'000;
constexpr int kLevelsPerSpeed = 100;

double value(int itemID) { return KakeraParameMane::GetPara1(itemID); }
// Item values are percentages: 25 becomes 0.25.
double share(int itemID) { return 0.01 * value(itemID); }
double pot(int itemID) { return 1 + 0.01 * KakeraParameMane::getPara48_49_50_tubo(itemID); }

// Indexed by the number of awakenings. The second multiplies the first: items of 50 and 20 give 1,
// 1.5 and 1.8.
std::array<double, 3> awakened(int firstItem, int secondItem) {
  return {1, 1 + share(firstItem), (1 + share(firstItem)) * (1 + share(secondItem))};
}

// The game's price already contains the discount, so it is divided out: 80 at a discount of 20%
// becomes 100.
Ladder::Rung rungOf(const dataMyPrame& stats, int discountItem) {
  return {toAmount(stats.hp), toAmount(stats.atk), toAmount(stats.coinNextCost) / (1 - share(discountItem))};
}

Ladder heroLadder(ParameMane& upgrades) {
  const auto rungAt = [&upgrades, stats = dataMyPrame(HeroID::im01勇者, nullptr)](int level) mutable {
    // Rung 0 repeats level 1, so that the index equals the level. Costs are differences of sums,
    // so the extra rung cancels out from level 1 on.
    ParameHeroMyMana(upgrades).GetHeroLVStat(stats, std::max(level, 1), true);
    return rungOf(stats, ItemID::i21デュランダル);
  };
  return {rungAt, kTopHeroLevel};
}

Ladder soldierLadder(ParameMane& upgrades, const DataMy::Param& row) {
  // The row is copied into the ladder, while the upgrades are held by reference.
  const auto rungAt = [&upgrades, row, stats = dataMyPrame(row.ID, nullptr)](int level) mutable {
    ParameHeroMyMana(upgrades).GetMyLVStat(row, stats, level, true);
    return rungOf(stats, ItemID::i22ミスティルテイン);
  };
  return {rungAt, kTopSoldierLevel};
}

}  // namespace

// Adds the missing rungs in order, as each sum builds on the one before. A rung's spent covers the
// levels below it, not its own price: prices of 10, 12 and 15 give sums of 0, 10 and 22.
const Ladder::Rung& Ladder::at(int level) {
  while (std::ssize(rungs_) <= level) {
    Rung rung = rungAt_(static_cast<int>(rungs_.size()));
    if (!rungs_.empty()) rung.spent = rungs_.back().spent + rungs_.back().price;
    rungs_.push_back(rung);
  }
  return rungs_[level];
}

Amount Ladder::price(int level, int levels) {
  // The upper end comes first, which fills the table as far as both calls need. The sum is copied,
  // so it does not depend on the rung staying in place.
  const Amount spent = at(level + levels).spent;
  return spent - at(level).spent;
}

// Finds how many levels the coins buy from this level, 0 at the top or if the next one costs too
// much. With sums 0, 10, 22 and 37, level 1 and 15 coins, the limit is 25; the first sum beyond it
// is at index 3, so level 2 is reached and the answer is 1.
int Ladder::levelsFor(int level, Amount coins) {
  if (level >= top_ || at(level).price > coins) return 0;
  const Amount limit = at(level).spent + coins;
  while (std::ssize(rungs_) <= top_ && rungs_.back().spent <= limit) at(static_cast<int>(rungs_.size()));
  const auto beyond = std::ranges::upper_bound(rungs_, limit, {}, &Rung::spent);
  // price may have added rungs beyond the top, hence the cap.
  return std::min(static_cast<int>(beyond - rungs_.begin()) - 1, top_) - level;
}

Almanac::Almanac(const MainGame& game) : hero_(heroLadder(*game.parameMane)) {
  for (const FloorInfo& floor : FloorMana::FloorInfos) {
    floors_.push_back({toAmount(floor.baseHp()) * floor.dataFloorBaseHpSc,
                       toAmount(floor.baseAttack()) * floor.dataFloorBaseAtkSc, toAmount(floor.baseCoins()),
                       floor.enemyTimes});
  }
  for (const DataMy::Param& row : table_.param) soldiers_.push_back(soldierLadder(*game.parameMane, row));
  readSkills(game);

  dataMyPrame stats(HeroID::im01勇者, nullptr);
  // Entry n holds level 100n + 1 and serves levels 100n to 100n + 99. The + 1 in the bound adds
  // entry 222, which the top level 22,200 needs.
  for (int level = 1; level <= kTopHeroLevel + 1; level += kLevelsPerSpeed) {
    ParameHeroMyMana(*game.parameMane).GetHeroLVStat(stats, level, false);
    heroSpeeds_.push_back(stats.speed / (1 + share(ItemID::i03ウィングブーツ)));
  }
  readItems();
}

void Almanac::readSkills(const MainGame& game) {
  const Army army = Army::saved();
  for (int entry = kEntrySummon; entry < kEntryCount; ++entry) {
    // A skill without a maximum still gets one row, for level 0.
    const int levels = std::max(heroSkillAt(entry, 0, {}).maxlv, 1);
    for (int level = 0; level < levels; ++level) {
      const SkillParame plain = heroSkillAt(entry, level, {});
      // The price is asked for relative to the saved level: with 30 saved, level 5 is -25.
      const auto priced = game.parameMane->getSkillParame(entry, level - army.entries[entry], true);
      skills_[entry].push_back({toAmount(priced->coinNextCost), plain.i1, plain.i2, plain.zyoukeni1});
    }
  }
}

void Almanac::readItems() {
  using Id = ItemID;
  // Without the item the chance is 0.0175 + 0.0025 = 0.02. The coin factor below is an average
  // over all enemies: at ten times the coins, 1 + 0.02 * 9 = 1.18.
  const double chestMonsterChance = (1 + share(Id::i18カドゥケウス)) * 0.0175 + 0.0025;
  items_ = {
      .attack = ParameHeroMyMana::itemAttackFactor(),
      .hp = (1 + share(Id::i01大地の鎧＿) + share(Id::i29フルプレート) + share(Id::i31フルヘルム)) *
            pot(Id::i49水の壺＿＿),
      .addedAttack = value(Id::i46ファイアーソード),
      .awakenedAttack = awakened(Id::i35覚醒ソード, Id::i38覚醒ソード1),
      .awakenedHp = awakened(Id::i34覚醒アーマー, Id::i37覚醒アーマー1),
      .heroPrice = 1 - share(Id::i21デュランダル),
      .soldierPrice = 1 - share(Id::i22ミスティルテイン),
      .coins = (1 + share(Id::i05ゴールデングローブ)) * pot(Id::i50黄金の壺),
      .chestMonsterCoins = 1 + chestMonsterChance * (10 * (1 + share(Id::i19賢者の石＿)) - 1),
      .enemyHp = 1 - share(Id::i27ミスリルソード),
      .enemyAttack = 1 - share(Id::i28ミスリルアーマー),
      .regeneration = 1 - share(Id::i20ヒュドラの毒矢),
      .heroesPerTap = 1 + value(Id::i26ゲイボルグ),
      .extraHeroes = value(Id::i33召喚の書＿),
      .speed = 1 + share(Id::i03ウィングブーツ),
      .stairsSpeed = 1 + share(Id::i06レイピア＿),
      .steadiness = 1 + share(Id::i66精霊の指輪),
      .soldierRate = (1 + share(Id::i59量産型ゲイボルグ)) / (1 - share(Id::i04訓練の書＿)),
      .berserkerChance = 1 + share(Id::i00ランス＿＿),
      .might = 1 + share(Id::i07ハルバード),
      .demonChance = share(Id::i40ミョルニル),
      .demonShield = value(Id::i41ダークナイトアーマー),
      .goldRain = 1 + share(Id::i09金の器＿＿),
  };
}

double Almanac::heroSpeed(int level) const {
  // Levels above the top share its speed. The item's factor, divided out on reading, is applied
  // again here.
  return heroSpeeds_[std::min(level, kTopHeroLevel) / kLevelsPerSpeed] * items_.speed * 1.34 + 5;
}

// A higher rate shortens the wait: an AddTime of 10 gives 8 at rate 1 and 4 at rate 2.
double Almanac::spawnInterval(int kind) const { return (0.75 * table_.param[kind].AddTime + 0.5) / items_.soldierRate; }

}  // namespace quarvel
