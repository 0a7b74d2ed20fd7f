#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/task.h"
#include "foundation/scene/static_references.h"

namespace quarvel {

class AllLoadingScreen;
class AudioBGMExt;
class AudioSoundExt;
class BottomMainListWindowMana;
class DebugMana;
class ErrorInfoPopWindow;
class FirstLoadImage;
class GameDataExt;
class MainGame;
class SaveDataVIroMana;
class SelectOneWindow_HousyuKakutokuWindow;
class SeniLayerMana;

// Publishes the singletons whose objects are still inactive when others first need them.
class InitInstMana : public Component {
 public:
  SeniLayerMana* _SeniLayerMana = nullptr;
  DebugMana* _DebugMana = nullptr;
  StaticMana _StaticMana;
  AllLoadingScreen* allLoadingScreen = nullptr;
  SelectOneWindow_HousyuKakutokuWindow* selectOneWindow_HousyuKakutokuWindow = nullptr;
  BottomMainListWindowMana* _BottomMainListWindowMana = nullptr;
  MainGame* _MainGame = nullptr;

  void Init();

 private:
  static inline bool isInit = false;
};

// The first thing that runs: behind the loading picture it brings the game up step by step, and then shows the title.
// Nearly full storage and an unreadable save file stop it with a message. Any failure ends the program, as half a
// start-up could damage a save.
class StaticSceneInitMana : public Component {
 public:
  // How far it has come: the saves are loaded; the singletons and the language are set; all is done.
  static inline bool IsSaveDataComp = false;
  static inline bool IsSystemComp = false;
  static inline bool IsLoadCompStart = false;

  GameObject* InitEndObj = nullptr;  // all that waits for the end of start-up
  ErrorInfoPopWindow* _ErrorInfoPopWindow = nullptr;
  FirstLoadImage* _FirstLoadImage = nullptr;
  InitInstMana* _InitInstMana = nullptr;
  SaveDataVIroMana* _SaveDataVIroMana = nullptr;
  AudioBGMExt* _AudioBGM = nullptr;
  AudioSoundExt* _AudioSound = nullptr;
  std::vector<GameDataExt*> gameDataList;

 private:
  void awake() override;
  void start() override;

  Task<> AsyncStart();
  Task<> runSteps();
  bool hasRoomToSave();
  bool savesAreReadable();
  Task<> loadSaves();
  void startSystems();
  Task<> loadGameData();
  void checkTables();
  void showTitle();
};

}  // namespace quarvel
