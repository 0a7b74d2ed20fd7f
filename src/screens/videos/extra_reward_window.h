#pragma once

#include "screens/widgets/window.h"

namespace quarvel {

class ButtonW;
class Text;

// Offers an extra reward ("tuika housyu") for a video after a timed battle's result. DougaAdHousyuKansiUpd pays it.
class DougaAdTimeRankingTuikaHousyuWindow : public ExtWindow {
 public:
  static constexpr int HousyuSkillUp1Times = 10;  // blue skill crystals

  Text* titleTxt = nullptr;
  Text* setumeiTxt = nullptr;
  ButtonW* okBtn = nullptr;
  ButtonW* closeBtn = nullptr;

  // Opens only if there is a video; otherwise the offer is kept for later.
  bool OpenAndCheck();
  void Open() override;
  // Keeps the offer for later.
  void Close() override;
  void ActShow();
  void ActClose() { Close(); }

 private:
  void awake() override;
};

}  // namespace quarvel
