#pragma once

namespace quarvel {

class MainGame;

// PENDING
class PlayerSkillMana {
 public:
  void EngineStart(MainGame& /*hub*/) {}
  void GameStartInit() {}
  void UPD() {}
  bool IsActiveSkill() const { return false; }
  void SaveFromAllSave() {}
  void UpdateItem() {}
  void SkillSettingCheck() {}
  void GameReset() {}
  void AllRecovery() {}
  int GetPossibleRecoveryTimes() const { return 0; }
};

}  // namespace quarvel
