#pragma once

#include <string>

namespace quarvel {

// The draw table of the bonus levels.
struct ItemGaibuPowerUPMana_Tool {
  // An item by weight; -1 in the rare case that the draw lands on the very end.
  static int GetSelectItemID();
  // The bonus levels for the item; 0 for one that the table does not hold.
  static int GetRandPlusLV(int itemID);
  // The most that one entry can add to the item.
  static int maxPlusLV(int itemID);
};

// The ancient magic stone's outside ("gaibu") power-up: for the length of a run, random items count some levels
// higher, even past their maximum. The list is drawn at every game reset, and the player may draw again twice.
class ItemGaibuPowerUPMana {
 public:
  static constexpr int kManualDraws = 2;
  static constexpr int kMinFloor = 100;  // the run before must have reached it

  // The first step of every push of the item effects: draws the very first list, and saves and shows a changed one.
  void UpdateItem();
  void Change();
  // Must run while the best floor is still that of the ending run.
  void GameReset();
  void GameResetError();

  bool IsItemON() const { return item58GaibuPowerUPTimes_ != 0; }
  static bool IsChangeOK() { return IsChangeOK_Times() && IsChangeOK_Floor(); }
  static bool IsChangeOK_Times();
  static bool IsChangeOK_Floor();

  static int GetGaibuPlusLV(int itemID);
  static int GetCurrentItemTimes();
  // An entry as a line of text, struck through when the player does not own the item.
  static std::string GetCurrentItemStr(int num);
  // Tells lists apart by their last entry.
  static int GetListHashID();

 private:
  void StartGetRandomItem();

  int item58GaibuPowerUPTimes_ = 0;  // entries to draw
  bool isChange_ = false;
  bool isLoadOne_ = false;
};

}  // namespace quarvel
