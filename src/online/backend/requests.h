#pragma once

#include "engine/task.h"
#include "online/backend/request_layer.h"

namespace quarvel {

// Whether the game may write to the backend: it is not quitting, and neither a switch nor the client forbids it.
bool mayWriteToBackend();

// The backend client's requests after the login, one of each kind at a time. Failures are only logged.
class PlayFabMana_ActTool {
 public:
  static void GetTime(const TitleHandle& title, std::function<void(DateTime)> resultAction,
                      std::function<void()> failedAction);
  // The values that this run has written.
  static TextMap& GetLocalCachePlayerData(const PlayFabTitleDataID& title);
  // Writes those pairs that differ from what this run has written.
  static Task<> SetPlayerData(TitleHandle title, PlayerDataPairs pairs);
  static void GetContentTitleData(const TitleHandle& title, std::function<void(const TextMap&)> resultAction);
  static void SetEvent(const TitleHandle& title, const std::string& eventName, const EventBody& body,
                       std::function<void(bool)> compCallback);
  static Task<> SetToukei(TitleHandle title, Statistics statistics);

  static inline bool IsPlayingSetPlayerData = false;
  static inline bool IsPlayingGetTitleData = false;
  static inline bool IsPlayingSetEvent = false;
  static inline bool IsPlayingSetToukei = false;
};

// The requests that concern the account itself: the login, and the display name.
class PlayFabMana_ActTool_Login {
 public:
  static constexpr double kRetrySeconds = 2.5;

  // Tries until the backend accepts. `siteiUUID` (sitei: given) replaces the device's own UUID unless it is empty.
  static void Login(const TitleHandle& title, std::function<void(const CombinedInfo&)> successAct,
                    const std::string& siteiUUID);
  static void SetUserName(const TitleHandle& title, const std::string& userName);
};

}  // namespace quarvel
