#pragma once

namespace quarvel {

constexpr float kTopBarHeight = 88;
constexpr float kEventColumnsWidth = 186;

class GameObject;
struct GameScene;

// The parts of the heads-up display that hang from the top edge of `hud`.
void buildTopBar(GameScene& scene, GameObject& hud);
void buildEventButtons(GameScene& scene, GameObject& hud);
void buildBonusPanels(GameObject& hud);

}  // namespace quarvel
