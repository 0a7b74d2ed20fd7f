#pragma once

#include <span>

#include "screens/lists/upgrade_list.h"

namespace quarvel {

class ButtonW;
class HeroGraMane;
class ListSoldierContentMane;
class SoldierDetailWindow;

// How much sooner the next level's soldier comes, from the two spawn intervals in seconds: "-0.1" and the unit. A
// difference that rounds to nothing shows as "0.0", never as a negative zero.
std::string intervalGainText(float now, float next);

// How a soldier row looks while its kind is sent out or held back: set by its layout in scenes/.
struct SwitchLook {
  Color card;
  Color gauge;
  Color gaugeBack;
  float switchGrey;
  float crossGrey;
};

// The switch that keeps a kind of soldier from being summoned. It colours the whole row.
class SoldierListContent_OnOff : public Component {
 public:
  SwitchLook deployedLook{};
  SwitchLook heldBackLook{};
  Button* button = nullptr;
  Image* contentIm = nullptr;
  Image* gauge = nullptr;
  Image* gaugeBack = nullptr;
  Image* onoffIm = nullptr;
  Image* batuIm = nullptr;     // the cross
  Image* haniScrIm = nullptr;  // the touch area

  void on() { show(true); }
  void off() { show(false); }
  bool isOn() const { return zyoutai; }
  // A kind without a level cannot be switched.
  void activeTrue() { setUsable(true); }
  void activeFlase() { setUsable(false); }

 private:
  void show(bool deployed);
  void setUsable(bool usable);

  bool zyoutai = true;  // "state"
};

// The views of one row of the soldier list.
class SoldierListContent : public UpgradeRow {
 public:
  ListSoldierContentMane* listSoldierContentMane = nullptr;
  SoldierListContent_OnOff* SLCOnOff = nullptr;
  ButtonScriptUpDownClick* buttonCOnOff = nullptr;
  ButtonW* nameBackButton = nullptr;  // opens the details
  Image* contentListGauge = nullptr;  // fills as the next soldier comes due
  Text* textAddTime = nullptr;        // the spawn interval
  Text* textPAddTime = nullptr;
  Text* textTitleATK = nullptr;
  Text* textTitleSPEED = nullptr;
  Text* textTitleAddTime = nullptr;
  int scrollListID = 0;

  void showSoldier(const dataMyPrame& stat);
  void showSoldierGains(const dataMyPrame& now, const dataMyPrame& next);
  // Lays the level-up buttons out for the chosen button type, and labels the bulk buttons for the level.
  void SetButtonPos_Text(int lv);
  // The level-up buttons of a kind that is known, and of the silhouette.
  void SetButtonLVUP(const dataMyPrame& stat);
  void SetOFFButtonLVUP(const dataMyPrame& stat);
  void BUTTON_Detail();
  // Once, as the row is wired.
  void labelCaptions();
};

// The soldier tab. Kinds are bought in order: the list ends with the first kind that has no level yet and the
// silhouette of the one after it.
class ListSoldierContentMane : public UpgradeList {
 public:
  HeroGraMane* heroGraMane = nullptr;
  SoldierDetailWindow* soldierDetailWindow = nullptr;

  void setContentList(const std::vector<UIScrollContent*>& rows) override;
  void itemUpdate(UIScrollContent& content, int listID, int myid) override;

  // Brings the end of the list up to date ("seigen": limit).
  void seigen();
  // The kinds bought since the rows were made are shown too.
  void rebindRows() override { seigen(); }
  // Sets the spawn gauges from each kind's timer and interval.
  void myTimeUpdate(std::span<const float> myTime, std::span<const float> myTimeMax);
  // The level-up button type has changed.
  void AllUpdLVUP10100FromOption();

  void buttonClick(int listID) override;
  void button10Click(int listID) override;
  void button100Click(int listID) override;
  void buttonOnOffClick(int listID);

 private:
  void showCurrent(int listID) override;
  void showPreview(int listID) override;
  void LvUpButtonUpd2(int listID) override;

  SoldierListContent& row(int listID) const { return *contentList[listID]->soldierListContent; }
  int levelOf(int listID) const;
  void lvupXX(int listID, int count);

  int seigenID = 0;  // the first kind without a level
};

}  // namespace quarvel
