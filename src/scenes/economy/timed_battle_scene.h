#pragma once

namespace quarvel {

struct GameScene;

// The timed ranking battle: its clock in the heads-up display, and its three windows.
void buildTimedBattle(GameScene& scene);

}  // namespace quarvel
