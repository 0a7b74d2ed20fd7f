#pragma once

#include <string_view>

#include "economy/ranking/rewards.h"
#include "foundation/instance.h"
#include "screens/widgets/window.h"

namespace quarvel {

class DougaAdTimeRankingTuikaHousyuWindow;
class RectTransform;
class Text;

// Shows a timed battle's result and the rewards that it has paid. Closing it leads on to the offer of an extra reward.
class SelectOneWindow_HousyuKakutokuWindow : public ExtWindow, public Instance<SelectOneWindow_HousyuKakutokuWindow> {
 public:
  GameObject* timeRankingResWindowObj = nullptr;  // holds the result's texts
  RectTransform* windowRTF = nullptr;
  Text* titleText = nullptr;
  Text* buttonText = nullptr;
  Text* resTitleText = nullptr;
  Text* resFloorText = nullptr;
  Text* resRankText = nullptr;
  Text* resLeagueText = nullptr;
  Text* resSetumeiTMP = nullptr;
  // The headers of the floor, the place and the league move.
  Text* 最上階見出しTxt = nullptr;
  Text* 順位見出しTxt = nullptr;
  Text* ランク変更見出しTxt = nullptr;
  DougaAdTimeRankingTuikaHousyuWindow* _DougaAdTimeRankingTuikaHousyuWindow = nullptr;

  void openTimeRankingRes(std::string_view titleStr, int floor, int rank, std::string_view nextLeague,
                          const TimeRankingHousyuMana::RankingHousyu& housyu);
  void Open() override;
  void Close() override;
  void BUTTON_yes() { Close(); }
  void settingWH(float sizeH, float sizeW);
};

}  // namespace quarvel
