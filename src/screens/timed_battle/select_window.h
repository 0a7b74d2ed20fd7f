#pragma once

#include "screens/widgets/window.h"

namespace quarvel {

class ButtonW;
class Text;
class TimeRankingMana;

// Where the player chooses the timed battle to enter ("sanka"). Only the one with the 10-minute limit ("seigen") is
// open. Closing the window lets the waiting game reset go on.
class TimeRankingWindow_select : public ExtWindow {
 public:
  TimeRankingMana* mana = nullptr;
  Text* titleText = nullptr;
  Text* leagueText = nullptr;
  Text* setumeiText = nullptr;
  Text* sankaSetumei1Text = nullptr;
  Text* sankaSetumei2Text = nullptr;
  Text* seigen10Title = nullptr;
  Text* seigen10Setumei = nullptr;
  Text* seigen20Title = nullptr;
  Text* seigen20Setumei = nullptr;
  Text* seigen20Mizissou = nullptr;  // "not available"
  ButtonW* seigen10SankaButton = nullptr;
  ButtonW* seigen20SankaButton = nullptr;
  ButtonW* seigen10HousyuButton = nullptr;
  ButtonW* seigen20HousyuButton = nullptr;

  void Open() override;
  void Close() override;
  // Refreshes the league and the best results.
  void visiUPD();

  void BUTTON_close() { Close(); }
  void BUTTON_start1MRanking();
  void BUTTON_start2MRanking();
  void BUTTON_housyu1MRanking();
  void BUTTON_housyu2MRanking() { BUTTON_housyu1MRanking(); }

 private:
  void openRankingSelect();
};

}  // namespace quarvel
