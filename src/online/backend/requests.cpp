/*
 * Stands between the game and the raw backend calls, and decides whether a request may go out at
 * all. For player data, title data, events and statistics a static flag marks a running request; a
 * second one of that kind is dropped, not queued. Player data is also compared with a cache of
 * what this run has written, and goes out in at most two batches. The login repeats itself until
 * it is accepted and fills the title handle, which the other requests need.
 */
#include "online/backend/requests.h"

#include <algorithm>

#include "engine/lasting.h"
#include "foundation/actions.h"
#include "foundation/scene/frame_callbacks.h"
#include "foundation/system/debug_switches.h"
#include "foundation/text/text_tools.h"
#include "online/backend/backend_client.h"
#include "online/ids/player_id.h"

namespace quarvel {
namespace {

// The backend takes this many pairs at once, and wants this long between two such writes.
constexpr std::ptrdiff_t kPairsPerWrite = 9;
constexpr double kSecondWriteDelay = 25;
constexpr double kSettleSeconds = 0.1;
constexpr int kLongestName = 24;

// Kept apart from mayWriteToBackend, so that GetTime still works while uploads are switched off.
bool isSendingOver() { return LifeApp::IsQuit() || PlayFabMana::IsSendStop(); }

// Moves up to nine pairs from the front: of 12 pairs, 9 are returned and 3 stay in `pairs`. With
// fewer than nine the minimum keeps `end` within the vector.
PlayerDataPairs takeBatch(PlayerDataPairs& pairs) {
  const auto end = pairs.begin() + std::min(kPairsPerWrite, std::ssize(pairs));
  PlayerDataPairs batch(pairs.begin(), end);
  pairs.erase(pairs.begin(), end);
  return batch;
}

// `pairs` is a reference held across frames, so the calling coroutine must keep the vector alive
// until this task ends. The batch is removed from it whether or not the write succeeds.
Task<> writeBatch(TitleHandle title, PlayerDataPairs& pairs) {
  const PlayerDataPairs batch = takeBatch(pairs);
  // Shared with both callbacks, so it stays valid however long the answer takes.
  const auto answered = std::make_shared<bool>(false);
  // The cache is filled only on success. A failed pair still differs from it and is sent again
  // when SetPlayerData next receives it.
  const auto written = [=] {
    for (const auto& [key, value] : batch) PlayFabMana_ActTool::GetLocalCachePlayerData(*title)[key] = value;
    *answered = true;
  };
  // A failure must set the flag too, or the loop below would wait forever.
  PlayFabQorAPI::UpdateUserData(title, batch, written, [answered](const PlayFabError&) { *answered = true; });
  while (!*answered) co_await nextFrame();
}

Task<> retryLogin(std::function<void()> login) {
  co_await seconds(PlayFabMana_ActTool_Login::kRetrySeconds);
  // Tested after the wait, as the game may have begun to quit in the meantime.
  if (!LifeApp::IsQuit()) login();
}

// Keeps the backend's id at the first login. False when the save belongs to another account than its UUID does.
bool matchesKeptId(const PlayFabTitleDataID& title, const std::string& backendId) {
  const bool isMain = title.dataType == PlayFabTitleDataID::DataType::Main;
  PlayerIDMana ids;
  const std::string kept = ids.GetPlayFabUID(isMain);
  if (kept.empty()) ids.SetPlayFabUID(backendId, isMain);
  // Only the main title can fail here. With "A" kept and "B" received, Main gives false and Sub
  // gives true; with nothing kept, "B" has just been stored and the result is true.
  return kept.empty() || kept == backendId || !isMain;
}

}  // namespace

bool mayWriteToBackend() { return !isSendingOver() && !DebugCheckBox::inst().isDisabalePlaFabUpload; }

TextMap& PlayFabMana_ActTool::GetLocalCachePlayerData(const PlayFabTitleDataID& title) {
  struct Caches {
    TextMap main;
    TextMap sub;
  };
  // Chosen by data type, not by title id, so two handles of the same type share one cache.
  return title.dataType == PlayFabTitleDataID::DataType::Main ? lasting<Caches>().main : lasting<Caches>().sub;
}

void PlayFabMana_ActTool::GetTime(const TitleHandle& title, std::function<void(DateTime)> resultAction,
                                  std::function<void()> failedAction) {
  // Neither action is called in this case, nor when the game quits before the answer, so a caller
  // must not wait for one of them.
  if (isSendingOver()) return;
  PlayFabQorAPI::GetTime(
      title,
      [resultAction](DateTime time) {
        if (!LifeApp::IsQuit()) NullSafe(resultAction, time);
      },
      [failedAction](const PlayFabError&) {
        if (!LifeApp::IsQuit()) NullSafe(failedAction);
      });
}

// Both parameters are taken by value because the coroutine uses them long after the caller has
// moved on.
Task<> PlayFabMana_ActTool::SetPlayerData(TitleHandle title, PlayerDataPairs pairs) {
  if (!mayWriteToBackend() || title->is無効 || IsPlayingSetPlayerData) co_return;
  // With Sys = "a" in the cache, the pairs Sys = "a" and Sys2 = "b" shrink to Sys2 alone.
  // Filtering comes before batching, so unchanged values take up no room in a write.
  std::erase_if(pairs, [&cache = GetLocalCachePlayerData(*title)](const auto& pair) {
    const auto written = cache.find(pair.first);
    return written != cache.end() && written->second == pair.second;
  });
  if (pairs.empty()) co_return;

  // Set only once there is something to send, since the returns above do not reset it.
  IsPlayingSetPlayerData = true;
  co_await writeBatch(title, pairs);
  // Of 20 changed pairs, 9 go out now and 9 after 25 seconds. The other 2 never enter the cache,
  // so a later call with the same values sends them.
  if (!pairs.empty()) {
    co_await seconds(kSecondWriteDelay);
    if (isSendingOver()) co_return;
    co_await writeBatch(title, pairs);  // Whatever is left after two writes is dropped.
  }
  co_await seconds(kSettleSeconds);
  IsPlayingSetPlayerData = false;
}

void PlayFabMana_ActTool::GetContentTitleData(const TitleHandle& title,
                                              std::function<void(const TextMap&)> resultAction) {
  if (LifeApp::IsQuit() || IsPlayingGetTitleData) return;
  IsPlayingGetTitleData = true;
  // The flag is cleared before the action runs, so the action itself can start the next request.
  // SetEvent keeps the same order.
  const auto received = [resultAction](const TextMap& data) {
    IsPlayingGetTitleData = false;
    NullSafe(resultAction, data);
  };
  PlayFabQorAPI::GetTitleData(title, received, [](const PlayFabError&) { IsPlayingGetTitleData = false; });
}

void PlayFabMana_ActTool::SetEvent(const TitleHandle& title, const std::string& eventName, const EventBody& body,
                                   std::function<void(bool)> compCallback) {
  // A refused event does not call `compCallback`, not even with false.
  if (!mayWriteToBackend() || IsPlayingSetEvent) return;
  IsPlayingSetEvent = true;
  const auto finish = [compCallback](bool written) {
    IsPlayingSetEvent = false;
    NullSafe(compCallback, written);
  };
  // A bound function ignores surplus arguments, which lets the second one stand in for an action
  // that receives the error.
  PlayFabQorAPI::WritePlayerEvent(title, eventName, body, std::bind(finish, true), std::bind(finish, false));
}

Task<> PlayFabMana_ActTool::SetToukei(TitleHandle title, Statistics statistics) {
  if (!mayWriteToBackend() || title->is無効 || IsPlayingSetToukei) co_return;
  IsPlayingSetToukei = true;
  // Takes any arguments, so that it fits both the success and the failure action. The loop below
  // waits for the flag that it clears.
  const auto finish = [](const auto&...) { IsPlayingSetToukei = false; };
  PlayFabQorAPI::UpdatePlayerStatistics(title, statistics, finish, finish);
  while (IsPlayingSetToukei) co_await nextFrame();
}

void PlayFabMana_ActTool_Login::Login(const TitleHandle& title, std::function<void(const CombinedInfo&)> successAct,
                                      const std::string& siteiUUID) {
  // Tested again at every attempt, so setting either switch also ends the retries.
  if (DebugCheckBox::inst().isDisabalePlaFab || PlayFabMana::IsSendStop()) return;
  const auto again = [=] { Login(title, successAct, siteiUUID); };
  const auto accepted = [=](const LoginResult& result) {
    // A given UUID skips the check, and the kept id is then neither compared nor stored.
    if (siteiUUID.empty() && !matchesKeptId(*title, result.PlayFabId)) {
      PlayerIDMana().DeleteUID();  // The next attempt makes a new UUID, and with it a new account.
      return again();
    }
    // The ids must be in the handle before `successAct`, which may go on to make requests that
    // need them.
    title->SetSuccessLoginResult(result);
    successAct(result.InfoResultPayload);
  };
  // GetUID is asked anew at each attempt, which is how a retry after DeleteUID gets the new UUID.
  PlayFabQorAPI::LoginWithCustomID(title, siteiUUID.empty() ? PlayerIDMana().GetUID() : siteiUUID, accepted,
                                   [again](const PlayFabError&) { spawn(retryLogin(again)); });
}

void PlayFabMana_ActTool_Login::SetUserName(const TitleHandle& title, const std::string& userName) {
  if (!mayWriteToBackend() || title->is無効) return;
  // Both actions are left empty, which `send` allows; a failure is then only logged.
  PlayFabQorAPI::UpdateUserTitleDisplayName(title, QORStr::MaxSubstring(userName, kLongestName), {}, {});
}

}  // namespace quarvel
