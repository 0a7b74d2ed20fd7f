#pragma once

namespace quarvel {

struct GameScene;

// The managers of the economy. They wake after the battle's, and the heads-up display refers to them.
void buildEconomy(GameScene& scene);
// The windows of chests, quests and the login bonus. Needs the window hub.
void buildEconomyWindows(GameScene& scene);

}  // namespace quarvel
