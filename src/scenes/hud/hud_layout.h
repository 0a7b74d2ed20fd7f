#pragma once

namespace quarvel {

struct GameScene;

// The height of the four tabs along the bottom edge, in canvas units.
constexpr float kBottomMenuHeight = 96;

// The heads-up display with its lists, and over it the window hub with an empty layer for the windows. The battle's
// and the economy's managers must have been built.
void buildHud(GameScene& scene);

}  // namespace quarvel
