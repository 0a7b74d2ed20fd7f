#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quarvel {

class TableFile;

// The draw table of the bonus levels.
struct ItemGaibuPowerUPMana_Tool {
  // A draw of one step up to the number in the name: 通常 at even odds, 低 leaning low, 低低 very low, 高 high.
  enum class PlusPat { p1, p2通常, p2低, p2低低, p2高, p3通常, p3低, p3低低, p3高, p4通常, p4低, p4低低, p4高 };
  static constexpr std::size_t kPatternCount = static_cast<std::size_t>(PlusPat::p4高) + 1;

  // One row of the table.
  struct ItemUpData {
    int itemID;
    float kakuritu_s;  // weight
    PlusPat p;
    float bairitu;  // levels to a step

    // Draws the steps, and the levels that they come to.
    static int Plus(PlusPat pattern);
    int GetPlusLV() const;
  };

  // The rows of tables/item_power_ups.tsv; throws a TableError on one that the draw cannot use.
  static std::vector<ItemUpData> readItemUpDataList(const TableFile& table);
  // The shipped table, read on the first call.
  static const std::vector<ItemUpData>& itemUpDataList();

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
  // Draws the whole list; draws one entry; appends one, without levels for an item that the player does not own.
  void StartGetRandomItem();
  static void GetRandomItem();
  static void SetCurrentItem(int itemID, int levels);

  int item58GaibuPowerUPTimes_ = 0;  // entries to draw
  bool isChange_ = false;
  bool isLoadOne_ = false;
};

}  // namespace quarvel
