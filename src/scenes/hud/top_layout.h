#pragma once

namespace quarvel {

class GameObject;
struct GameScene;

// The parts of the heads-up display that hang from the top edge of `hud`.
void buildTopBar(GameScene& scene, GameObject& hud);
void buildEventButtons(GameScene& scene, GameObject& hud);
void buildBonusPanels(GameObject& hud);

}  // namespace quarvel
