#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class AppRunDeltaTimeMana;
class BlueBoxTimeMana;
class DougaAdHousyuKansiUpd;
class Effect;
class EnemyFloorManager;
class EnemyGraMane;
class GameCamera;
class HeroGraMane;
class KakeraParameMane;
class KuesutoMana;
class KumoTakarabako;
class MainGameUI;
class MainParameMana;
class MyManager;
class ParameMane;
class PlayerSkillMana;
class RectTransform;
class TopFloorLogo;
class WindowUIMana;

// The hub of the battle scene, through which its managers find one another. It starts the game, turns taps on the
// field into heroes, decides when everything is saved, and offers coins for the time away (offline_bonus.cpp).
class MainGame : public Component, public Instance<MainGame> {
 public:
  MainGame();
  ~MainGame() override;

  MyManager* myMana = nullptr;
  EnemyFloorManager* enemyFloorMana = nullptr;
  WindowUIMana* windowUIMana = nullptr;
  ParameMane* parameMane = nullptr;
  KakeraParameMane* kakeraParaMana = nullptr;
  HeroGraMane* heroGraMane = nullptr;
  EnemyGraMane* enemyGraMane = nullptr;
  MainParameMana* mainParaMana = nullptr;
  KuesutoMana* kuestMana = nullptr;
  DougaAdHousyuKansiUpd* _DougaAdHousyuKansiUpd = nullptr;
  GameCamera* gameCameraC = nullptr;
  Effect* effectC = nullptr;
  RectTransform* mainUIRT = nullptr;
  MainGameUI* mainGameUIC = nullptr;
  TopFloorLogo* topFloorLogo = nullptr;
  KumoTakarabako* kumoTakarabakoC = nullptr;

  const std::unique_ptr<AppRunDeltaTimeMana> _AppRunDeltaTimeMana;
  const std::unique_ptr<PlayerSkillMana> _PlayerSkillMana;
  const std::unique_ptr<BlueBoxTimeMana> _KumoTakarabakoTimeMana;

  bool gameStartOn = false;
  bool pouse = false;      // the application is being paused or has quit: the battle stands still
  bool mouseDown = false;  // a press that began on the field is still held
  float allSaveTimer = 4;  // seconds until an all-save is allowed; it runs on below zero

  void awakeInit() { publish(this); }
  void UPD();
  void updateItem();
  void gameReset();

  // Stores the units, the camera and the skills, and writes the changed records. Throttled: at most once in 2.4 s, and
  // not at all once the player has left the game alone for 22 minutes.
  void allSave(bool isFromGameReset);
  // The same, if the last one was long ago.
  void allSaveFromMenuCloseFunc();
  // The same, with the battle held still.
  void onPause();

  // "Kidou bounus" is the launch bonus: the coins for the time away. This asks the server for the time and offers it.
  void kidouBounus_skillTimeCheck();
  // The same from the button that appears when the server could not be reached.
  void ActKidouBounsFromOfflineBtn();
  // `mode` is 1 with the server's time in Unix seconds, 0 when there was no answer.
  void kidouBounus_skillTimeCheck_OnNetTime(int mode, double realTime);
  // Switches the bonus off while the best floor is too low for it.
  void kidouBounusSetFloor(int floor);

 private:
  void start() override;
  void onPause(bool paused) override;
  void onFocus(bool focused) override;
  void onQuit() override;
  void onDisable() override { onPause(); }  // which also comes before it is destroyed

  void gameStart();
  void watchIdleness(float dt);
  void takeTap();
  void watchProgress(float dt);

  float gameStartTime = 0;
  int item26HeroDouziSyoukan = 0;  // extra heroes that each tap summons at once ("douzi syoukan")
  int allSaveFrame = 0;            // frames since the last all-save
  float notTouchTime = 0;
  float notTouchSaveTime = 0;
  float saveMonitoringTimer = 0;
  double saveMonitoringVal = 0;
};

}  // namespace quarvel
