#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/lists/recycling_list.h"

namespace quarvel {

class BigDoubleQOR;
class BottomMainListWindowMana;
class Button;
class ButtonScriptUpDownClick;
class Image;
class ParameMane;
class Text;
struct dataMyPrame;

// A text in the colour of the next level.
std::string previewText(std::string_view text);
// A price as the lists write it: in red while it is too dear.
std::string priceText(std::string_view price, bool affordable);
// A fighter's speed as the player sees it: "1,234.50".
std::string speedText(float speed);

// Where the main level-up button stands, alone or above the two bulk buttons: set by the row's layout in scenes/.
struct MainButtonPlaces {
  float height = 0;
  float y = 0;
  float heightWithBulk = 0;
  float yWithBulk = 0;
};

// The views that hero rows and soldier rows have in common.
class UpgradeRow : public Component {
 public:
  MainButtonPlaces mainButtonPlaces;
  // The main level-up button and, with the direct button type, the two bulk buttons under it.
  Button* buttonLVUP = nullptr;
  Button* buttonLVUP10 = nullptr;
  Button* buttonLVUP100 = nullptr;
  ButtonScriptUpDownClick* buttonCLVUP = nullptr;
  ButtonScriptUpDownClick* buttonCLVUP10 = nullptr;
  ButtonScriptUpDownClick* buttonCLVUP100 = nullptr;
  Text* textLvUpTitle = nullptr;
  Text* textCost = nullptr;
  Image* lvupCoinImageIcon = nullptr;
  Image* bikkuriIcon = nullptr;  // the "!" on something new that can be afforded
  Text* textLVUP10 = nullptr;
  Text* textLVUP100 = nullptr;

  Image* imageIcon = nullptr;
  Text* textName = nullptr;
  Text* textLV = nullptr;
  Text* textHP = nullptr;
  Text* textATK = nullptr;
  Text* textSPEED = nullptr;
  // What the next level adds.
  Text* textPHP = nullptr;
  Text* textPATK = nullptr;
  Text* textPSPEED = nullptr;

  // Shows a fighter's level and stats, without a preview.
  void showStats(const dataMyPrame& stat);
  void showLevel(int level);
  void showGains(const dataMyPrame& now, const dataMyPrame& next);
  // The greyed-out offer of an entry that is still a secret.
  void showLockedOffer(std::string_view title, const BigDoubleQOR& price);
  // With the direct button type, each bulk button appears once the level makes it useful.
  void offerBulkButtons(int level, bool affordable);
  void labelBulkButtons(int smallStep, int largeStep);

 protected:
  // The main button at full height, or shrunk and raised to make room for the bulk buttons.
  void placeMainButton(bool withBulk);
  static std::string gainText(std::string_view gain, bool differs);
};

// What the hero list and the soldier list have in common. A press previews a row's next level until about a second
// after release, and the buttons follow the coin balance twice a second.
class UpgradeList : public ExtendsListContentMane {
 public:
  ParameMane* parameMane = nullptr;
  BottomMainListWindowMana* bottomMainListWindowMana = nullptr;

  void buttonDown(int listID);
  void lvUpButtonDown(int listID) { buttonDown(listID); }
  void buttonUp(int listID);
  // Only called while the button is interactable.
  virtual void buttonClick(int listID) = 0;
  virtual void button10Click(int listID) = 0;
  virtual void button100Click(int listID) = 0;

 protected:
  void keepRows(const std::vector<UIScrollContent*>& rows);
  void wireRow(UpgradeRow& row, int listID);
  // The list ids of the rows that show an entry.
  std::vector<int> shownRows() const;
  int entryOf(int listID) const;
  // How many levels the main button buys from `level` on.
  int levelsPerPress(int level) const;
  static int levelsToMultiple(int level, int step) { return step - level % step; }
  // Back to the row's current values.
  void endPreview(int listID);
  void refreshAllButtons();

  virtual void showCurrent(int listID) = 0;
  virtual void showPreview(int listID) = 0;
  // Brings the level-up buttons up to date with the level and the coins.
  virtual void LvUpButtonUpd2(int listID) = 0;

 private:
  struct Preview {
    bool nextStatOn = false;
    float nextStatOffTime = 0;  // seconds left; 0 while the row is held
  };

  void onEnable() override;
  void update() override;
  void agePreviews(float elapsed);

  std::vector<Preview> previews_;  // by list id
  float updtime = 0;
  float nextStatOnTime = 0;
};

}  // namespace quarvel
