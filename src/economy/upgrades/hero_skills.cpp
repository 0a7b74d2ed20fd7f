/*
 * Works out one entry of the hero list at a given level: its effect values, condition, maximum and
 * price, and in a separate step the texts that show them. Two tables hold the limits and the
 * wordings and are indexed by entry id, so both must keep the order of HeroEntry. heroSkillAt
 * depends on its arguments alone, while fillHeroSkillTexts also reads saved levels, which decide
 * whether an entry is still a secret. The texts are written from the values in the SkillParame, so
 * those have to be filled first.
 */
#include "economy/upgrades/hero_skills.h"

#include "engine/text/number_format.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/mediator.h"

namespace quarvel {

namespace {

constexpr int kAlwaysShown = -1;

struct Limits {
  int maxlv;
  int firstCondition;  // the hero level or floor that the first level asks for
  // The entry is a secret until that one has reached that level.
  int revealedBy = kAlwaysShown;
  int revealedAt = 1;
};

constexpr Limits kLimits[kEntryCount] = {
    {0, 0},                          // hero
    {101, 0},                        // summon
    {6, 20, kEntrySummon},           // seal
    {31, 50, kEntrySeal},            // berserker
    {53, 0},                         // training
    {201, 0, kEntryTraining},        // power-up
    {21, 30},                        // doping
    {121, 70, kEntryDoping},         // gold rain
    {17, 100, kEntryGoldRain},       // warp
    {81, 400, kEntryWarp},           // ultimate summon
    {151, 0, kEntryPowerUp},         // fame
    {0, 500, kEntryUltimateSummon},  // new dungeon
    {9, 70, kEntrySeal, 5},          // automatic seal
};

// Text keys. The effect line is made of up to two labelled values: the texts of the labels and the language's
// separator, then the value [0] or [1], and a percent sign where `percent` says so.
struct Wording {
  std::string_view name;
  std::string_view description;
  bool blankLineAfter = false;
  std::array<std::string_view, 2> labels;
  bool percent = false;
  bool range = false;  // one value written as "[0] - [1]"
};

constexpr Wording kWordings[kEntryCount] = {
    {"勇者"},
    {"召喚", "同時に", true, {"勇者の数"}},
    {"モンスター封印", "封印した", false, {"階数"}},
    {"勇者バーサーカー", "能力が大幅に", false, {"出現確率"}, true},
    {"育成速度", "兵士の出現速度が増加", true, {"出現速度"}, true},
    {"パワーアップ", "勇者と兵士のHPと攻撃力が増加", true, {"HP", "攻撃力"}, true},
    {"スキル ドーピング", "一定時間、兵士の出現速度と", false, {"出現速度", "移動速度"}, true},
    {"スキル 金の雨", "一定時間、敵の落とす獲得コイン", false, {"増加率"}, true},
    {"スキル ワープ", "一定時間、兵士を最上階に", false, {"ワープ確率"}, true},
    {"スキル 究極召喚", "一定時間、同時に召喚できる数が", false, {"増加同時召喚数", "1秒毎の召喚数"}},
    {"名声", "全兵士の攻撃力に", true, {"増加率"}, true},
    {"別世界", "装備アイテムを引き継ぎ"},
    {"モンスター自動封印", "最上階レベルに", false, {"自動"}, false, true},
};

bool isEntry(int id) { return id >= 0 && id < kEntryCount; }

// The pieces join smoothly: level 5 gives 4, level 6 gives 4.2, level 15 gives 6 and level 16
// gives 6.1. Level 0 would give 1.5, which effectOf turns into 0.
double berserkerPercent(double lv) {
  if (lv < 6) return 0.5 * lv + 1.5;
  return lv <= 15 ? 0.2 * (lv - 5) + 4 : 0.1 * (lv - 15) + 6;
}

// Level 0 gives 0 by itself, so effectOf needs no guard here. The gain per level falls from 2 to
// 1, 0.5 and 0.2: level 3 gives 6, level 7 gives 10, level 27 gives 20 and level 52, the highest,
// 25.
double trainingPercent(double lv) {
  if (lv <= 3) return 2 * lv;
  if (lv <= 7) return lv + 3;
  return lv <= 27 ? (lv - 7) * 0.5 + 10 : (lv - 27) * 0.2 + 20;
}

// The values i1 and i2.
std::pair<double, double> effectOf(int id, double lv, const HeroSkillFactors& items) {
  constexpr double kNone = SkillParame::kNoValue;
  const double past = lv - 1;
  // Formulas with a constant part would show an effect before the first purchase; this makes them
  // 0 at level 0.
  const auto learnt = [lv](double value) { return lv >= 1 ? value : 0; };
  switch (id) {
    case kEntrySummon:
      return {2 * lv + 5, kNone};
    case kEntrySeal:
      return {10 * lv, kNone};
    case kEntryBerserker:
      // Cut to two decimals after the item factor: level 1 with a factor of 1.25 gives trunc(250)
      // * 0.01 = 2.5.
      return {learnt(std::trunc(berserkerPercent(lv) * items.item0BerserkerKakuritu * 100) * 0.01), kNone};
    case kEntryTraining:
      return {trainingPercent(lv), kNone};
    case kEntryPowerUp:
      return {10 * lv, 10 * lv};
    case kEntryDoping:
      return {learnt((10 * past + 50) * items.item8Skill1),
              learnt(std::min((3 * past + 30) * items.item8Skill1, 60.0))};
    case kEntryGoldRain:
      return {learnt((10 * past + 100) * items.item9Skill2), kNone};
    case kEntryWarp:
      return {learnt(lv <= 10 ? 3 * past + 40 : 2 * (past - 10) + 70), kNone};
    case kEntryUltimateSummon:
      return {learnt(5 * past + 50), learnt(past + 10)};
    case kEntryFame:
      return {learnt(lv + 1), kNone};
    case kEntryNewDungeon:
      return {0, 0};
    case kEntryAutoSeal:
      // The ends of the range move apart: level 1 gives 16 and 18, level 8 gives 9 and 88.
      // ParameMane::pushAutoSeal holds the player's setting between them.
      return {learnt(17 - lv), learnt(lv * (lv + 1) + 16)};
    default:
      return {kNone, kNone};
  }
}

double priceOf(int id, double lv) {
  // The exponent is level + 1, so the first purchase, made at level 0, contains the base once:
  // summon costs 500 * 8 - 3000 = 1000. Where the base grows too, as for doping, the price goes
  // from 20,000 at level 0 to 2000 * 36 + 10000 = 82,000 at level 1.
  const auto grown = [lv](double base) { return std::pow(base, lv + 1); };
  switch (id) {
    case kEntrySummon:
      return 500 * grown(0.5 * lv + 8 + 0.01 * lv * lv) - 4000 * lv * lv - 3000;
    case kEntryBerserker:
      return 100 * grown(28) + 497200;
    case kEntryTraining:
      return 2000 * grown(30) - 10000;
    case kEntryPowerUp:
      return 1000 * grown(24) + 56000;
    case kEntryDoping:
      return 2000 * grown(lv * (lv - 1) / 2 + lv + 5) + 10000;
    case kEntryGoldRain:
      return 150000 * grown(lv + 6) + 100000;
    case kEntryWarp:
      return 5e7 * grown(lv + 12);
    case kEntryUltimateSummon:
      return 5e10 * grown(0.3 * lv * lv + lv + 8);
    case kEntryFame:
      return 20000 * grown(75);
    case kEntryNewDungeon:
      return 1e13;
    default:
      return 0;
  }
}

bool isSecret(int id) {
  const Limits& limits = kLimits[id];
  // The first test also keeps kAlwaysShown, which is no entry id, from being looked up as a saved
  // level.
  return limits.revealedBy != kAlwaysShown && SaveDatMediator::GetHeroSkillLV(limits.revealedBy) < limits.revealedAt;
}

std::string textOf(std::string_view key) { return key.empty() ? std::string() : L::g(key); }

// "HP" is written as it stands in every language, and is no key.
std::string labelOf(std::string_view key) { return key == "HP" ? std::string(key) : textOf(key); }

std::string effectLine(const SkillParame& t, const Wording& wording) {
  if (wording.labels[0].empty()) return {};
  const auto value = [&](double number) {
    const std::string text = L::decimal(formatNumber(number));
    return wording.percent ? L::percent(text) : text;
  };
  std::string first = value(t.i1);
  if (wording.range) first += " - " + value(t.i2);
  std::string line = L::labelled(labelOf(wording.labels[0]), first);
  if (!wording.labels[1].empty()) line += L::g("並びの区切り") + L::labelled(labelOf(wording.labels[1]), value(t.i2));
  return line;
}

std::string conditionLine(const SkillParame& t) {
  if (t.zyoukeni1 == 0) return {};
  const std::string& condition = L::g(isSeal(t.contentID) ? "最上階が[0]以上" : "勇者が[0]LV以上");
  return L::labelled(L::g("条件"), QORStr::Rep(condition, "[0]", std::to_string(t.zyoukeni1)));
}

void shrink(std::string& text, std::string_view words) { text = QORStr::Rep(text, words, QORStr::RT_Size(words, 85)); }

}  // namespace

SkillParame heroSkillAt(int contentID, int lv, const HeroSkillFactors& factors) {
  SkillParame t{.contentID = contentID, .lv = lv};
  if (!isEntry(contentID)) return t;

  std::tie(t.i1, t.i2) = effectOf(contentID, lv, factors);
  t.coinNextCost.set(priceOf(contentID, lv));
  // Has to be set before sealPriceFloor is called below, which clamps the level to it.
  t.maxlv = kLimits[contentID].maxlv;
  if (lv == 0) {
    t.zyoukeni1 = kLimits[contentID].firstCondition;
  } else if (contentID == kEntrySeal) {
    // From level 1 on, the seal asks for the floor that also sets its price, such as 26 at level
    // 1. Other entries have a condition for their first level alone.
    t.zyoukeni1 = sealPriceFloor(t);
  }
  if (isPlayerSkill(contentID) || contentID == kEntryNewDungeon) t.backColor = SkillParame::kPlayerSkillColor;
  return t;
}

int sealPriceFloor(const SkillParame& seal) {
  // A level past the maximum counts as the maximum. The lower bound of 20 matters at level 0
  // alone, where the formula gives 16. For the automatic seal lv / 2 is an integer division: level
  // 3 gives 3 * (3 * 21 + 12) + 58 = 283.
  const int lv = std::clamp(seal.lv, 0, seal.maxlv);
  return seal.contentID == kEntrySeal ? std::max(10 * lv + 16, 20) : lv * (lv * (lv / 2 + 20) + 12) + 58;
}

void fillHeroSkillTexts(SkillParame& t) {
  // Clears what a copied entry brought along. A secret keeps its empty description, by which
  // ParameMane::heroBikkuriyouKakunin passes it over.
  t.name = t.setumei = t.prmae = t.zyouken = "";
  if (!isEntry(t.contentID)) return;
  if (isSecret(t.contentID)) {
    t.name = "? ? ? ?";
    return;
  }

  const Wording& wording = kWordings[t.contentID];
  t.name = L::g(wording.name);
  t.setumei = textOf(wording.description) + (wording.blankLineAfter ? "\n" : "");
  t.prmae = effectLine(t, wording);
  t.zyouken = conditionLine(t);
  if (L::IsContry(kFrench)) {
    shrink(t.zyouken, L::labelled("Conditions", ""));
    shrink(t.name, "Compétence – ");
  }
}

}  // namespace quarvel
