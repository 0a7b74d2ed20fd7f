/*
 * Builds a fighter's stats in two stages: bare hit points and attack from the level, and for
 * soldiers their table row, then the factors of items, hero entries and soldier skills. The price
 * comes from the bare stats of the next level, so apart from a discount item it ignores those
 * factors, and a coin-only request can stop there with coinDataOnly set. The hero's attack takes a
 * share of the sum kept by UpdateAllSoderATK, so the order is soldiers, sum, hero.
 */
#include "economy/upgrades/stat_formulas.h"

#include "economy/items/item_service.h"
#include "economy/upgrades/upgrades.h"
#include "foundation/ids.h"
#include "foundation/numbers/knees.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {

namespace {

double itemValue(int itemID) { return KakeraParameMane::GetPara1(itemID); }
double plusPercent(double percent) { return 1 + 0.01 * percent; }

// From the third stage of the growth product on: the term's slope is `scale` x level^`power`, its step `step`.
struct LateGrowth {
  double scale;
  int power;
  double step;
};

struct GrowthStage {
  double mark;
  LateGrowth hero;
  LateGrowth soldier;
};

// The marks must ascend, because growthProduct stops at the first one above the level. That skips
// nothing but factors of 1, as g is 0 below its first mark.
constexpr GrowthStage kLateStages[] = {
    {1'000, {1e-7, 3, 100}, {1e-4, 4, 1e4}},      {2'000, {1e-6, 3, 1e3}, {1e-3, 4, 1e5}},
    {10'000, {0.01, 4, 1e4}, {0.01, 4, 1e6}},     {20'000, {0.01, 3, 1e3}, {0.01, 3, 1e5}},
    {50'000, {0.01, 4, 1e4}, {0.01, 4, 1e6}},     {100'000, {0.01, 4, 1e6}, {0.01, 4, 1e8}},
    {200'000, {0.01, 3, 1e4}, {0.01, 3, 1e6}},    {500'000, {0.01, 4, 1e6}, {0.01, 4, 1e8}},
    {1'000'000, {0.01, 4, 1e8}, {0.01, 4, 1e10}},
};

constexpr auto g = ParameHeroMyMana::g;

// The slopes are those of the stages at levels 100 and 500. `x` scales the late slopes, and `y` passes the marks.
BigDoubleQOR growthProduct(double x, double y, double slope100, double slope500, LateGrowth GrowthStage::*fighter) {
  BigDoubleQOR product(1.0);
  product.kakeru(1 + g(y, 100, slope100, 0.5)).kakeru(1 + g(y, 500, slope500, 0));
  for (const GrowthStage& stage : kLateStages) {
    if (y < stage.mark) break;
    const LateGrowth& late = stage.*fighter;
    product.kakeru(1 + g(y, stage.mark, late.scale * std::pow(x, late.power), late.step));
  }
  return product;
}

struct BaseStats {
  BigDoubleQOR hp;
  BigDoubleQOR atk;
};

// Level 1 gives a product of 1, a volume of 1.45 and a tier of 1, so the hit points are 4.0276 *
// (1.45 * 0.46 + 1) - 2, about 4.71. The tier gains 0.5 every thousand levels: level 2,500 has 2.
BaseStats heroBase(double x) {
  const double y = x + 1;
  const BigDoubleQOR product =
      growthProduct(x, y, 0.007 * x + 1.5 + 0.08 * std::trunc(0.1 * x), 0.002 * x + 1.75, &GrowthStage::hero);
  const double volume = 0.45 * x * y * 0.5 + x + 0.4 * g(y, 10, 1, 0) + 0.4 * g(y, 50, 1, 0);
  const double tier = std::trunc(0.001 * x) * 0.5 + 1;
  const auto stat = [&](double base, double share, double addend) {
    return BigDoubleQOR(base).kakeru(tier).kakeru(product.getKakeru(volume * share).plu(1)).plu(addend);
  };
  return {stat(0.0276 * x + 3 + tier, 0.46, 2 * x - 4), stat(0.0252 * x + 1, 0.45, 2 * x - 2)};
}

// `x` is the level less one.
BaseStats soldierBase(const DataMy::Param& row, double x, double hpAddend, double atkAddend) {
  const double y = x + 2;
  const BigDoubleQOR product = growthProduct(x, y, 0.0075 * x + 5, 0.001 * x + 5, &GrowthStage::soldier);
  const double volume = 0.025 * (x + 1) * x * 0.5 + x + g(y, 10, 0.5, 0.2) + g(y, 50, 0.45, 0);
  // The tier multiplies the row's own values too, so at x = 1000 they count twice. At level 1 both
  // x and the volume are 0, and a row with 10 hit points gives 4 + 10 + 16 = 30.
  const double tier = std::trunc(0.001 * x) + 1;
  const auto stat = [&](double base, double share, double addend) {
    return BigDoubleQOR(base).kakeru(product.getKakeru(volume * share).plu(1)).plu(2 * x + addend);
  };
  return {stat(4 * tier + 0.0082 * x + tier * row.Hp, 0.388, hpAddend),
          stat(4 * tier + 0.006 * x + tier * row.Atk, 0.365, atkAddend)};
}

// A price band: the factor runs linearly from `start` at `first` to `end` at `last`.
struct Band {
  double first;
  double last;
  double start;
  double end;
};

// The last band of each list repeats every thousand levels, higher each time by the list's rise.
constexpr Band kHeroPriceBands[] = {
    {1, 8, 1, 1.2},        {9, 19, 1.3, 1.75}, {20, 98, 1.77, 3},    {99, 105, 5, 2.6},
    {106, 498, 2.62, 3.6}, {499, 505, 7, 4.5}, {506, 998, 4.5, 7.5}, {999, 1998, 8, 11.5},
};
constexpr double kHeroPriceRise = 3.3;
constexpr Band kSoldierPriceBands[] = {
    {1, 4, 0.9, 1.05},  {5, 8, 1.1, 1.2},     {9, 19, 1.3, 1.7},  {20, 48, 1.71, 2.1},   {49, 98, 2.12, 2.5},
    {99, 105, 4, 2.82}, {106, 139, 2.8, 2.5}, {140, 598, 2.5, 3}, {599, 998, 3.02, 4.2}, {999, 1998, 3.6, 5},
};
constexpr double kSoldierPriceRise = 1.2;

// Below level 1, as for a locked soldier kind, the factor is 1. The search leaves out the last
// band, which is taken when no earlier one fits and moves up a thousand levels at each thousand
// from 2,000 on. For the hero, level 1,500 gives 8 + 501 / 999 * 3.5, about 9.76, and level 2,500
// gives 3.3 more, about 13.06.
double priceFactor(int lv, std::span<const Band> bands, double rise) {
  if (lv < 1) return 1;
  Band band = *std::find_if(bands.begin(), bands.end() - 1, [lv](const Band& each) { return lv <= each.last; });
  const double repeats = std::max(lv / 1000 - 1, 0);
  band = {band.first + 1000 * repeats, band.last + 1000 * repeats, rise * repeats + band.start,
          rise * repeats + band.end};
  return band.start + (lv - band.first) / (band.last - band.first) * (band.end - band.start);
}

void setBaseAndPrice(dataMyPrame& stat, int lv, const BaseStats& now, const BaseStats& next, double factor,
                     double addend, int discountItem) {
  stat.lv = lv;
  stat.coinDataOnly = true;
  stat.hp = now.hp;
  stat.atk = now.atk;
  // With 200 hit points and 100 attack at the next level the sum is 90 + 55 = 145. A factor of
  // 1.2, an addend of -4 and a discount of 10 percent then make (174 - 4) * 0.9 = 153 coins, so
  // the addend is discounted as well.
  stat.coinNextCost = next.hp.getKakeru(0.45).plu(next.atk.getKakeru(0.55));
  stat.coinNextCost.kakeru(factor).plu(addend).kakeru(1 - 0.01 * itemValue(discountItem)).floor();
}

constexpr Knee<float> kHeroSpeedKnees[] = {halvedAbove(120.0f), halvedAbove(140.0f), halvedAbove(160.0f),
                                           halvedAbove(180.0f), halvedAbove(200.0f), halvedAbove(210.0f),
                                           halvedAbove(220.0f), {225, 0, 225}};
constexpr Knee<float> kSoldierSpeedKnees[] = {halvedAbove(180.0f)};

float heroSpeed(int lv) {
  // The integer division gives one point per ten levels: level 195 has 119 before the knees are
  // applied.
  const int speed = lv / 10 + 100;
  return soften<float>(static_cast<float>(speed), kHeroSpeedKnees);
}

// The awakened items count from soldier levels 1,000 and 10,000.
double awakenedFactor(int level, int firstItem, int secondItem) {
  return (level >= 1000 ? plusPercent(itemValue(firstItem)) : 1) *
         (level >= 10000 ? plusPercent(itemValue(secondItem)) : 1);
}

const SolSkillDataMana::SkillData& statusSkill(int soldierID, SolSkillName name) {
  return *SolSkillDataMana::GetSolSkillData(soldierID, name);
}

}  // namespace

