#pragma once

#include <array>

#include "battle/effects/damage_text.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace quarvel {

class BigDoubleQOR;
class FlipBook;
class GameCamera;
class GetCoin;
class GetItem;
class Sprite;

// The short-lived sprites of the battle: numbers, flying coins and chests, and flashes. They only show what happened;
// rewards are paid elsewhere.
class Effect : public Component {
 public:
  enum class TextKind { ToEnemy, ToUnit, Coins };

  // The sprite folders of the two fonts.
  std::string damageFont;
  std::string coinFont;
  Prefab<DamegeText> Num1P;
  Prefab<GetCoin> GetCoinP;
  Prefab<GetItem> GetItemP;
  const Sprite* chestSprite = nullptr;
  const Sprite* goldChestSprite = nullptr;

  // Summon ("syoukan") flashes: two for heroes, one for the hero's hand, a small one, and a unit leaving by warp.
  FlipBook* syoukanC = nullptr;
  FlipBook* syoukan2C = nullptr;
  FlipBook* syoukanYusyanoTeC = nullptr;
  FlipBook* syoukanMiniC = nullptr;
  FlipBook* eneWapusyoukanMiniC = nullptr;
  // Warp ("wapu") flashes: two for new soldiers, two for a unit arriving beside an enemy.
  FlipBook* wapuC = nullptr;
  FlipBook* wapu2C = nullptr;
  FlipBook* eneWapuC = nullptr;
  FlipBook* eneWapu2C = nullptr;
  FlipBook* allAttackC = nullptr;
  GameCamera* gameCamera = nullptr;

  // Makes the layer, and the fonts for the current language.
  void firstInit2();

  void OnDamegeText(const BigDoubleQOR& damege, Vec2 at, TextKind syu);
  void OnGetCoin(Vec2 at, float enemyHeight, const BigDoubleQOR& coin, bool takarabako);
  void OnGetItem(Vec2 at, int getItemTimes);
  // Flies as late, and from as far to the side, as red chest number `deleyTimes` would.
  void OnGetGoldItem(Vec2 at, int deleyTimes);
  // The shop's ultimate ("kyuukyoku") coin shower.
  void OnKyuukyokuGetCoin();

  void OnSyoukan(Vec2 at);
  void OnSyoukan_YusyanoTe(Vec2 at);
  void OnMiniSyoukan(Vec2 at);
  void OnWapu(Vec2 at);
  void OnEneWapu(Vec2 from, Vec2 to);
  void OnAllAttack(Vec2 at, int muki, int eneTimes);

 private:
  // Shares two flashes among the floors: a floor that keeps being used settles on the first.
  struct FloorPair {
    bool takesFirst(float y);

    int first = 0;
    int second = 0;
  };

  void throwChest(Vec2 at, int index, const Sprite* sprite);

  GameObject* effectObjLayer = nullptr;
  NumberFont num1;  // damage
  NumberFont num2;  // coins
  FloorPair summonFloors_;
  FloorPair warpFloors_;
  bool eneWapuChange = false;
  std::array<Vec2, 2> textVtS{Vec2(0), Vec2(0)};  // where damage to enemies and to units has lately been shown
};

}  // namespace quarvel
