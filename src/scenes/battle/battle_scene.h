#pragma once

namespace quarvel {

class GameObject;
class MainGame;
struct GameScene;

// The battle world: camera, sky, tower, enemies, units and effects, and the sprite tables that windows share with it.
// The builders of the economy and the display come after it.
void buildBattle(GameScene& scene);

// Its parts. Each enters what it makes in the hub.
void buildBattleCamera(GameObject& world, MainGame& game);
void buildBattleEffects(GameObject& world, MainGame& game);

}  // namespace quarvel