double ParameHeroMyMana::g(double lv1, double n, double p, double pp) {
  // The closed form adds up lv1 - k * n over the marks passed. With n = 10 and p = 1, level 25 has
  // passed two marks and gets 15 + 5 = 20, computed as 2 * (25 - 15). The step counts from lv1 -
  // 1, so pp arrives one level after the mark, at 11 and 21.
  const double marks = std::trunc(1 / n * lv1);
  return std::trunc((lv1 - 1) * (1 / n)) * pp + marks * (lv1 - (marks + 1) * 0.5 * n) * p;
}

double ParameHeroMyMana::itemAttackFactor() {
  // The gear percentages add up before item 48 multiplies the sum: four of them at 10 and item 48
  // at 50 give 1.4 * 1.5 = 2.1. Item 46 counts twice: its second parameter here, its first as flat
  // attack in the two stat methods.
  const double gear = 0.01 * KakeraParameMane::GetPara2(ItemID::i46ファイアーソード) + 1 +
                      0.01 * itemValue(ItemID::i02クレイモア) + 0.01 * itemValue(ItemID::i30フランベルジュ) +
                      0.01 * itemValue(ItemID::i32トマホーク);
  return gear * plusPercent(KakeraParameMane::getPara48_49_50_tubo(ItemID::i48火の壺＿＿));
}

