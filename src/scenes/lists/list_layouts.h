#pragma once

namespace quarvel {

class BottomMainListWindowMana;
class GameObject;
struct GameScene;

// The panel above the tabs with its four lists. Returns its object, which is one hit area.
GameObject& buildListPanel(GameScene& scene, GameObject& hud);

// Each adds its page to `sheet` and enters its manager in `panel`.
void buildHeroList(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet);
void buildSoldierList(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet);
void buildItemList(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet);
void buildShopList(GameScene& scene, BottomMainListWindowMana& panel, GameObject& sheet);

}  // namespace quarvel
