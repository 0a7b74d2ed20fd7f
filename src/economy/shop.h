#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {

class MainGame;

// One good of the shop, as it stands at the moment.
struct ShopParame {
  enum class ShopParaType {
    None,
    究極コイン,          // coin pack
    妖精LV1召喚,         // fairy summons
    妖精LV2召喚,         //
    スキル回復,          // recovery of the player skills
    応援,                // support: shares the game
    ファイアソード0120,  // fire swords, in four pack sizes
    ファイアソード0600,
    ファイアソード1200,
    ファイアソード3200,
  };
  static constexpr int kGoods = 9;

  // The good in a row of the shop list.
  static ShopParaType GetShopParaType(int contentID) {
    return contentID >= 0 && contentID < kGoods ? static_cast<ShopParaType>(contentID + 1) : ShopParaType::None;
  }

  BigDoubleQOR i1;    // the coins of the coin pack
  int daiyaCost = 0;  // price in crystals
  std::string name;
  std::string setumei;  // description
};

// The shop's catalogue. Prices and texts follow the player's progress, so they are worked out at every request.
class ShopParameMane : public Component {
 public:
  using ShopParaType = ShopParame::ShopParaType;

  // The shop sells no fire swords that would reach the first limit; a level past the second means a tampered save.
  static constexpr int FireSordチート対策最大値1 = 10000;
  static constexpr int FireSordチート対策最大値2 = 99999;

  MainGame* mainC = nullptr;

  ShopParame getData(ShopParaType shopType) const;
  // The price and the size of a pack of fire swords.
  static int GetCostCrystalTimes(ShopParaType shopType);
  static int GetFireSordTime(ShopParaType shopType);
  // That of the level-2 fairies, which the small feather lowers.
  static int greatFairyPrice();

 private:
  ShopParame coinPack() const;
  ShopParame fairies(ShopParaType shopType) const;
};

}  // namespace quarvel