double ParameHeroMyMana::attackFactor() const {
  return plusPercent(parameMana_.getSkillParame(kEntryPowerUp)->i2) * itemAttackFactor();
}

double ParameHeroMyMana::hpFactor() const {
  const double gear = 1 + 0.01 * itemValue(ItemID::i01大地の鎧＿) + 0.01 * itemValue(ItemID::i29フルプレート) +
                      0.01 * itemValue(ItemID::i31フルヘルム);
  return plusPercent(parameMana_.getSkillParame(kEntryPowerUp)->i1) * gear *
         plusPercent(KakeraParameMane::getPara48_49_50_tubo(ItemID::i49水の壺＿＿));
}

void ParameHeroMyMana::GetHeroLVStat(dataMyPrame& stat, int lv, bool coinOnly) const {
  setBaseAndPrice(stat, lv, heroBase(lv), heroBase(lv + 1.0), priceFactor(lv, kHeroPriceBands, kHeroPriceRise), -4,
                  ItemID::i21デュランダル);
  if (coinOnly) return;

  stat.coinDataOnly = false;
  stat.hp.kakeru(hpFactor());
  // The flat attack of item 46 goes in before the factor and is raised by it. The soldiers' share
  // is added afterwards, since their attack already holds these factors; fame at level 4 has i1 =
  // 5 and lends 5 percent of the sum.
  stat.atk.plu(itemValue(ItemID::i46ファイアーソード)).kakeru(attackFactor());
  stat.atk.plu(allSolderATK_.getKakeru(parameMana_.getSkillParame(kEntryFame)->i1 * 0.01f));
  // Item 3 is a percentage here, while setSoldierPace adds the same value as points.
  stat.speed = heroSpeed(lv) * (1 + static_cast<float>(itemValue(ItemID::i03ウィングブーツ)) * 0.01f);
}

