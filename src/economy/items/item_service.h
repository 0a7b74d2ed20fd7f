#pragma once

#include <memory>
#include <string>

#include "economy/items/item_value.h"
#include "engine/scene/component.h"

namespace quarvel {

class ItemGaibuPowerUPMana;
class MainGame;

// Answers what the player's items ("kakera") are worth, and pushes their effects into the battle. The values depend on
// the save alone, so they can be asked for before the battle scene exists.
class KakeraParameMane : public Component {
 public:
  // A cached item is replaced, never changed, so a holder keeps a consistent one.
  using Item = std::shared_ptr<const ItemParame>;

  // How far a saved level may pass its maximum before the save counts as tampered with.
  static constexpr int kLevelTolerance = 3;

  // The attack factor while the red-chest bonus runs, and the divisor of a unit's knock-back.
  static inline double item63_GetBoxRedExtra_ATK = 1;
  static inline float item66_ノックバック軽減 = 1;

  MainGame* mainC = nullptr;

  static Item GetDataFromID(int itemID);
  // By position in the order of first acquisition; item 1 past the end.
  static Item GetDataFromIndex(int listContentID);
  // The value that every effect uses: at the saved level, with all power-ups.
  static double GetPara1(int itemID);
  static double GetPara2(int itemID);
  // At any level, without power-ups.
  static double GetPara1_LV(int itemID, int LV);
  static double GetPara2_LV(int itemID, int LV);

  // The percentage that a pot ("tubo") gives: a tenth of the crystals held, up to the item's value.
  static double getPara48_49_50_tubo(int itemID);
  // The pots' lines for attack, hit points and coins; empty without the pot.
  static std::string getPara48_hinotybi_str();
  static std::string getPara49_koorinotybi_str();
  static std::string getPara50_coin_str();

  // The number of item kinds in the game.
  static int getItemSyuMaxTimes() { return ItemDataMana::GetItemTimes(); }
  // All item levels plus the red chests still unopened.
  static int getItemLv_nkoriItemSum_Hyouziyou();
  // Some level is higher than play can make it.
  static bool GetCheckCheat();
  // Forgets the cached items, and with them their texts.
  static void ChangeLang();
  static ItemGaibuPowerUPMana& GetItemGaibuPowerUPMana();

  void AllItemUpdate();
  void GameStartInit() { AllItemUpdate(); }
  // One level up. A caller that grants many sets the flag on all but the last, to push the effects once.
  void LVUPITEM_GetItem(int itemID, bool notAllItemUpdate);
};

}  // namespace quarvel
