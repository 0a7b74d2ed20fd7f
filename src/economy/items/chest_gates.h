#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "economy/items/chest_draw.h"
#include "foundation/ids.h"

namespace quarvel {

class TableFile;

// One draw from the ranked list on its way through the gates, which keep each item from coming too early or too often.
// A refused item is demoted to the plain sword or, for some, dropped to the plain armour.
class ChestGates : ItemID {
 public:
  static constexpr int kArmour = i01大地の鎧＿;
  static constexpr int kSword = i02クレイモア;

  // Once the item's level is above `above`, it becomes `becomes` with this chance.
  struct Step {
    int above;
    float chance;
    int becomes = kSword;
  };

  enum class Chests { Any, Fiftieth, Hundredth };

  // The usual gate: the right kind of chest, from a floor of at least `perLevel` x level + `base`, then the steps.
  struct PlainGate {
    int item;
    Chests chests;
    float perLevel;
    float base;
    std::vector<Step> steps;
    int otherwise = kSword;
    // Levels that other items must have.
    std::vector<std::pair<int, int>> needs;
  };

  // The rows of tables/item_gates.tsv; throws a TableError on one that the gates cannot use.
  static std::vector<PlainGate> readPlainGates(const TableFile& table);
  // The shipped table, read on the first call.
  static const std::vector<PlainGate>& plainGates();

  // Draws the candidate for a chest of this floor index, and the chest's luck.
  explicit ChestGates(int floorIndex);

  // The item that is left after all the gates; never the fire sword, never one at its maximum. Call it once.
  int pass();

 private:
  // Before the item's own gate: those that may draw another item instead.
  void favourStartCoins();
  void offerGuildHat();
  void redrawRareItems();
  void gateFreyrsSword();

  // The item's own gate: item_gates.cpp.
  void applyOwnGate();
  bool applyPlainGate();
  void gateRapier();
  void gateDiscount();
  void gateMithril();
  void gateCrown();
  void gateStartSoldiers();
  void gateAwakened();
  void gateTwiceAwakened();
  void upgradeRefusedGear();
  void gateGuildHat();
  void gateVeteranHat();
  void gateBlueCrystal();
  void gateVault();
  void gateOrb();
  void gateFeather();
  void gateFairyContract();

  // After it.
  void balancePlainGear();
  void recheckRareItems();
  void promoteGear();
  void avoidMaximum();

  static bool chance(float probability);
  static int levelOf(int itemID);
  static bool hasMysticKeys();
  int level() const { return levelOf(item_); }
  bool reaches(double floor) const { return floor_ >= floor; }
  bool isPlainGear() const { return item_ == kArmour || item_ == kSword; }
  void require(bool condition, int otherwise = kSword);
  void redraw(float share);
  void applyAll(int level, std::span<const Step> steps);
  void applyAll(int level, std::initializer_list<Step> steps) { applyAll(level, {steps.begin(), steps.size()}); }
  // Stops at the first step that changes the item.
  void applyFirst(int level, std::span<const Step> steps);
  void applyFirst(int level, std::initializer_list<Step> steps) { applyFirst(level, {steps.begin(), steps.size()}); }

  ItemGetMana::Ranking ranking_;
  float fnum_;       // the share of the list that the floor opens up
  int item_;         // the candidate
  int floor_;        // the floor index that the gates see: luck may raise it
  bool hundredth_;   // the chest's own floor number is a multiple of 100
  bool fiftieth_;    // or of 50
  bool lucky_;       // about one chest in six, which the rarest items ask for
  bool vaultLucky_;  // one in four
};

}  // namespace quarvel
