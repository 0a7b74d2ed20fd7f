#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/task.h"
#include "foundation/instance.h"
#include "online/backend/request_layer.h"

namespace quarvel {

// What the backend client asks of the game: the data to write, and what to do with the title data.
class PlayFabGameExt {
 public:
  virtual ~PlayFabGameExt() = default;

  virtual void UPD(float dtime) = 0;
  // Just before and just after a login counts as complete.
  virtual void PlayerDataInit() = 0;
  virtual void LoginCompEnd() = 0;
  virtual PlayerDataPairs CreatePlayerData(const std::vector<std::string>& dataEventIDs) = 0;
  virtual void SetContentTitleData(const TextMap& dict) = 0;
  virtual EventBody CreateEvent(const std::string& eventID) = 0;
  virtual Statistics CreateToukei() = 0;  // Toukei: statistics.
};

// The connection with the game backend. It logs the device in, trying until that succeeds, and afterwards keeps each
// kind of request to its rate. Without a login, or without an instance, the static requests fail at once.
class PlayFabMana : public Component, public Instance<PlayFabMana> {
 public:
  static PlayFabMana* GetInst() { return inst; }
  static bool IsLogin() { return inst && inst->isAct_ && inst->isLogin_; }
  static bool IsLoginAndTitleData() { return IsLogin() && inst->isGetTitleData_; }
  // A login has succeeded or broken down; never while the backend only answers with errors.
  static bool IsLoginProcessOnes() { return IsLogin() || (inst && inst->isLoginProcessOnes_); }
  static bool IsSendStop() { return inst && inst->isSendStop_; }

  // The backend's time. Neither action runs while the game quits or sending is stopped.
  static void GetUnixTime(std::function<void(double)> resultAction, std::function<void()> failedAction);
  static void GetDataTime(std::function<void(DateTime)> resultAction, std::function<void()> failedAction);
  // Queues the player data of a `PlayFabGameMana::PlayerDataEventID`. `isFast` skips the wait for the next turn.
  static void SetPlayerData(std::string_view playerDataEventID, bool isFast);
  static void StartAct_FilesSave(std::function<void()> errorAct, std::function<void()> successAct);

  void InitAndLogin(std::unique_ptr<PlayFabGameExt> adapter);
  PlayFabGameExt* playFabGame() const { return playFabGame_.get(); }
  void playFabGame(std::unique_ptr<PlayFabGameExt> adapter) { playFabGame_ = std::move(adapter); }
  // An empty `uuid` stands for the device's own.
  void Login(std::string uuid = {});
  void GetContentTitleData(bool isFast);
  void SetEvent(const std::string& eventID);
  void SetToukei(bool isFast);
  void SetUserName(const std::string& userName);
  // For the rest of the run.
  void StopForcedSend() { isSendStop_ = true; }

  // The account's flags: banned (kinsi), left out of rankings (mukou: void), an improper name (husei).
  static constexpr std::string_view Flag_Kinsi = "Kinsi";
  static constexpr std::string_view Flag_RankingMukou = "RankingMukou";
  static constexpr std::string_view Flag_NameHusei = "NameHusei";
  bool isKinsiPlayer = false;
  bool isRankingMukou = false;
  bool isNameHusei = false;

 private:
  // Keeps one kind of request an interval apart, in real seconds.
  struct Throttle {
    static constexpr double kLongAgo = -99999;

    double interval;
    double LastTime = kLongAgo;
    bool IsWaiting = false;
  };

  void awake() override { publish(this); }
  void update() override;
  void onDestroy() override { withdraw(); }

  Task<> runLogin(std::string uuid);
  Task<> attemptLogin(std::string uuid);
  void takeAccount(const CombinedInfo& info);
  void takeTitleData(const TextMap& titleData);

  // Starts `request` at the throttle's next turn, unless one is already waiting or `isInFlight`.
  void requestInTurn(Throttle& throttle, bool isFast, bool isInFlight, Task<> (PlayFabMana::*request)());
  Task<> runInTurn(Throttle& throttle, Task<> (PlayFabMana::*request)());
  Task<> writePlayerData();
  Task<> writeStatistics();
  Task<> fetchTitleData();
  void sendNextEvent();

  TitleHandle TitleDataIDMain_;
  std::unique_ptr<PlayFabGameExt> playFabGame_;
  bool isAct_ = false;  // The backend has accepted a login.
  bool isLogin_ = false;
  bool isLoginProcessOnes_ = false;
  bool isGetTitleData_ = false;
  bool isSendStop_ = false;
  double lastFrameRealTime_ = 0;

  std::vector<std::string> Temp_PlayerData_Stack_;
  std::deque<std::string> Temp_Event_Stack_;
  Throttle playerData_{60};
  Throttle statistics_{15};
  Throttle titleData_{1200};
};

}  // namespace quarvel
