#include "app/startup/sequence.h"

#include <fmt/format.h>

#include "app/audio/music.h"
#include "app/audio/sound_effects.h"
#include "app/debug_tools.h"
#include "app/error_popups.h"
#include "app/startup/loading_picture.h"
#include "app/system_data.h"
#include "battle/main_game.h"
#include "battle/units/unit_table.h"
#include "economy/items/chest_gates.h"
#include "economy/items/inventory.h"
#include "economy/items/item_table.h"
#include "economy/items/power_up.h"
#include "economy/ranking/rewards.h"
#include "engine/lasting.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "foundation/scene/frame_callbacks.h"
#include "foundation/system/debug_switches.h"
#include "foundation/system/log.h"
#include "foundation/text/localisation.h"
#include "online/ids/player_id.h"
#include "online/time/server_time.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "save/app_version.h"
#include "save/files/codec.h"
#include "save/files/save_registry.h"
#include "save/legacy/conversion.h"
#include "save/mediator.h"
#include "save/records/save_data.h"
#include "screens/lists/list_panel.h"
#include "screens/overlays/fade_layer.h"
#include "screens/overlays/loading_screen.h"
#include "screens/timed_battle/result_window.h"
#include "screens/videos/cloud_chest_window.h"
#include "skills/effects/bursts.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

// With up to this many megabytes free a save is likely to fail. None at all means that the query has failed.
constexpr int kNearlyFullMB = 11;

void Log(std::string_view text) { QORLog::SystemOther(fmt::format("[Static初期化] {}", text)); }

// Lets the loading picture be drawn between the steps.
Wait breathe() { return frames(7); }

void writePendingSaves() {
  SaveDataOnCloud::mana().Save(DataSaveType::Slowフラグが建っているならLUPDを実行);
  SaveDataNoCloud::mana().Save(DataSaveType::Slowフラグが建っているならLUPDを実行);
}

void writeBackup() {
  if (!SaveDataOnCloud::GetInst_ValChangeOF().PlayFabID.value_or("").empty()) {
    SaveDataOnCloud::mana().Save(DataSaveType::Backup);
  }
}

}  // namespace

void InitInstMana::Init() {
  if (std::exchange(isInit, true)) return;
  QORLog::SystemOther("InitInstMana.Init()");
  SeniLayerMana::publish(_SeniLayerMana);
  _DebugMana->InitInst();
  _StaticMana.InitInst();
  AllLoadingScreen::publish(allLoadingScreen);
  SelectOneWindow_HousyuKakutokuWindow::publish(selectOneWindow_HousyuKakutokuWindow);
  BottomMainListWindowMana::publish(_BottomMainListWindowMana);
  MainGame::publish(_MainGame);
}

void StaticSceneInitMana::awake() {
  InitEndObj->setActive(false);
  _FirstLoadImage->Init();
  IsSaveDataComp = IsSystemComp = IsLoadCompStart = false;
}

void StaticSceneInitMana::start() { spawn(*this, AsyncStart()); }

Task<> StaticSceneInitMana::AsyncStart() {
  try {
    co_await runSteps();
  } catch (const std::exception& failure) {
    throw FatalError(fmt::format("start-up failed: {}", failure.what()));
  }
}

Task<> StaticSceneInitMana::runSteps() {
  co_await breathe();
  DebugCheckBox::Init();
  co_await breathe();
  bool hasRoom = true;  // A check that fails must not keep the player out.
  runGuarded([&] { hasRoom = hasRoomToSave(); });
  if (!hasRoom) co_return;
  co_await breathe();
  if (!savesAreReadable()) co_return;  // in the same step as the loading, which keeps the start's frames as they were
  co_await loadSaves();
  co_await breathe();
  startSystems();
  co_await breathe();
  co_await loadGameData();
  co_await breathe();
  Log("4.他シーン待機");
  writePendingSaves();
  co_await breathe();
  writeBackup();
  co_await breathe();
  showTitle();
}

bool StaticSceneInitMana::hasRoomToSave() {
  Log("0.空き容量確認");
  _ErrorInfoPopWindow->Init();
  const std::int64_t free = Corvi::Storage::GetFreeDiscSpaceMB();
  Log(fmt::format("空き容量:{}MB {}.00GB", free, free / 1024));
  if (free < 1 || free > kNearlyFullMB) return true;
  ErrorInfoPop::DiskFullError();
  _ErrorInfoPopWindow->closeButton->setActive(false);  // There is nothing behind it.
  return false;
}

// A save file that the system cannot read stops the start with a message, before anything is moved: the game would
// otherwise go on without it and, at its first save, write over what the player had. Once both records are loaded,
// the files that could not be used are moved aside, and the player is told once what was done.
bool StaticSceneInitMana::savesAreReadable() {
  try {
    SaveDataOnCloud::mana();
    SaveDataNoCloud::mana();
  } catch (const platform::ReadError& failure) {
    logWarning(failure.what());
    ErrorInfoPop::UnreadableSave(failure);
    _ErrorInfoPopWindow->closeButton->setActive(false);  // There is nothing behind it.
    return false;
  }
  setAsideUnusableFiles();
  ErrorInfoPop::UnusableSaveFiles(unusableFiles(),
                                  SaveManaMessePackV2<SaveV2Data_OnCloud>::loadedFrom() == LoadedFrom::Nothing);
  return true;
}

Task<> StaticSceneInitMana::loadSaves() {
  Log("1.保存関係開始");
  const std::vector<SaveV2DataExt*> records{&SaveDataOnCloud::mana().inst, &SaveDataNoCloud::mana().inst};
  co_await SaveDataMana::InitDataLoad(&lasting<PlayerIDMana>(), records);
  ItemDataMana::ItemDataInit();
  _SaveDataVIroMana->Init();
  SaveDatMediator::ChangeKeyStoreMessagePack_Or_Nullの場合初期化();
  IsSaveDataComp = true;
  SaveDatMediator::HuseiCheckStart();
}

void StaticSceneInitMana::startSystems() {
  Log("2.システム関係開始");
  LifeApp::SetSingletonInst();
  GetTIMEVer3::SetSingletonInst();
  SaveDatMediator& mediator = lasting<SaveDatMediator>();
  _AudioBGM->InstInit(mediator);
  _AudioSound->InstInit(mediator);
  _InitInstMana->Init();
  L::Init(SaveDataNoCloud::GetInst_ValChangeOF().SettingLange);
  AppSystemDataInit::Init(mediator);
  SaveDataOnCloud::mana().Save(DataSaveType::Slow);
}

Task<> StaticSceneInitMana::loadGameData() {
  Log("3.ゲームデータ関係読込開始(システム関係読込完了)");
  ItemFuncExtends::Check();
  checkTables();
  SolSkillDataMana::IsInit();
  SolSkillDataMana::Check();
  IsSystemComp = true;
  for (GameDataExt* entry : gameDataList) co_await entry->Init();
}

// Tables that are otherwise first read deep in the play: a damaged one stops the start instead.
void StaticSceneInitMana::checkTables() {
  DataMy::load();
  DougaAdKakuninWindow::GetCrystalKakuritu(1);
  TimeRankingHousyuMana().GetHousyuList(0);
  ChestGates::plainGates();
  ItemGaibuPowerUPMana_Tool::itemUpDataList();
  FloorBurst::checkStyles();
}

void StaticSceneInitMana::showTitle() {
  QORLog::SystemOther("シーン初期化完了:StaticSceneInitMana");
  IsLoadCompStart = true;
  InitEndObj->setActive(true);
  _FirstLoadImage->LoadAnimationStart();
}

}  // namespace quarvel
