#pragma once

#include <vector>

#include "engine/ref.h"
#include "skills/player_skill.h"

namespace quarvel {

class GameObject;
class MainGame;
class Text;

// The four player skills: doping, gold rain, warp and ultimate summon. It switches their effects in the battle on and
// off, and asks the player to go online while their clocks run without network time.
class PlayerSkillMana {
 public:
  enum Id : int { kDoping, kGoldRain, kWarp, kUltimateSummon, kCount };

  // By id; empty until the game starts.
  std::vector<PlayerSkillOne> skillList;

  void EngineStart(MainGame& hub);
  void GameStartInit();
  void UPD();
  // After the hero-skill levels have been cleared.
  void GameReset();
  // The state is always in the cloud record, so there is nothing to add.
  void SaveFromAllSave() {}

  // Reads anew what items do to the times.
  void UpdateItem();
  // How long a skill runs and how long it then recovers, with the items in the save.
  static std::pair<float, float> secondsOf(int PlayerSkillID);
  // Reads the levels anew.
  void SkillSettingCheck();
  // 0 for a skill that is not learnt.
  int GetLV(int PlayerSkillID) const;

  void SkillRun(int PlayerSkillID) { skillList.at(PlayerSkillID).ON(); }
  // The shop's recovery of all skills, and the number of skills that it would help.
  void AllRecovery();
  int GetPossibleRecoveryTimes() const;
  bool IsActiveSkill() const;

 private:
  bool isLearnt(const PlayerSkillOne& skill) const { return GetLV(skill.PlayerSkillID) > 0; }
  void switchOn(int id);
  void switchOff(int id);
  bool IsNetMessageON();
  bool IsNetMessageOFF() const;
  static void UodateListShopContent();

  Ref<MainGame> mainC;
  GameObject* skillButtonInternetCehckObj = nullptr;  // the notice's panel
  Text* skillButtonInternetCehckTMP = nullptr;
};

}  // namespace quarvel
