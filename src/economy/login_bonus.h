#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace quarvel {

class LoguinBonusPlusWindow;
class MainGame;

// The daily bonus ("roguin bounas"). The device clock only lights the button; the day that counts is the server's, in
// UTC. The normal bonus is a few crystals; with the book of prophecy it is the "plus" calendar of richer rewards.
class LoginBonusMana : public Component {
 public:
  MainGame* mainC = nullptr;
  LoguinBonusPlusWindow* loguinBonusPlusWindow = nullptr;

  // Every frame once the tutorial is over.
  void UPD();
  // Lights the button when the device clock shows a new day.
  void roguinBounasCheck();
  // The button was tapped: asks for the server's time.
  void LoguinBonusOpenCheckStart();
  // Mode 1 brings the server's Unix time; any other means that none came.
  void RoguinBounasGetCheck(int mode, double time);

  static bool IsPlusBonus();
  // The four outcomes, between which the window hub chooses. The first and the last grant the bonus.
  void NormalRoguinBonusGetWinStart(int day, std::function<void()> closeFunc);
  void NormalRoguinBonusNoGetWinStart(std::function<void()> closeFunc);
  void NormalRoguinBonusNoNetWinStart();
  void PlusLoginBonusWinStart(int currentNetDay);
  static void UpdateLastDay(int currentNetDay);

  // The crystals after n bonuses collected, and those of today ("kyou") and tomorrow ("asita").
  static int getRoguinBounasNum(int n);
  static int getRoguinBounasKyou();
  static int getRoguinBounasAsita();

  // When the day turns, by the local clock. Empty in a time zone where that is midnight.
  static std::string dayTurnText();

 private:
  static constexpr float kCheckInterval = 1800;

  float rouginBounasTime_ = kCheckInterval - 4;  // seconds since the last look at the clock
};

}  // namespace quarvel
