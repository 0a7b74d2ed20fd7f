#pragma once

#include "online/backend/backend_client.h"

namespace quarvel {

// This game's side of the backend client: it starts the client, says what is written as player data and when, and runs
// the timer of the file backups.
class PlayFabGameMana : public PlayFabGameExt {
 public:
  // The occasions for writing player data. Each has its own keys.
  struct PlayerDataEventID {
    static constexpr std::string_view Non = "Non";              // Nothing.
    static constexpr std::string_view TitleStart = "MatchEnd";  // The ids, when the battle starts.
    static constexpr std::string_view Init = "Init";            // The device and the versions, at a login.
    static constexpr std::string_view Game = "Game";            // The progress, every ten minutes.
  };

  // The keys of the player data.
  struct PlayerDataID {
    static constexpr std::string_view BestFloor = "BestFloor";
    static constexpr std::string_view BestFloorSum = "BestFloorSum";
    static constexpr std::string_view ItemLVSum = "ItemLVSum";
    static constexpr std::string_view ID = "ID";
    static constexpr std::string_view MID = "MID";
    static constexpr std::string_view NID = "NID";
    static constexpr std::string_view VerList = "VerList";
    static constexpr std::string_view Sys = "Sys";
    static constexpr std::string_view Sys2 = "Sys2";
    static constexpr std::string_view TDEBUG = "TDEBUG";  // Reserved.
  };

  // The game has no player events of its own.
  struct EventID {
    static constexpr std::string_view Non = "Non";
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
