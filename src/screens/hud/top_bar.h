#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/instance.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {

class Camera;
class MainGame;
class RectTransform;
class Text;
class TopUI_SkillButtonOne;

// The numbers of the top bar. Negative counts are ignored.
class TopInfoUITextMana : public Component {
 public:
  MainGame* mainC = nullptr;
  Text* CoinText = nullptr;
  Text* BestFloorText = nullptr;
  Text* HeroTimesText = nullptr;
  Text* SoldierTimesText = nullptr;
  Text* HuinTimesText = nullptr;  // sealed floors

  // Keeps the reference: the coin text counts towards whatever the balance is.
  void SetCoin(const BigDoubleQOR& balance) { tcoinQOR = &balance; }
  // Red once `times` has reached the cap `syoukan`.
  void SetHeroTimes(int times, int syoukan);
  void SetSoldierTimes(int times);
  void SetBestFloor(int times);
  void SetHuinTimes(int times);

  int GetVisibleTextBestFloor() const { return tBestFloor; }
  int GetVisibleTextHuinTimes() const { return tempHuinTimes; }

 private:
  void update() override;

  const BigDoubleQOR* tcoinQOR = nullptr;
  BigDoubleQOR tcoindispleyQOR;  // the amount shown
  int tBestFloor = -1;
  int tempHuinTimes = -1;
  float coinUpdateTime = 0;
};

// The top bar: its captions, its numbers, and the player-skill buttons that are reached through it.
class TopInfoUIMana : public Component, public Instance<TopInfoUIMana> {
 public:
  TopInfoUITextMana* topInfoUITextMana = nullptr;
  Text* bestFloorSetumei_TMPText = nullptr;  // "setumei": caption, description
  Text* huinSetumei_TMP = nullptr;
  Text* heroTimesSetumei_TMP = nullptr;
  Text* soldierTimesSetumei_TMP = nullptr;
  RectTransform* mainUIRT = nullptr;
  Text* skillButtonInternetCehckTMP = nullptr;         // the player skills' network notice; its parent is the panel
  std::vector<TopUI_SkillButtonOne*> skillButtonOnes;  // by player-skill id
  RectTransform* topJumpDoubleClickLineRTF = nullptr;

  // The world height above which a double tap flies the camera to the top floor.
  float GetTopJumpLine(const Camera& camera) const;

 private:
  void awake() override;
  void start() override;
};

}  // namespace quarvel
