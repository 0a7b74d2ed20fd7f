#pragma once

namespace quarvel {

class AndroidEscapeFunc;
class GameObject;
struct GameScene;

// What lies over the title and the game alike: the pool of pop-ups, the loading screen and the fade layer.
void buildOverlays(GameScene& scene);

// The touch router and the window hub with its wall, the layer for the game's windows, and the game's quit window.
void buildWindowHub(GameScene& scene);

// Gives `backKey` its quit window.
void buildQuitWindow(GameObject& parent, AndroidEscapeFunc& backKey);

}  // namespace quarvel