void ParameHeroMyMana::GetMyLVStat(const DataMy::Param& param, dataMyPrame& stat, int lv, bool coinOnly) const {
  // A locked kind shows the stats of its first level. The price leaves out the addends that pad the low levels.
  const int level = std::max(lv, 1);
  setBaseAndPrice(stat, lv, soldierBase(param, level - 1, 16, 11), soldierBase(param, level, 0, 0),
                  param.CoinP1 * priceFactor(lv, kSoldierPriceBands, kSoldierPriceRise), param.CoinP2,
                  ItemID::i22ミスティルテイン);
  if (coinOnly) return;
  stat.coinDataOnly = false;

  // Read before the multiplication below, which changes stat.hp in place. The history fields keep
  // the parts of the result; those set to 1 take no part in the product.
  stat.hp_history1 = stat.hp.GetDoubleA();
  stat.hp_history2 = hpFactor() * awakenedFactor(level, ItemID::i34覚醒アーマー, ItemID::i37覚醒アーマー1);
  stat.hp_history3 = 1;
  stat.hp_history4 = statusSkill(stat.id, SolSkillName::ステータスHP_).GetParameter1Double(0);
  stat.hp_history5 = SoldierSkillMana::Is兵士スキル_錬金術士_ライフポション_GetVal();
  stat.hp.kakeru(stat.hp_history5 * (stat.hp_history2 * stat.hp_history4));

  stat.atk_history1 = stat.atk.GetDoubleA();
  stat.atk_history2 = itemValue(ItemID::i46ファイアーソード);
  stat.atk_history3 = attackFactor() * awakenedFactor(level, ItemID::i35覚醒ソード, ItemID::i38覚醒ソード1);
  stat.atk_history4 = 1;
  stat.atk_history5 = statusSkill(stat.id, SolSkillName::ステータスATK).GetParameter1Double(0);
  stat.atk_history6 = SoldierSkillMana::Is兵士スキル_忍者_秘伝の述_GetVal();
  stat.atk.plu(stat.atk_history2).kakeru(stat.atk_history6 * (stat.atk_history3 * stat.atk_history5));

  setSoldierPace(param, stat, level);
}

void ParameHeroMyMana::setSoldierPace(const DataMy::Param& param, dataMyPrame& stat, int level) const {
  constexpr float kMostSpeedGain = 55;
  constexpr float kShortestInterval = 0.5f;
  const auto percentOff = [](double percent) { return 1 - static_cast<float>(percent) * 0.01f; };

  // Approaches 20 as the level grows.
  const auto lv = static_cast<float>(level);
  // Level 1 gives 0, level 100 gives 6 and level 1,000 gives 16. The added 0.05 lets the floor
  // reach 20, from about level 79,800; the quotient alone stays below it.
  const float step = std::floor(lv / (0.05f * lv + 10) + 0.05f);

  // The item's points are added after the knee, which therefore does not reduce them.
  stat.speed_history1 = soften<float>(param.Speed + std::min(step, kMostSpeedGain), kSoldierSpeedKnees) +
                        static_cast<float>(itemValue(ItemID::i03ウィングブーツ));
  stat.speed_history2 = statusSkill(stat.id, SolSkillName::ステータスSPE).GetParameter1Float(0);
  stat.speed_history3 = SoldierSkillMana::Is兵士スキル_ドラゴンナイト_竜心臓_GetVal();
  if (stat.id == SoldierID::i16魔剣士) {
    stat.speed_history3 *= SoldierSkillMana::Is兵士スキル_魔剣士_ヘイスト_移動速度GetVal(stat);
  }
  stat.speed = stat.speed_history1 * stat.speed_history2 * stat.speed_history3;

  // The second operand limits what levels can take off: AddTime 10 at step 6 gives max(9.4, 8) =
  // 9.4, and AddTime 4 at step 20 gives max(2, 3.5) = 3.5. The percentages multiply, so 20 and 10
  // percent off turn 9.4 into 6.768.
  const float interval = std::max(param.AddTime - 0.1f * step, 0.75f * param.AddTime + 0.5f) *
                         percentOff(parameMana_.getSkillParame(kEntryTraining)->i1) *
                         percentOff(itemValue(ItemID::i04訓練の書＿)) /
                         SoldierSkillMana::Is兵士スキル_汎用_訓練_GetVal(stat.id);
  stat.addTime = std::max(interval, kShortestInterval);
}

void ParameHeroMyMana::UpdateAllSoderATK(std::span<const dataMyPrame> lvMyParame) {
  allSolderATK_.set(0);
  for (const dataMyPrame& soldier : lvMyParame) {
    // A locked kind carries the stats of level 1, so it has to be left out by its level. The
    // attack must come from a full calculation, as a coin-only one leaves it bare.
    if (soldier.lv != 0) allSolderATK_.plu(soldier.atk);
  }
}

}  // namespace quarvel
