/*
 * Starts the backend client once start-up has come far enough, and decides which player data
 * belongs to which occasion. RuntimeInst spawns a task that waits for the other systems and then
 * hands a new PlayFabGameMana over to the client's login. After that the overrides do the work:
 * LoginCompEnd sets the timers, UPD runs them down during battle, and CreatePlayerData turns event
 * ids into key and value pairs. Title data is passed on to the two settings types, which pick out
 * their own keys.
 */
#include "online/backend/game_adapter.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/startup/sequence.h"
#include "app/system_data.h"
#include "battle/main_game.h"
#include "engine/frame_time.h"
#include "foundation/system/log.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "online/backend/file_backup.h"
#include "online/backend/requests.h"
#include "online/backend/title_data.h"
#include "online/ids/machine_id.h"
#include "online/ids/network_id.h"
#include "online/ids/player_id.h"
#include "online/web/reply.h"
#include "platform/device/device.h"
#include "save/counters.h"
#include "save/legacy/conversion.h"
#include "save/legacy/legacy_records.h"
#include "save/mediator.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

using Key = PlayFabGameMana::PlayerDataID;

constexpr int kStartFrames = 6;
constexpr double kStartDelay = 0.3;
// In seconds. LoginCompEnd sets the timer to 100, and UPD sets it to 600 after each write, so
// progress is due at about 100, 700 and 1300 seconds of battle.
constexpr float kFirstProgressWrite = 100;
constexpr float kProgressInterval = 600;
constexpr int kLongestValue = 10'000;
// In the device record's list of one-time actions.
constexpr int kFirstLoginAction = 1;

bool isReadyForLogin() {
  return PlayFabMana::inst && DataVIro81::exists() && SaveDataVIroMana::dataLoad_dataRefactoringOK &&
         StaticSceneInitMana::IsSystemComp;
}

void addIds(PlayerDataPairs& pairs) {
  // Without a MID the key is left out altogether, not sent as an empty text.
  if (GetMIDMana::IsGet()) pairs.emplace_back(Key::MID, GetMIDMana::GetMIDStr());
  pairs.emplace_back(Key::NID, GetNIDMana::inst->GetNIDStr());
  pairs.emplace_back(Key::ID, wholeNumberText(PlayerIDMana::GetID()));
}

void addDevice(PlayerDataPairs& pairs) {
  pairs.emplace_back(Key::Sys, fmt::format("[{},LanDevice:{},LanSelect:{}]", SystemData::GetOSInfo(),
                                           platform::languageName(platform::device().language), L::GetContryStr()));
  pairs.emplace_back(Key::Sys2, SystemData::GetDeviceName());
  pairs.emplace_back(
      Key::VerList,
      QORStr::MaxSubstring(QORLogStr::GetStr(*SaveDataOnCloud::GetInst_ValChangeOF().VerList), kLongestValue));
}

void addProgress(PlayerDataPairs& pairs) {
  pairs.emplace_back(Key::BestFloor, std::to_string(DataVIro81Wrapper::bestFloor_bfo0()));
  pairs.emplace_back(Key::BestFloorSum, std::to_string(DataVIro81Wrapper::bestFloorSum_gei6()));
  pairs.emplace_back(Key::ItemLVSum, std::to_string(SaveDatMediator::GetSumItemLv()));
}

}  // namespace

void PlayFabGameMana::RuntimeInst() { spawn(AsyncSetInst()); }

Task<> PlayFabGameMana::AsyncSetInst() {
  co_await frames(kStartFrames);
  co_await seconds(kStartDelay);
  co_await until(isReadyForLogin);
  co_await nextFrame();
  PlayFabMana::inst->InitAndLogin(std::make_unique<PlayFabGameMana>());
}

void PlayFabGameMana::UPD(float dtime) {
  // Outside a battle both timers stand still, the one for backups included.
  if (!MainGame::inst || !MainGame::inst->gameStartOn) return;
  PlayFabGameMana_BackupTimingMana::UPD(dtime);
  // This timer runs on Time::deltaTime(); `dtime` goes only to the backup timer.
  GameIntervalTiemr_ -= Time::deltaTime();
  if (GameIntervalTiemr_ > 0) return;
  GameIntervalTiemr_ = kProgressInterval;
  PlayFabMana::SetPlayerData(PlayerDataEventID::Game, false);
}

void PlayFabGameMana::PlayerDataInit() { PlayFabMana::SetPlayerData(PlayerDataEventID::Init, false); }

void PlayFabGameMana::LoginCompEnd() {
  // Returning here leaves the first-login action unmarked, so a later login can still carry it
  // out.
  if (!mayWriteToBackend()) return;
  // The list is in the device record, so the device data goes out once per record, not at every
  // login. The mark is saved before the write is requested.
  if (std::ranges::count(*SaveDataNoCloud::GetInst_ValChangeOF().EventFirstActID, kFirstLoginAction) == 0) {
    SaveDataNoCloud::GetInst_ValChangeON().EventFirstActID->push_back(kFirstLoginAction);
    SaveDataNoCloud::mana().Save(DataSaveType::LUPD);
    PlayerDataInit();
  }
  PlayFabGameMana_BackupTimingMana::ReInit();
  GameIntervalTiemr_ = kFirstProgressWrite;
}

PlayerDataPairs PlayFabGameMana::CreatePlayerData(const std::vector<std::string>& dataEventIDs) {
  PlayerDataPairs pairs;
  // The tests are independent, and an unknown id adds nothing: {"Init", "Game"} gives three device
  // pairs followed by three progress pairs. The ids are compared by their text, which for
  // TitleStart is "MatchEnd".
  for (const std::string& id : dataEventIDs) {
    if (id == PlayerDataEventID::TitleStart) addIds(pairs);
    if (id == PlayerDataEventID::Init) addDevice(pairs);
    if (id == PlayerDataEventID::Game) addProgress(pairs);
  }
  return pairs;
}

void PlayFabGameMana::SetContentTitleData(const TextMap& dict) {
  PlayFabGameMana_ContentTitleData::AD::SetSaveInst(dict);
  PlayFabGameMana_ContentTitleData::VerUP::SetSaveInst(dict);
}

}  // namespace quarvel
