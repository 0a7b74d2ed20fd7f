/*
 * Writes the top bar's numbers. The counts are set when a caller reports them, but the coin text
 * follows a balance held by pointer, which must outlive this component, and closes in on it step
 * by step. A new sealed-floor count also refreshes the best floor, which in turn updates the start
 * bonus and may hurry a save.
 */
#include "screens/hud/top_bar.h"

#include <fmt/format.h>

#include "battle/main_game.h"
#include "engine/frame_time.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/counters.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

constexpr float kCoinStepSeconds = 0.03f;
constexpr double kCoinStepShare = 0.7;  // of the gap; one coin more, so that it arrives
constexpr Color kAtCap = Color::rgb(0xFF2D54);

// High floors are hard won: every fifth one hurries a pending save.
bool isMilestone(int floor) { return floor >= 50 && floor % 5 == 0; }

}  // namespace

void TopInfoUITextMana::update() {
  coinUpdateTime += Time::deltaTime();
  if (coinUpdateTime <= kCoinStepSeconds) return;
  coinUpdateTime = 0;
  if (!tcoinQOR) return;

  const BigDoubleQOR& balance = *tcoinQOR;
  BigDoubleQOR& shown = tcoindispleyQOR;
  const int direction = balance.isMyBig(shown);
  if (direction == 0) return;
  // From 100 towards 200 the shown amount goes to 100 + 70 + 1 = 171, then to about 192. The gap
  // is worked out on a copy because mainasu changes its object.
  shown.mainasu(BigDoubleQOR(shown).mainasu(balance).kakeru(kCoinStepShare)).plu(direction);
  // The extra coin can overshoot; the amount then lies on the far side of the balance and is set
  // to it, which ends the count.
  if (shown.isMyBig(balance) == direction) shown = balance;
  CoinText->setText(L::Tani(shown));
}

void TopInfoUITextMana::SetHeroTimes(int times, int syoukan) {
  HeroTimesText->setText(fmt::format("{}/{}", times, syoukan));
  HeroTimesText->color = times >= syoukan ? kAtCap : Color::white();
}

void TopInfoUITextMana::SetSoldierTimes(int times) {
  if (times >= 0) SoldierTimesText->setText(QORExt::GetCharA_Num(times));
}

void TopInfoUITextMana::SetBestFloor(int times) {
  if (times < 0) return;
  BestFloorText->setText(QORExt::GetCharA_Num(times));
  tBestFloor = times;
  mainC->kidouBounusSetFloor(times);
  // Floors 50, 55 and 60 qualify, 49 and 52 do not.
  if (isMilestone(times)) SaveDataOnCloud::mana().Save(DataSaveType::Slowフラグが建っているならLUPDを実行);
}

void TopInfoUITextMana::SetHuinTimes(int times) {
  if (times < 0 || times == tempHuinTimes) return;
  HuinTimesText->setText(QORExt::GetCharA_Num(times));
  tempHuinTimes = times;
  SetBestFloor(DataVIro81Wrapper::bestFloor_bfo0());
}

void TopInfoUIMana::awake() { publish(this); }

void TopInfoUIMana::start() {
  bestFloorSetumei_TMPText->setText(L::gTMP("最上階"));
  huinSetumei_TMP->setText(L::gTMP("封印"));
  heroTimesSetumei_TMP->setText(L::gTMP("勇者の数"));
  soldierTimesSetumei_TMP->setText(L::gTMP("兵士の数"));
}

float TopInfoUIMana::GetTopJumpLine(const Camera& camera) const {
  const float line = topJumpDoubleClickLineRTF->object().position().y;
  const float middle = mainUIRT->object().position().y;
  // Takes the middle of the UI as half the screen's height. With a size of 500, a middle of 1000,
  // a line at 1500 and the camera at 2000, the result is 0.5 * 500 + 2000 = 2250. The middle must
  // not be 0.
  return camera.orthographicSize / middle * (line - middle) + camera.object().position().y;
}

}  // namespace quarvel
