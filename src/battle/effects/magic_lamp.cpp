/*
 * Runs the lamp as a state machine that UPD_FromGameCameraResetAnime steps. The start method draws
 * the chest count and places the lamp; the modes then go Rising, Granting, Throwing, Sinking and
 * back to Idle. One clock serves them all, so the place where it is set to zero decides when the
 * next step may happen. The chests are handed over in a single call while Granting, and the thrown
 * ones are just their picture.
 */
#include "battle/effects/magic_lamp.h"

#include "battle/camera/game_camera.h"
#include "battle/camera/screen_fit.h"
#include "battle/effects/effects.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "economy/items/item_value.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ids.h"
#include "save/counters.h"
#include "screens/hud/bottom_menu.h"
#include "screens/hud/hud.h"
#include "screens/widgets/button.h"

namespace quarvel {
namespace {

constexpr int kLowestFloor = 100;
constexpr double kMostChests = 9;
constexpr float kTravelSeconds = 2;
constexpr float kThrowSeconds = 0.2f;

// The world y of a point that many canvas units above the first tab.
float aboveMenu(float height) {
  const MainGame& game = *MainGame::inst;
  // The tab's position is in screen pixels, so the height is scaled from canvas units before both
  // are turned into world space. The result depends on the camera, which is why rise and sink ask
  // for it again on each frame.
  const Vec2 tab = game.mainGameUIC->mainBottomUIMana->bottomButton1->object().position();
  const float pixelsPerUnit = game.mainUIRT->object().worldScale().x;
  return game.gameCameraC->gameCamera->screenToWorld(tab + Vec2(0, height * pixelsPerUnit)).y;
}

}  // namespace

int MahounoRanmp::drawChestCount(int bestFloor) {
  if (KakeraParameMane::GetDataFromID(ItemID::i44魔法のランプ)->lv <= 0 || bestFloor < kLowestFloor) return 0;
  const float hundreds = static_cast<float>(bestFloor) * 0.01f;
  // At floor 1000 the draw lies between 2 and 9, and the item's parameter scales it as a
  // percentage. The cast drops the fraction, but an owned lamp yields at least one chest from
  // floor 100, and two above floor 200.
  double chests =
      Random::range(0.1f * hundreds + 1, 0.9f * hundreds) * 0.01 * KakeraParameMane::GetPara1(ItemID::i44魔法のランプ);
  if (hundreds > 2) chests = std::max(chests, 2.0);
  return static_cast<int>(std::clamp(chests, 1.0, kMostChests));
}

// The chests are those of every tenth floor from 100 up to where the run ended.
std::vector<int> MahounoRanmp::drawChestFloors(int chests, int bestFloor) {
  std::vector<int> floors(chests);
  // A draw of 257 becomes 249, the index of floor 250. The draws are independent, so a floor may
  // appear twice.
  for (int& floor : floors) floor = Random::range(kLowestFloor, bestFloor) / 10 * 10 - 1;
  return floors;
}

float MahounoRanmp::item_mahounoRanpu_y1() { return aboveMenu(80); }

float MahounoRanmp::item_mahounoRanpu_y2() { return aboveMenu(140); }

void MahounoRanmp::StartResetAnime_CheckMahouRanpu_FromGameCameraResetAnime() {
  const int bestFloor = DataVIro81Wrapper::bestFloor_bfo0();
  const int chests = drawChestCount(bestFloor);
  if (chests == 0) return;
  // Kept because the chests are granted about two seconds later, when the saved best floor may
  // have changed.
  mahouRanpu_bestFloor = bestFloor;
  mahouRanpu_getItemTimes = chests;
  mahouRanpuMode = Mode::Rising;
  mahouRanpuTime = 0;

  const float usual = Random::range(-185.0f, -175.0f);
  const float edge = GameCamera::inst->camrraScriptExt->cameraMin.x;
  // Keeps the lamp inside a narrow view. With the edge at -200 the margin is 60, so x is about
  // -140 and replaces the usual -180; with the edge at -400 the usual place wins.
  const float inView = edge + std::clamp(0.1f * std::abs(edge), 60.0f, 110.0f) + Random::range(-5.0f, 10.0f);
  object().setLocalPosition({std::max(usual, inView), item_mahounoRanpu_y1()});
  mahouRanpuSR->color.a = 0;
  object().setActive(true);
}

void MahounoRanmp::UPD_FromGameCameraResetAnime() {
  switch (mahouRanpuMode) {
    case Mode::Idle:
      return;
    case Mode::Rising:
      rise();
      break;
    case Mode::Granting:
      grantChests();
      break;
    case Mode::Throwing:
      // The clock still holds the two seconds of the rise on the first pass, so the first chest
      // flies at once and the later ones wait 0.2 s.
      if (mahouRanpuTime >= kThrowSeconds) throwChest();
      break;
    case Mode::Sinking:
      sink();
      break;
  }
  mahouRanpuTime += Time::deltaTime();
}

void MahounoRanmp::rise() {
  object().setLocalY(blend(item_mahounoRanpu_y1(), item_mahounoRanpu_y2(), clamp01(mahouRanpuTime / kTravelSeconds)));
  mahouRanpuSR->color.a = clamp01(0.8f * mahouRanpuTime);
  if (mahouRanpuTime > kTravelSeconds) mahouRanpuMode = Mode::Granting;
}

void MahounoRanmp::grantChests() {
  MainGame::inst->mainParaMana->setNotGetItem(drawChestFloors(mahouRanpu_getItemTimes, mahouRanpu_bestFloor), true);
  mahouRanpuMode = Mode::Throwing;
}

void MahounoRanmp::throwChest() {
  // The spread narrows as chests run out: about 11.4 with nine left, 6.9 with one.
  const float spread = 1.4f * (0.4f * static_cast<float>(mahouRanpu_getItemTimes) + 0.6f) + 5.5f;
  const float x = object().localPosition().x + Random::range(-spread, spread);
  const float y = item_mahounoRanpu_y2() + static_cast<float>(Random::range(-15, 10));
  MainGame::inst->effectC->OnGetItem({x, y}, 1);
  // After the last chest this also starts the sinking from zero.
  mahouRanpuTime = 0;
  if (--mahouRanpu_getItemTimes == 0) mahouRanpuMode = Mode::Sinking;
}

void MahounoRanmp::sink() {
  const float progress = mahouRanpuTime / kTravelSeconds;
  if (progress > 1) {
    object().setActive(false);
    mahouRanpuMode = Mode::Idle;
    return;
  }
  object().setLocalY(blend(item_mahounoRanpu_y2(), item_mahounoRanpu_y1(), progress));
  mahouRanpuSR->color.a = clamp01(1.2f * (1 - progress));
}

}  // namespace quarvel
