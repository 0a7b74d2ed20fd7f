#pragma once

#include <string>

#include "foundation/numbers/big_number.h"

namespace quarvel {

// The entries of the hero list. The values index the saved levels.
enum HeroEntry : int {
  kEntryHero,
  kEntrySummon,
  kEntrySeal,
  kEntryBerserker,
  kEntryTraining,
  kEntryPowerUp,
  kEntryDoping,
  kEntryGoldRain,
  kEntryWarp,
  kEntryUltimateSummon,
  kEntryFame,
  kEntryNewDungeon,
  kEntryAutoSeal,
  kEntryCount
};

constexpr bool isSeal(int entry) { return entry == kEntrySeal || entry == kEntryAutoSeal; }
constexpr bool isPlayerSkill(int entry) { return entry >= kEntryDoping && entry <= kEntryUltimateSummon; }

// One entry of the hero list at one level: what it does, what the next level costs and how the list shows it.
struct SkillParame {
  static constexpr double kNoValue = -1;
  static constexpr int kPlayerSkillColor = 2;

  int contentID = 0;
  int lv = 0;
  int maxlv = 0;         // one more than the highest level; 0 for no maximum
  double i1 = kNoValue;  // the effect's values
  double i2 = kNoValue;
  int zyoukeni1 = 0;  // the hero level or floor that the unlock condition ("zyouken") asks for; 0 for none
  BigDoubleQOR coinNextCost;
  int backColor = 0;

  std::string name;
  std::string setumei;  // description; empty while the entry is hidden
  std::string prmae;    // effect line
  std::string zyouken;  // condition line
};

// What items add to three of the entries, as factors.
struct HeroSkillFactors {
  double item0BerserkerKakuritu = 1;  // berserker chance
  double item8Skill1 = 1;             // doping
  double item9Skill2 = 1;             // gold rain
};

// The effect, condition and maximum of an entry at a level, and its price where that is a plain formula: the prices of
// the hero and of the two seals follow the stats and the floors, and are left at 0. No texts.
SkillParame heroSkillAt(int contentID, int lv, const HeroSkillFactors& factors);
// The floor index whose coins set the price of a seal's next level.
int sealPriceFloor(const SkillParame& seal);
// Writes the four texts. An entry stays a secret until the one before it in its chain has been bought.
void fillHeroSkillTexts(SkillParame& t);

}  // namespace quarvel
