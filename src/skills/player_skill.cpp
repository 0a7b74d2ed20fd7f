/*
 * Runs the clock and the mode of one timed skill. UPD adds real time in small steps,
 * GetRunningTime raises the sum to what the network or device clock says, and TimeChangeModeCheck
 * turns the sum into a change of mode. Mode, running time and start stamp live in the save record
 * under the skill's id; currentMode is a copy that SetMode keeps equal. GameStart must come before
 * UPD, as it loads that copy and sets tempReal.
 */
#include "skills/player_skill.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/frame_time.h"
#include "foundation/system/clock.h"
#include "foundation/system/log.h"
#include "online/time/time_poller.h"
#include "save/counters.h"
#include "screens/hud/skill_button.h"

namespace quarvel {
namespace {

using enum PlayerSkillOne::SkillMode;
using Sin = DataVIro81Wrapper::Sin;

constexpr double kClockInterval = 0.2;
constexpr double kNoStamp = -1;

}  // namespace

PlayerSkillOne::PlayerSkillOne(int id, TopUI_SkillButtonOne& button, RunAction run, EndAction end, float runTime,
                               float recoveryTime)
    : PlayerSkillID(id),
      skillButton(button),
      skillRun(std::move(run)),
      skillEnd(std::move(end)),
      runTimeMax(runTime),
      recoveryTimeMax(recoveryTime) {}

void PlayerSkillOne::GameStart() {
  currentMode = GetMode();
  // Ends a run that expired while the game was closed, before skillRun could switch its effect on
  // again.
  TimeChangeModeCheck();
  tempReal = Time::realTime();
  if (isRunning()) skillRun();
}

void PlayerSkillOne::UPD() {
  if (isCounting()) {
    const double elapsed = Time::realTime() - tempReal;
    // Nothing is lost by returning early: tempReal stays put, and the next step adds the whole
    // gap.
    if (elapsed < kClockInterval) return;
    tempReal = Time::realTime();
    RunningTime(RunningTime() + elapsed);
    // Dates the start back as soon as there is a network time; without one the stamp stays negative.
    if (NetUnixTimeStamp() <= 0) NetUnixTimeStamp(GetTIMEVer2::GetUnixTimeStamp() - GetRunningTime());
    TimeChangeModeCheck();
  }
  skillButton.UPD(currentMode, isCounting() ? secondsLeft() : 0);
}

float PlayerSkillOne::secondsLeft() {
  const auto elapsed = static_cast<float>(GetRunningTime());
  // With 30 s of run and 600 s of recovery, 10 s elapsed leaves 20 of the run, and 40 s leaves 630
  // - 40 = 590 of the recovery.
  const float ofRun = GetRunTimeMax() - elapsed;
  return ofRun > 0 ? ofRun : std::max(GetRunTimeMax() + GetRecoveryTimeMax() - elapsed, 0.0f);
}

void PlayerSkillOne::SettingLV(int lv) {
  // A run or recovery in progress is left alone when the level rises.
  if (lv == 0) {
    OFF_END();
  } else if (currentMode == Non || currentMode == 未取得) {
    WAIT();
  }
}

void PlayerSkillOne::ON() {
  if (currentMode != 待機中) return;
  // Mode and clock are set before skillRun, so that whatever the callback refreshes already sees a
  // running skill.
  SetMode(実行中);
  RunningTime(0);
  NetUnixTimeStamp(GetTIMEVer2::GetUnixTimeStamp());
  tempReal = Time::realTime();
  skillRun();
}

void PlayerSkillOne::IfRecovery() {
  if (currentMode == 実行中) {
    SetMode(実行中回復予定);
  } else if (currentMode == 回復中) {
    WAIT();
  }
}

void PlayerSkillOne::UpdateItem(float runFactor, float recoveryFactor) {
  Item_RunTimeMax = runFactor;
  Item_RecoveryTimeMax = recoveryFactor;
}

void PlayerSkillOne::RECOVERY() {
  // The running time is not reset here, because the recovery's limit is also measured from the
  // start of the run.
  SetMode(回復中);
  skillEnd(実行中, 回復中);
}

void PlayerSkillOne::rest(SkillMode mode) {
  const SkillMode previous = currentMode;
  SetMode(mode);
  RunningTime(0);
  NetUnixTimeStamp(kNoStamp);
  skillEnd(previous, mode);
  skillButton.UPD(mode, 0);
}

// A run that ended long ago passes through its recovery in one call.
void PlayerSkillOne::TimeChangeModeCheck() {
  // A bought recovery skips 回復中. Otherwise, with 30 s and 600 s, a run found at 700 s passes both
  // limits below in turn.
  if (currentMode == 実行中回復予定 && GetRunningTime() > GetRunTimeMax()) WAIT();
  if (currentMode == 実行中 && GetRunningTime() > GetRunTimeMax()) RECOVERY();
  if (currentMode == 回復中 && GetRunningTime() > GetRunTimeMax() + GetRecoveryTimeMax()) WAIT();
}

double PlayerSkillOne::GetRunningTime() {
  const double began = NetUnixTimeStamp();
  if (began < 0) return RunningTime();
  if (const double now = GetTIMEVer2::GetUnixTimeStamp(); now >= 0) {
    catchUp(now - began, "ネット時間");
  } else if (isRunning() && RunningTime() < GetRunTimeMax()) {
    // The device clock counts only within a run and is capped one second past its end: for a 30 s
    // run a gap of 500 s gives 31, enough for the strict > that ends the run.
    catchUp(std::min(QORTime::GetNowTime() - began, GetRunTimeMax() + 1.0), "ローカル時間");
  }
  return RunningTime();
}

void PlayerSkillOne::catchUp(double seconds, std::string_view clockName) {
  // The time only moves forward, so a clock that was set back changes nothing.
  if (RunningTime() >= seconds) return;
  fmt::memory_buffer text;
  fmt::format_to(fmt::appender(text), "RunningTime  {}の差により更新:{}→{}", clockName, RunningTime(), seconds);
  Log({text.data(), text.size()});
  RunningTime(seconds);
}

void PlayerSkillOne::Log(std::string_view text) const {
  fmt::memory_buffer line;
  fmt::format_to(fmt::appender(line), "[スキル{}] {}", PlayerSkillID, text);
  QORLog::Game({line.data(), line.size()});
}

PlayerSkillOne::SkillMode PlayerSkillOne::GetMode() const {
  const double saved = DataVIro81Wrapper::GetSin50(Sin::PlayerSkill_Mode[PlayerSkillID]);
  // The range is tested before the cast, since converting a double that does not fit an int is
  // undefined. An unknown value becomes Non, which SettingLV turns into ready or not learnt.
  const bool isKnown = saved >= 0 && saved < static_cast<int>(実行中回復予定) + 1;
  return isKnown ? static_cast<SkillMode>(static_cast<int>(saved)) : Non;
}

void PlayerSkillOne::SetMode(SkillMode mode) {
  DataVIro81Wrapper::SetSin50_NotSave(Sin::PlayerSkill_Mode[PlayerSkillID], static_cast<int>(mode));
  currentMode = mode;
}

double PlayerSkillOne::RunningTime() const {
  return DataVIro81Wrapper::GetSin50(Sin::PlayerSkill_RunningTime[PlayerSkillID]);
}

void PlayerSkillOne::RunningTime(double seconds) {
  DataVIro81Wrapper::SetSin50_NotSave(Sin::PlayerSkill_RunningTime[PlayerSkillID], seconds);
}

double PlayerSkillOne::NetUnixTimeStamp() const {
  return DataVIro81Wrapper::GetSin50(Sin::PlayerSkill_NetUnixTimeStamp[PlayerSkillID]);
}

void PlayerSkillOne::NetUnixTimeStamp(double unixTime) {
  DataVIro81Wrapper::SetSin50_NotSave(Sin::PlayerSkill_NetUnixTimeStamp[PlayerSkillID], unixTime);
}

}  // namespace quarvel
