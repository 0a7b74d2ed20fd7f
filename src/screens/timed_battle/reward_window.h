#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quarvel {

class Text;
class TimeRankingMana;

// Shows today's record in the timed battle, and the rewards of the player's league.
class TimeRankingWindow_housyu : public Component {
 public:
  TimeRankingMana* mana = nullptr;
  Text* titleText = nullptr;
  // Today's floor and place, each a child of its header ("midasi").
  Text* メイン最上階見出しTxt = nullptr;
  Text* bestFloorText = nullptr;
  Text* メイン順位見出しTxt = nullptr;
  Text* zyuniText = nullptr;
  // Notes ("tyuui"): that there is no record, that the floor could not be sent, and the rules.
  Text* tyuui2 = nullptr;
  Text* tyuui3 = nullptr;
  Text* tyuuiSetumeiText = nullptr;
  // The table ("itiran"): its title, and its two columns under their headers.
  Text* housyuItiranTitleText = nullptr;
  Text* 順位見出しTxt = nullptr;
  Text* zyuniListTMP = nullptr;
  Text* 報酬見出しTxt = nullptr;
  Text* housyuListTMP = nullptr;

  void openWindow();
  void visiUPD();
  // The place is on its way, and then has come.
  void rankUpdate_fast(std::optional<int> floor);
  void rankUpdate_fromNet(int floor, int zyuni);
  // There is no record ("kiroku") for today.
  void notKiroku() { showRecord(false); }
  void BUTTON_close();

 private:
  void awake() override;
  void showRecord(bool shown);
};

}  // namespace quarvel
