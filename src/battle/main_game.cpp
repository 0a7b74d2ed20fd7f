/*
 * Drives the battle from frame to frame. UPD first waits out a short delay, then gameStart brings
 * up the managers once, and from then on the same call runs the skills, the idle watch, taps, the
 * chest timer and the progress check. Save requests from idling, menus, pausing and quitting meet
 * in allSave, which judges them by the shared allSaveTimer, allSaveFrame and notTouchTime.
 */
#include "battle/main_game.h"

#include "app/last_network_time.h"
#include "app/startup/sequence.h"
#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit_manager.h"
#include "economy/bonus_boxes.h"
#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "engine/application.h"
#include "engine/frame_time.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "foundation/ids.h"
#include "online/backend/backend_client.h"
#include "online/backend/game_adapter.h"
#include "save/counters.h"
#include "save/files/save_registry.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/hud/event_buttons.h"
#include "screens/hud/hud.h"
#include "screens/touch_router.h"
#include "screens/windows/window_hub.h"
#include "skills/player_skills.h"

namespace quarvel {
namespace {

constexpr float kStartDelay = 0.15f;

constexpr float kFirstSaveDelay = 5;
constexpr float kSaveInterval = 2.4f;
// The timer restarts at 2.4 and must fall below -12, so closing a menu saves only when more than
// 14.4 s have passed since the last all-save.
constexpr float kMenuCloseSaveDelay = 12;  // on top of the interval
// allSave needs no more than to tell 0 and 1 from larger counts, so the counter may stop here
// instead of growing until it overflows.
constexpr int kFrameCountLimit = 10000;
// Left untouched, the game asks for a save after 120 s and then at steps of 220 s, at 340, 560 and
// so on, until the limit of 1320 s makes allSave refuse.
constexpr float kIdleSaveDelay = 120;
constexpr float kIdleSaveInterval = 220;
constexpr float kIdleSaveLimit = 1320;
constexpr float kProgressSaveInterval = 30;

constexpr float kSummonHalfWidth = 170;
constexpr int kMostExtraHeroes = 6;
constexpr double kImpossibleExtraHeroes = 8;

}  // namespace

MainGame::MainGame()
    : _AppRunDeltaTimeMana(std::make_unique<AppRunDeltaTimeMana>()),
      _PlayerSkillMana(std::make_unique<PlayerSkillMana>()),
      _KumoTakarabakoTimeMana(std::make_unique<BlueBoxTimeMana>()) {}

MainGame::~MainGame() = default;

void MainGame::start() {
  Application::keepScreenAwake = true;
  allSaveTimer = kFirstSaveDelay;
  _PlayerSkillMana->EngineStart(*this);
  _KumoTakarabakoTimeMana->EngineStart(kumoTakarabakoC);
}

void MainGame::UPD() {
  const float dt = Time::deltaTime();
  allSaveFrame = std::min(allSaveFrame + 1, kFrameCountLimit);
  allSaveTimer -= dt;
  if (!gameStartOn) {
    gameStartTime += dt;
    if (gameStartTime > kStartDelay) gameStart();
    return;
  }

  _PlayerSkillMana->UPD();
  watchIdleness(dt);
  takeTap();
  _KumoTakarabakoTimeMana->UPD(dt);
  // The offline bonus counts from a time that moves along while the game runs, so that only time away pays.
  const double bonusTime = DataVIro81Wrapper::kidouBounusTime_pto9();
  // A switched-off time of -1 must stay put, since adding frames to it would creep past 1 and arm
  // the bonus.
  if (bonusTime > 1) DataVIro81Wrapper::kidouBounusTime_pto9(bonusTime + dt);
  watchProgress(dt);
}

void MainGame::gameStart() {
  kakeraParaMana->AllItemUpdate();
  enemyFloorMana->gameStart();
  myMana->gameStart();
  _AppRunDeltaTimeMana->GameStartInit();
  _PlayerSkillMana->GameStartInit();
  windowUIMana->gameStart();
  gameStartOn = true;
  mainGameUIC->gameStart2();
  _KumoTakarabakoTimeMana->SetSettingTime(1);
  kidouBounus_skillTimeCheck();
  allSaveTimer = kFirstSaveDelay;

  PlayFabMana::SetPlayerData(PlayFabGameMana::PlayerDataEventID::TitleStart, false);
  // The sum is 0 when neither record has a creation time; one that is set is enough to skip the
  // request.
  const double creationTimes = SaveDataOnCloud::GetInst_ValChangeOF().SaveDataCreateServerTime +
                               SaveDataNoCloud::GetInst_ValChangeOF().SaveDataCreateServerTime;
  if (creationTimes == 0) PlayFabMana::GetUnixTime(SaveDatMediator::SetCreateServerTime, nullptr);
}

void MainGame::watchIdleness(float dt) {
  notTouchSaveTime += dt;
  if (notTouchSaveTime >= kIdleSaveDelay) {
    allSave(false);
    notTouchSaveTime = kIdleSaveDelay - kIdleSaveInterval;
  }
  notTouchTime += dt;
  if (Input::pointerDown()) notTouchTime = notTouchSaveTime = 0;
}

void MainGame::takeTap() {
  const Vec2 pointer = Input::pointerPosition();
  const bool pressedOnField = Input::pointerDown() && !MainTuchCheck::IsBottomMenuAndList(pointer) &&
                              MainTuchCheck::inst->IsGameTouch() && !MainTuchCheck::IsSkillButtonTouch(pointer);
  if (!pressedOnField) {
    if (Input::pointerUp()) mouseDown = false;
    return;
  }

  mouseDown = true;
  const Vec2 point = gameCameraC->gameCamera->screenToWorld(pointer);
  if (std::abs(point.x) < kSummonHalfWidth && point.y > 0) {
    const int heroes = 1 + std::clamp(item26HeroDouziSyoukan, 0, kMostExtraHeroes);
    for (int i = 0; i < heroes; ++i) myMana->CreateHero(point);
  }
  // The chest gets the tap even where it is too far out to summon.
  _KumoTakarabakoTimeMana->MainGameTap(point);
}

void MainGame::watchProgress(float dt) {
  saveMonitoringTimer += dt;
  if (saveMonitoringTimer <= kProgressSaveInterval) return;
  saveMonitoringTimer = 0;
  const double progress = DataVIro81Wrapper::更新用監視変数_MakeHero_EneDead_SkillON();
  // The new count is stored in either case, so the next check compares with this one, not with the
  // last save.
  if (std::exchange(saveMonitoringVal, progress) != progress) SaveDataOnCloud::mana().Save(DataSaveType::Slow);
}

void MainGame::updateItem() {
  // Play cannot raise the item that far, so such a value earns nothing.
  const double extraHeroes = KakeraParameMane::GetPara1(ItemID::i26ゲイボルグ);
  // The comparison comes before the cast, so huge values and NaN give 0; 7.9 passes, is cut to 7
  // and is clamped to 6 in takeTap.
  item26HeroDouziSyoukan = extraHeroes < kImpossibleExtraHeroes ? static_cast<int>(extraHeroes) : 0;
}

void MainGame::gameReset() {
  MainParameMana::errorCheckStr214 += "a";
  mainGameUIC->leftTopButtonUIMana->HoutiKidouBonus_OFF();
  allSaveTimer = -1;  // The reset ends with an all-save, which must not wait.
  MainParameMana::errorCheckStr214 += "b";
}

void MainGame::allSave(bool isFromGameReset) {
  if (!StaticSceneInitMana::IsSystemComp) return;
  const auto trace = [isFromGameReset](std::string_view letters) {
    if (isFromGameReset) MainParameMana::errorCheckStr214 += letters;
  };
  // A save sets the frame count to 0 and UPD adds one per frame, so the next save is possible from
  // the second frame on, once the timer has also run out.
  if (notTouchTime >= kIdleSaveLimit || allSaveTimer > 0 || allSaveFrame <= 1) {
    trace("abd");
    return;
  }

  myMana->SaveHeroSoldierUnitPos();
  trace("a");
  gameCameraC->saveAllSaveFunc();
  _AppRunDeltaTimeMana->SaveFromAllSave();
  _PlayerSkillMana->SaveFromAllSave();
  trace("b");
  // The calls above must come first, so that what they store is part of this write.
  SaveDataMana::AppCloseAndDataSaveAllCheck();
  allSaveTimer = kSaveInterval;
  allSaveFrame = 0;
  trace("d");
}

void MainGame::allSaveFromMenuCloseFunc() {
  if (allSaveTimer < -kMenuCloseSaveDelay) allSave(false);
}

// Losing focus, pausing and being disabled may follow one another, so the earlier value is put
// back; after onQuit that value is true and the battle stays still.
void MainGame::onPause() {
  const bool wasHeld = std::exchange(pouse, true);
  allSave(false);
  pouse = wasHeld;
}

void MainGame::onPause(bool paused) {
  if (paused) {
    onPause();
  } else {
    kidouBounus_skillTimeCheck();
  }
}

void MainGame::onFocus(bool focused) {
  if (!focused) onPause();
}

void MainGame::onQuit() {
  pouse = true;
  allSave(false);
  // There is no later chance, so what has changed is written even when the all-save was held back.
  if (StaticSceneInitMana::IsSystemComp) SaveDataMana::AppCloseAndDataSaveAllCheck();
}

}  // namespace quarvel
