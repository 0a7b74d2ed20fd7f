#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/units/unit_table.h"
#include "economy/upgrades/hero_skills.h"
#include "economy/upgrades/stat_formulas.h"
#include "engine/scene/component.h"

namespace quarvel {

class MainGame;

// Everything that coins buy: the hero's level, the hero skills and the soldier levels ("my" is a soldier). It sells
// them, pushes their effects into the battle and keeps the stats of the hero and of every soldier kind up to date.
// It may wake only once the floor records exist, as the seals are priced in enemies' coins.
class ParameMane : public Component {
 public:
  // An entry is replaced, never changed, so a holder keeps a consistent one.
  using Entry = std::shared_ptr<const SkillParame>;

  // The stats at the saved levels. The soldiers' exist from awake, with a level of -1 until the first frame.
  static inline dataMyPrame lvHeroParame{-1, nullptr};
  static inline std::vector<dataMyPrame> lvMyParame;

  MainGame* mainC = nullptr;
  DataMy dataMy;  // read at awake unless already filled
  // The hero list at the saved levels and one level higher, with texts.
  std::array<Entry, kEntryCount> lvSkillParame;
  std::array<Entry, kEntryCount> lvNextSkillParame;

  // The entry at its saved level + plusLv. Only cached entries have texts; "kyousei" (force) passes the cache by.
  Entry getSkillParame(int contenID, int plusLv = 0, bool kyouseiUp = false) const;
  static void setSkillStrData(SkillParame& t) { fillHeroSkillTexts(t); }
  // Caches the entry anew and pushes its effect. The flag forces the first and leaves the fighters' stats alone.
  void setSkillPrameStat(int contenID, bool kyouseiUp_kaisizi);
  // The entry's unlock condition is met.
  static bool skillZyouken(const SkillParame& t);

  // Buys one level and returns the new one, or -1 for lack of coins. Maximum and condition are the caller's to check.
  int heroSkillLVUP(int id);
  // Buy up to `lvtimes` levels while the coins last; false when they bought none.
  [[nodiscard]] bool LvUps_Hero(int lvtimes);
  [[nodiscard]] bool LvUps_My(int id, int lvtimes);

  const dataMyPrame& GetHeroLVStat();
  const dataMyPrame& GetHeroLVStatPlusLV1();
  const dataMyPrame& GetMyLVStat(int id) const;
  const dataMyPrame& GetMyLVStatPlusLV1(int id);

  void UpdateHeroPrameStat(bool coinOnly);
  void UpdateMyPrameStat(int id, bool coinOnly);
  // The hero, after the soldiers' attack has changed.
  void UpdateAllAtkON_HeroPrameStat();
  // The soldier kinds below `myIDMax`, then the hero.
  void UpdateMyAndHeroPrameStat(int myIDMax);

  // Whether the list deserves a "!" ("bikkuri"): something new in it is affordable.
  bool heroBikkuriyouKakunin();
  bool soldierBikkuriyouKakunin() const;
  // The first soldier kind without a level; the number of kinds when all have one.
  int GetMinAvailableSoldierID();
  void ResetMinAvailableSoldierID() { minAvailableSoldierID_ = 0; }

  void updateItem();
  void gameReset();
  // The step of a game reset that grants the soldier levels of items 25, 47 and 56.
  void myLvUpItem25_47Senyou();
  // Its first half, which changes only the save.
  static void grantStartSoldiers();
  // Moves the levels out of the oldest save files. Runs before awake.
  void dataLoad_dataRefactoring();

 private:
  void awake() override;
  void start() override;
  SkillParame makeEntry(int id, int lv) const;
  void cacheEntry(int id, bool force);
  void pushAutoSeal(const SkillParame& entry);

  ParameHeroMyMana formulas_{*this};
  HeroSkillFactors itemFactors_;
  // Previews of the next level, computed when asked for.
  dataMyPrame lvHeroParameP1_{-1, nullptr};
  std::vector<dataMyPrame> lvMyParameP1_;
  int minAvailableSoldierID_ = 0;
  bool dataLoad_dataRefactoringOK_ = false;
};

}  // namespace quarvel
