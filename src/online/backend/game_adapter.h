#pragma once

#include "online/backend/backend_client.h"

namespace quarvel {

// This game's side of the backend client: it starts the client, says what is written as player data and when, and runs
// the timer of the file backups.
class PlayFabGameMana : public PlayFabGameExt {
 public:
  // The occasions for writing player data. Each has its own keys.
  struct PlayerDataEventID {
    static constexpr std::string_view TitleStart = "MatchEnd";  // The ids, when the battle starts.
    static constexpr std::string_view Init = "Init";            // The device and the versions, at a login.
    static constexpr std::string_view Game = "Game";            // The progress, every ten minutes.
  };

  // Logs in as soon as start-up has come far enough. Call it once, when the scenes are built.
  static void RuntimeInst();

  void UPD(float dtime) override;
  void PlayerDataInit() override;
  void LoginCompEnd() override;
  PlayerDataPairs CreatePlayerData(const std::vector<std::string>& dataEventIDs) override;
  void SetContentTitleData(const TextMap& dict) override;
  EventBody CreateEvent(const std::string&) override { return {}; }
  Statistics CreateToukei() override { return {}; }

 private:
  static Task<> AsyncSetInst();

  float GameIntervalTiemr_ = 1000;  // Seconds of battle until the progress is next written.
};

}  // namespace quarvel
