/*
 * Takes the title from loading to the game, in one direction. The coroutine `prepare` spreads the
 * loading over many frames and ends by setting Mode::Input; from then on `update` polls the
 * pointer, and a finished tap calls `leave`, whose transition runs `startGame`. Two states guard
 * the tap: the private `mode`, and the TitleType shared with the title's buttons and dialogs.
 */
#include "app/title/title_flow.h"

#include "app/audio/music.h"
#include "app/back_key.h"
#include "app/title/title_buttons.h"
#include "app/title/title_look.h"
#include "battle/camera/game_camera.h"
#include "battle/effects/effects.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "engine/frame_time.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween.h"
#include "engine/ui/pointer.h"
#include "foundation/scene/static_references.h"
#include "foundation/text/localisation.h"
#include "online/backend/backend_client.h"
#include "online/backup/backup_flow.h"
#include "online/notices/server_info.h"
#include "save/legacy/conversion.h"
#include "screens/overlays/fade_layer.h"

namespace quarvel {
namespace {

using enum TitleMana::TitleType;

// Seconds.
constexpr float kBackendPatience = 1.75f;
constexpr float kPauseBeforeLoading = 0.25f;
constexpr float kPauseBeforeInput = 0.75f;
constexpr float kFadeOut = 0.15f;

constexpr float kTransitionTimeScale = 0.6f;

}  // namespace

void FirstLoad::awake() {
  TitleMana::SetTitleType(操作不可_読込中_初期化など);
  game->setActive(false);
  loadCanmpas->setActive(true);
}

void FirstLoad::start() { spawn(*this, prepare()); }

Task<> FirstLoad::prepare() {
  while (L::gcountryNum == -1) co_await nextFrame();
  // Waits at most 1.75 seconds for the login and the title data, then goes on without them. The
  // wait for the country number above has no such limit.
  for (float waited = 0; waited < kBackendPatience && !PlayFabMana::IsLoginAndTitleData();
       waited += Time::deltaTime()) {
    co_await nextFrame();
  }
  runGuarded([this] { ServerInfo::Send(mainC); });  // The game can be played without it.

  try {
    co_await seconds(kPauseBeforeLoading);
    co_await firstInit();
    co_await seconds(kPauseBeforeLoading);
    firstInit2();
  } catch (const std::exception& failure) {
    // The title would otherwise stand for ever without taking a tap.
    throw FatalError(std::string("loading the battle failed: ") + failure.what());
  }

  co_await seconds(kPauseBeforeInput);
  logInfo("the title takes a tap");
  mode = Mode::Input;
  TitleMana::SetTitleType(画面タップ可能);
}

Task<> FirstLoad::firstInit() {
  AudioBGM::BGM_Title();
  co_await nextFrame();
  co_await mainC->enemyFloorMana->firstInit();
  StaticMana::inst->mainParaMana->firstInit();
}

void FirstLoad::firstInit2() {
  mainC->enemyFloorMana->firstInit2();
  mainC->effectC->firstInit2();
  firstInit2Init = true;
}

void FirstLoad::update() {
  if (mode != Mode::Input) return;
  _AndroidEscapeFunc->UPD();
  if (takesTap() && readTap()) leave();
}

bool FirstLoad::takesTap() const {
  const TitleMana::TitleType state = TitleMana::GetTitleType();
  if (cloudSaveLoadMana && cloudSaveLoadMana->isGetTimeLoading) return false;
  // タイトル画面終了中又は終了操作中 has to count too: readTap sets it itself while a press is held, and without
  // it the release would never be read.
  return mode == Mode::Input && !fisrtStartSceenCamera->isDialogShown() && saveDataVIroMana->itemHikitugiInit &&
         (state == 画面タップ可能 || state == タイトル画面終了中又は終了操作中);
}

// True when a press ends that has stayed off the buttons all along.
bool FirstLoad::readTap() {
  if (!Input::pointerDown() && !Input::pointerHeld() && !Input::pointerUp()) return false;
  // A press that touches the UI even once is lost until the next pointer down. Down on the sky,
  // across a button and up on the sky again gives false, and the state goes back to 画面タップ可能.
  pressed_ = (pressed_ || Input::pointerDown()) && !Pointer::isOverUi();
  TitleMana::SetTitleType(pressed_ ? タイトル画面終了中又は終了操作中 : 画面タップ可能);
  // The exchange runs only on release, and clears the press so that the next one starts afresh.
  return Input::pointerUp() && std::exchange(pressed_, false);
}

void FirstLoad::leave() {
  // Leaving Mode::Input stops `update` from reading a second tap during the fade; the state set
  // next shuts the buttons as well.
  mode = Mode::FadingOut;
  TitleMana::SetTitleType(操作不可_読込中_初期化など);
  tweenAlpha(*fisrtStartSceenCamera->loadCanvasGroup, 0, kFadeOut);
  SeniLayerMana::AsyncVoidSeniOpen([this] { startGame(); }, 0, kTransitionTimeScale);
}

// The title is only switched off: the save conversion and the online services keep pointers into it.
void FirstLoad::startGame() {
  mode = Mode::InGame;
  object().setActive(false);
  game->setActive(true);
  mainC->gameCameraC->setEnabled(true);
}

}  // namespace quarvel
