#pragma once

#include "engine/scene/component.h"
#include "engine/task.h"

namespace quarvel {

class AndroidEscapeFunc;
class CloudSaveLoadMana;
class FisrtStartSceenCamera;
class MainGame;
class SaveDataVIroMana;

// Runs the title: waits briefly for the backend, prepares the battle behind the scenes, then takes the tap that starts
// the game.
class FirstLoad : public Component {
 public:
  GameObject* game = nullptr;  // the battle and its screens
  MainGame* mainC = nullptr;
  GameObject* loadCanmpas = nullptr;  // the title's canvas
  FisrtStartSceenCamera* fisrtStartSceenCamera = nullptr;
  CloudSaveLoadMana* cloudSaveLoadMana = nullptr;  // may be unset
  SaveDataVIroMana* saveDataVIroMana = nullptr;
  AndroidEscapeFunc* _AndroidEscapeFunc = nullptr;

  // The enemy and effect layers are built.
  bool firstInit2Init = false;

  // Whether a tap outside the buttons would start the game now.
  bool takesTap() const;
  bool isLeaving() const { return mode >= Mode::FadingOut; }

 private:
  enum class Mode { Loading, Input, FadingOut, InGame };

  void awake() override;
  void start() override;
  void update() override;

  Task<> prepare();
  Task<> firstInit();
  void firstInit2();
  bool readTap();
  void leave();
  void startGame();

  Mode mode = Mode::Loading;
  bool pressed_ = false;  // the pointer went down outside the buttons
};

}  // namespace quarvel
