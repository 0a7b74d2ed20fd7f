/*
 * Logs in to the backend and then paces what the game sends and fetches. A login waits for the
 * saves, polls until an answer has been accepted, and then lets the game's adapter prepare its
 * data before it counts as complete. Acceptance (`isAct_`) already opens the other requests.
 * Player data, statistics and title data take turns through `requestInTurn`, each with its own
 * throttle, while events leave one after another from a queue. The adapter supplies the content,
 * so it must be set before a login is accepted.
 */
#include "online/backend/backend_client.h"

#include <algorithm>
#include <utility>

#include "engine/frame_time.h"
#include "engine/while_alive.h"
#include "foundation/actions.h"
#include "foundation/collections.h"
#include "foundation/scene/frame_callbacks.h"
#include "foundation/system/debug_switches.h"
#include "foundation/system/log.h"
#include "online/backend/file_backup.h"
#include "online/backend/requests.h"
#include "platform/device/settings.h"
#include "save/app_version.h"

namespace quarvel {
namespace {

constexpr double kLoginDelay = 0.3;
constexpr double kSettleSeconds = 0.1;
constexpr double kAttemptEndedSeconds = 3;

bool hasFlag(const TextMap& userData, std::string_view flag) {
  const auto found = userData.find(flag);
  return found != userData.end() && found->second == "1";
}

bool savesExist() { return AppSystemDataInit::GetSaveDatMediator() != nullptr; }

}  // namespace

void PlayFabMana::update() {
  // The clock moves on even while nothing is passed to the adapter, so one that is set late gets a
  // single frame's time and not the whole gap.
  const double passed = Time::realTime() - std::exchange(lastFrameRealTime_, Time::realTime());
  if (playFabGame_ && !isSendStop_) playFabGame_->UPD(static_cast<float>(passed));
}

void PlayFabMana::InitAndLogin(std::unique_ptr<PlayFabGameExt> adapter) {
  playFabGame(std::move(adapter));
  Login();
}

void PlayFabMana::Login(std::string uuid) { spawn(*this, runLogin(std::move(uuid))); }

Task<> PlayFabMana::runLogin(std::string uuid) {
  if (DebugCheckBox::inst().isDisabalePlaFab) co_return;
  co_await until(savesExist);
  if (LifeApp::IsQuit()) co_return;
  const std::string titleId = platform::settings().text("online.backend_title");
  if (titleId.empty()) {
    // Without a configured title the switch tested at the top is set, so later logins return at
    // once.
    DebugCheckBox::inst().isDisabalePlaFab = true;
    co_return;
  }
  TitleDataIDMain_ = std::make_shared<PlayFabTitleDataID>();
  TitleDataIDMain_->setumei = "MAI";
  TitleDataIDMain_->TitleId = titleId;
  co_await seconds(kLoginDelay);

  // A coroutine cannot `co_await` inside a catch handler, so the handler just notes the fault and
  // the pause before the retry follows outside it.
  bool brokeDown = false;
  try {
    co_await attemptLogin(uuid);
  } catch (const std::runtime_error& fault) {
    QORLog::SystemOther(fault.what());
    brokeDown = true;
  }
  if (brokeDown) {
    isLogin_ = false;
    co_await seconds(PlayFabMana_ActTool_Login::kRetrySeconds);
    if (LifeApp::IsQuit()) co_return;
    Login();
  }
  // Reached after a success, and after a breakdown once the retry has been started. Error answers
  // alone keep `attemptLogin` waiting, so the flag below stays false.
  co_await seconds(kAttemptEndedSeconds);
  isLoginProcessOnes_ = true;
}

Task<> PlayFabMana::attemptLogin(std::string uuid) {
  // Shared between this coroutine and the callback, so it stays valid whichever of them ends last.
  const auto accepted = std::make_shared<bool>(false);
  PlayFabMana_ActTool_Login::Login(TitleDataIDMain_,
                                   whileAlive(*this,
                                              [this, accepted](const CombinedInfo& info) {
                                                takeAccount(info);
                                                *accepted = true;
                                              }),
                                   uuid);
  while (!*accepted) co_await nextFrame();
  co_await seconds(kSettleSeconds);
  if (LifeApp::IsQuit()) co_return;
  // The order matters: on a first login `PlayerDataInit` runs while `IsLogin()` is still false,
  // and `LoginCompEnd` runs once it is true.
  playFabGame_->PlayerDataInit();
  isLogin_ = true;
  playFabGame_->LoginCompEnd();
}

void PlayFabMana::takeAccount(const CombinedInfo& info) {
  isAct_ = true;
  // Flags are only ever added: a later login without one does not clear it.
  isKinsiPlayer |= hasFlag(info.UserData, Flag_Kinsi);
  isRankingMukou |= hasFlag(info.UserData, Flag_RankingMukou);
  isNameHusei |= hasFlag(info.UserData, Flag_NameHusei);
  takeTitleData(info.TitleData);
}

void PlayFabMana::takeTitleData(const TextMap& titleData) {
  playFabGame_->SetContentTitleData(titleData);
  // Title data that came with the login counts as a fetch, so the next regular one is 1200 seconds
  // away.
  titleData_.LastTime = Time::realTime();
  isGetTitleData_ = true;
}

void PlayFabMana::GetUnixTime(std::function<void(double)> resultAction, std::function<void()> failedAction) {
  GetDataTime([resultAction](DateTime time) { NullSafe(resultAction, QORTime::ToUnixTime(time)); }, failedAction);
}

void PlayFabMana::GetDataTime(std::function<void(DateTime)> resultAction, std::function<void()> failedAction) {
  if (!inst || !inst->isAct_) return NullSafe(failedAction);
  PlayFabMana_ActTool::GetTime(inst->TitleDataIDMain_, resultAction, failedAction);
}

void PlayFabMana::StartAct_FilesSave(std::function<void()> errorAct, std::function<void()> successAct) {
  if (!inst || !inst->isAct_) return NullSafe(errorAct);
  PlayFabGameMana_ActTool_CloudFilesMana::FilesSave(inst->TitleDataIDMain_, errorAct, successAct);
}

void PlayFabMana::requestInTurn(Throttle& throttle, bool isFast, bool isInFlight, Task<> (PlayFabMana::*request)()) {
  // Comes before the test for a waiting turn, so a fast call also hurries a turn that is already
  // waiting: it goes ahead on its next frame.
  if (isFast) throttle.LastTime = Throttle::kLongAgo;
  if (throttle.IsWaiting) return;
  if (isInFlight) {
    // The request on its way stands for this one: the interval starts anew and no turn is begun.
    throttle.LastTime = Time::realTime();
  } else if (isAct_) {
    spawn(*this, runInTurn(throttle, request));
  }
}

Task<> PlayFabMana::runInTurn(Throttle& throttle, Task<> (PlayFabMana::*request)()) {
  throttle.IsWaiting = true;
  // Waits at least one frame even when the interval is over, so several calls in one frame share a
  // single request.
  do {
    co_await nextFrame();
  } while (Time::realTime() - throttle.LastTime < throttle.interval);
  // Sending does not resume once stopped, so the turn stays marked as waiting and later calls
  // return early.
  if (isSendStop_) co_return;
  co_await (this->*request)();
  // The interval runs from the end of the request: with 60 seconds, one that ends at 100 holds the
  // next back until 160, unless that one is fast.
  throttle.LastTime = Time::realTime();
  throttle.IsWaiting = false;
}

void PlayFabMana::SetPlayerData(std::string_view playerDataEventID, bool isFast) {
  if (!inst) return;
  // Queued even before a login is accepted, when no turn begins; the id then stays for a later
  // call.
  addOnce(inst->Temp_PlayerData_Stack_, playerDataEventID);
  inst->requestInTurn(inst->playerData_, isFast, PlayFabMana_ActTool::IsPlayingSetPlayerData,
                      &PlayFabMana::writePlayerData);
}

Task<> PlayFabMana::writePlayerData() {
  const PlayerDataPairs pairs = playFabGame_->CreatePlayerData(Temp_PlayerData_Stack_);
  // Cleared before the wait below, so ids added while the request is under way are kept for the
  // next one.
  Temp_PlayerData_Stack_.clear();
  co_await PlayFabMana_ActTool::SetPlayerData(TitleDataIDMain_, pairs);
  co_await seconds(kSettleSeconds);
}

void PlayFabMana::SetToukei(bool isFast) {
  requestInTurn(statistics_, isFast, PlayFabMana_ActTool::IsPlayingSetToukei, &PlayFabMana::writeStatistics);
}

Task<> PlayFabMana::writeStatistics() {
  const Statistics statistics = playFabGame_->CreateToukei();
  co_await PlayFabMana_ActTool::SetToukei(TitleDataIDMain_, statistics);
  co_await seconds(kSettleSeconds);
}

void PlayFabMana::GetContentTitleData(bool isFast) {
  requestInTurn(titleData_, isFast, PlayFabMana_ActTool::IsPlayingGetTitleData, &PlayFabMana::fetchTitleData);
}

Task<> PlayFabMana::fetchTitleData() {
  // The turn ends without waiting for the answer; when that arrives, `takeTitleData` restarts the
  // interval.
  PlayFabMana_ActTool::GetContentTitleData(TitleDataIDMain_,
                                           whileAlive(*this, [this](const TextMap& data) { takeTitleData(data); }));
  co_return;
}

void PlayFabMana::SetEvent(const std::string& eventID) {
  addOnce(Temp_Event_Stack_, eventID);
  sendNextEvent();
}

void PlayFabMana::sendNextEvent() {
  if (!isAct_ || isSendStop_ || PlayFabMana_ActTool::IsPlayingSetEvent || Temp_Event_Stack_.empty()) return;
  // Moved out before the pop, which destroys the queue's own string.
  const std::string id = std::move(Temp_Event_Stack_.front());
  Temp_Event_Stack_.pop_front();
  const auto goOn = [this](bool written) {
    // A written event pulls the next from the queue. After a failure the rest stay queued until
    // `SetEvent` is called again.
    if (written) sendNextEvent();
  };
  PlayFabMana_ActTool::SetEvent(TitleDataIDMain_, "Game_QOR_" + id, playFabGame_->CreateEvent(id),
                                whileAlive(*this, goOn));
}

void PlayFabMana::SetUserName(const std::string& userName) {
  if (isAct_) PlayFabMana_ActTool_Login::SetUserName(TitleDataIDMain_, userName);
}

}  // namespace quarvel
