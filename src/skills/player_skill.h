#pragma once

#include <functional>
#include <string_view>

namespace quarvel {

class TopUI_SkillButtonOne;

// One timed player skill: ready, then running, then recovering. Its clock is real time while the game runs and catches
// up with network time; the device clock may end a run but never shortens a recovery. The state lives in the cloud
// record, so it survives a restart.
class PlayerSkillOne {
 public:
  // The values are saved.
  enum class SkillMode {
    Non,
    未取得,          // not learnt
    待機中,          // ready
    実行中,          // running
    回復中,          // recovering
    実行中回復予定,  // running, with the recovery already bought
  };

  using RunAction = std::function<void()>;
  using EndAction = std::function<void(SkillMode previous, SkillMode next)>;

  // `run` switches the effect on and `end` off; the times are in seconds.
  PlayerSkillOne(int id, TopUI_SkillButtonOne& button, RunAction run, EndAction end, float runTime, float recoveryTime);

  const int PlayerSkillID;

  // Takes up the saved state.
  void GameStart();
  void UPD();
  // Follows the skill's level: 0 switches it off, and the first level makes it ready.
  void SettingLV(int lv);
  // Starts a run if the skill is ready.
  void ON();
  // A bought recovery.
  void IfRecovery();
  void UpdateItem(float runFactor, float recoveryFactor);

  SkillMode GetSkillMode() const { return currentMode; }
  bool isRunning() const { return currentMode == SkillMode::実行中 || currentMode == SkillMode::実行中回復予定; }
  // Ready, or not learnt.
  bool IsWaitAndNoGet() const { return currentMode == SkillMode::待機中 || currentMode == SkillMode::未取得; }
  // Running or recovering.
  bool isCounting() const { return isRunning() || currentMode == SkillMode::回復中; }
  // Seconds since the run began, after catching up with the clocks. They count on through the recovery.
  double GetRunningTime();
  float GetRunTimeMax() const { return runTimeMax * Item_RunTimeMax; }
  float GetRecoveryTimeMax() const { return recoveryTimeMax * Item_RecoveryTimeMax; }

 private:
  void OFF_END() { rest(SkillMode::未取得); }
  void WAIT() { rest(SkillMode::待機中); }
  void RECOVERY();
  void rest(SkillMode mode);
  void TimeChangeModeCheck();
  float secondsLeft();
  void catchUp(double seconds, std::string_view clockName);
  void Log(std::string_view text) const;

  SkillMode GetMode() const;
  void SetMode(SkillMode mode);
  double RunningTime() const;
  void RunningTime(double seconds);
  // The network time at which the run began; negative while that is unknown.
  double NetUnixTimeStamp() const;
  void NetUnixTimeStamp(double unixTime);

  TopUI_SkillButtonOne& skillButton;
  RunAction skillRun;
  EndAction skillEnd;
  float runTimeMax;
  float recoveryTimeMax;
  float Item_RunTimeMax = 1;
  float Item_RecoveryTimeMax = 1;
  SkillMode currentMode = SkillMode::Non;
  double tempReal = 0;  // the real time up to which the running time has been counted
};

}  // namespace quarvel
