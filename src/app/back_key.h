#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace quarvel {

class GameEndKakuninWindow;
class MainGame;

// The back key closes whatever was opened last. Windows push an entry onto one shared stack while they are open; with
// nothing to close, the key saves and asks whether to quit. The title and the battle each have a component of this
// kind, with a quit window of its own.
class AndroidEscapeFunc : public Component {
 public:
  MainGame* mainGame = nullptr;  // unset on the title
  GameEndKakuninWindow* endKakuninWindow = nullptr;

  // The entry counts while `obj` is active. With an empty `f` it swallows the key. An object may have several.
  static void AddEscapeFunc(GameObject& obj, std::function<void()> f);
  static void RemoveEscapeFunc(const GameObject& obj);
  static void AllRemoveEscapeFunc();

  // Called each frame by whoever owns the screen.
  void UPD();
  // The quit is confirmed: saves, and quits a moment later.
  void EndON();

 private:
  bool closeNewestWindow();
  void askToQuit();

  bool endOn = false;
  float endTime = 0;  // seconds since the confirmation
};

}  // namespace quarvel
