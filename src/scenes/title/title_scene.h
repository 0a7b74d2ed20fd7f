#pragma once

namespace quarvel {

struct GameScene;

// The title: its scenery, logo and buttons, and its windows.
void buildTitle(GameScene& scene);

}  // namespace quarvel
