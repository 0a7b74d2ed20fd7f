#pragma once

#include "engine/scene/game_object.h"

namespace quarvel {

class AndroidEscapeFunc;
class Button;
class Camera;
class FirstLoad;
class InitInstMana;
class MainGame;
class StaticSceneInitMana;
class TitleMana;

// The places of the scene tree that builders add to, and the components through which they find one another. All of it
// is inactive while the builders run.
struct GameScene {
  // Sorting orders of the canvases that lie over the title and the game.
  static constexpr int kOverlayOrder = 2000;
  static constexpr int kStartupOrder = 3000;

  // Active from launch.
  Camera* camera = nullptr;
  StaticSceneInitMana* startup = nullptr;
  InitInstMana* singletons = nullptr;  // Builders enter what start-up is to publish.

  // Active once start-up has ended, on the title and in the game.
  GameObject* residents = nullptr;
  GameObject* overlayCanvas = nullptr;  // over both: pop-ups, the fade layer, the loading screen

  // Active on the title. Its look, pop-up and dimming wall are reached through `titleFlow`.
  GameObject* title = nullptr;
  GameObject* titleCanvas = nullptr;
  FirstLoad* titleFlow = nullptr;
  TitleMana* titleButtons = nullptr;

  // Active once the title is left.
  GameObject* game = nullptr;
  GameObject* gameCanvas = nullptr;      // inside `game`: the heads-up display, then the windows
  MainGame* mainGame = nullptr;          // on `game`; builders fill in its references
  AndroidEscapeFunc* backKey = nullptr;  // the game's own; the title has another

  // Made by buildHud(), for the builders that run after it.
  GameObject* windows = nullptr;   // the parent of the game's windows, over the modal wall
  GameObject* skillBar = nullptr;  // 432 x 108 above the tabs: the parent of the four player-skill buttons
  Button* optionsButton = nullptr;
};

// Makes the whole scene tree and switches it on; start-up then runs with the frames. The home folder must be open.
GameScene buildGame();

}  // namespace quarvel
