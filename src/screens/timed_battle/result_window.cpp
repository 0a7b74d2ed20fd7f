/*
 * Presents the result of a timed battle with its rank, league and rewards, and leads on to the
 * extra reward window when it is closed.
 */
#include "screens/timed_battle/result_window.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "screens/videos/extra_reward_window.h"

namespace quarvel {

void SelectOneWindow_HousyuKakutokuWindow::openTimeRankingRes(std::string_view titleStr, int floor, int rank,
                                                              std::string_view nextLeague,
                                                              const TimeRankingHousyuMana::RankingHousyu& housyu) {
  Open();
  titleText->setText(L::gTMP("結果"));
  buttonText->setText(L::gTMP("閉じる"));
  resTitleText->setText(titleStr);
  resFloorText->setText(std::to_string(floor));
  resRankText->setText(L::percent(std::to_string(rank)));
  resLeagueText->setText(nextLeague);
  resSetumeiTMP->setText(fmt::format("<size=115%>{}</size>\n{}", L::gTMP("獲得報酬"), housyu.GetRichStr()));
  // This panel is switched on only here and off again in Close, so a plain Open leaves it as it
  // is.
  timeRankingResWindowObj->setActive(true);
  settingWH(500, 546);
}

void SelectOneWindow_HousyuKakutokuWindow::Open() {
  WinActiveTrueAndEscape();
  最上階見出しTxt->setText(L::gTMP("記録_結果"));
  順位見出しTxt->setText(L::gTMP("順位"));
  ランク変更見出しTxt->setText(L::gTMP("リーグ"));
}

void SelectOneWindow_HousyuKakutokuWindow::Close() {
  WinActiveFalse();
  timeRankingResWindowObj->setActive(false);
  // Runs on every close, after this window has been taken down.
  _DougaAdTimeRankingTuikaHousyuWindow->OpenAndCheck();
}

// The height comes first, despite the name: settingWH(500, 546) makes a window 546 wide and 500
// high.
void SelectOneWindow_HousyuKakutokuWindow::settingWH(float sizeH, float sizeW) {
  windowRTF->setSizeDelta({sizeW, sizeH});
}

}  // namespace quarvel
