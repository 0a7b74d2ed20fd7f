/*
 * Starts a new game before each test and gives short ways to its main objects, the coins and the
 * balance.
 */
#pragma once

#include "battle/main_game.h"
#include "economy/hub.h"
#include "save/mediator.h"
#include "screens/hud/hud.h"
#include "screens/windows/window_hub.h"
#include "support/game_fixture.h"

namespace quarvel {

// A new game, in the battle.
class ScreensTest : public GameTest {
 protected:
  // A fixture that overrides this must call it, or no battle is running when its test begins.
  void SetUp() override { driver.run("start"); }

  MainGame& game() { return *driver.scene().mainGame; }
  MainGameUI& hud() { return *game().mainGameUIC; }
  WindowUIMana& hub() { return *game().windowUIMana; }

  void giveCoins(double amount) { game().mainParaMana->AddCoinAndUI(BigDoubleQOR(amount)); }
  static double coins() { return SaveDatMediator::GetReadCoin().getDouble(); }
};

}  // namespace quarvel
