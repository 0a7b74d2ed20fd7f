/*
 * Keeps a Unix time in the device record and answers from it or from the network. SetSingletonInst
 * starts synchronise, which fills an empty record from the device clock and then asks the network
 * until a time reaches storeNetworkTime. advance moves the record on by real time, called from
 * update and also from GetUnixTime. The class for fresh times uses that record only after a
 * request made by its own GetUnixTime has succeeded in this run.
 */
#include "online/time/server_time.h"

#include "engine/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/while_alive.h"
#include "foundation/actions.h"
#include "foundation/scene/frame_callbacks.h"
#include "foundation/system/clock.h"
#include "online/backend/backend_client.h"
#include "online/web/web_client.h"
#include "platform/device/device.h"
#include "save/files/save_registry.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

constexpr double kStepSeconds = 0.2;
constexpr double kRetrySeconds = 3;

// A reply without a usable time, such as the empty one of a refused request, counts as a failure,
// so one of the two actions is called either way.
void requestWebServerTime(TimeAction resultAction, std::function<void()> failedAction) {
  const auto read = [resultAction, failedAction](const WebReply& reply) {
    // Only a reply's first key is filed with the mark.
    const std::optional<double> time = reply.time(std::string(QORwww::kByteOrderMark) + "time");
    time ? NullSafe(resultAction, *time) : NullSafe(failedAction);
  };
  QORwww::POST(read, failedAction, QORURL::url_GetTime);
}

// Quitting is tested when the answer arrives and not when the request is made, since the game may
// begin to quit in between.
void requestUnlessQuitting(TimeAction act, std::function<void()> error) {
  GetTIMEVer3::GetUnixTime_PlayFabAndQORServer(
      [act](double time) {
        if (!LifeApp::IsQuit()) NullSafe(act, time);
      },
      [error] {
        if (!LifeApp::IsQuit()) NullSafe(error);
      });
}

}  // namespace

void GetTIMEVer3::SetSingletonInst() {
  if (Inst) return;
  Inst = &Scene::root().addChild("GetTIMEVer3").add<GetTIMEVer3>();
  spawn(*Inst, Inst->synchronise());
}

std::optional<double> GetTIMEVer3::GetUnixTime() {
  if (!SaveDataMana::IsAvailable()) return std::nullopt;
  if (Inst) Inst->advance();  // Right after a pause no frame has done so yet.
  const SaveV2Data_NoCloud& record = SaveDataNoCloud::GetInst_ValChangeOF();
  // The network time goes first. The local one is written only while the record has neither, and
  // storeNetworkTime clears it.
  return record.GetTIMEVer3LastNet ? record.GetTIMEVer3LastNet : record.GetTIMEVer3LastLoacl;
}

void GetTIMEVer3::GetUnixTime_PlayFabAndQORServer(TimeAction resultAction, std::function<void()> failedAction) {
  PlayFabMana::GetUnixTime(resultAction, [=] { requestWebServerTime(resultAction, failedAction); });
}

void GetTIMEVer3::storeNetworkTime(double unixTime) {
  // The new time is valid from now on. If the base was last advanced at real time 100.0 and the
  // answer comes at 100.15, a step at 100.35 must add 0.2 and not 0.35.
  if (Inst) Inst->tempReal_ = Time::realTime();
  SaveV2Data_NoCloud& record = SaveDataNoCloud::GetInst_ValChangeON();
  record.GetTIMEVer3LastNet = unixTime;
  record.GetTIMEVer3LastLoacl.reset();
  SaveDataNoCloud::mana().Save(DataSaveType::LUPD);
}

Task<> GetTIMEVer3::synchronise() {
  while (!SaveDataMana::IsAvailable()) co_await nextFrame();
  // On a retry the record already holds a time, so the device clock is not taken again.
  if (!GetUnixTime()) {
    SaveDataNoCloud::GetInst_ValChangeON().GetTIMEVer3LastLoacl = QORTime::GetNowTime();
    SaveDataNoCloud::mana().Save(DataSaveType::LUPD);
  }
  co_await seconds(kRetrySeconds);
  co_await until(PlayFabMana::IsLoginProcessOnes);
  ++initTryTimes_;
  // A failure starts this task afresh, so the wait above also spaces the retries. The success
  // action is static and looks at Inst itself, so it needs no guard.
  GetUnixTime_PlayFabAndQORServer(storeNetworkTime, whileAlive(*this, [this] { spawn(*this, synchronise()); }));
}

// True when it has moved a stored time on.
bool GetTIMEVer3::advance() {
  const double passed = Time::realTime() - tempReal_;
  // Short frames are not lost: tempReal_ stays put, and the step that reaches 0.2 seconds adds the
  // whole time passed.
  if (passed < kStepSeconds) return false;
  tempReal_ = Time::realTime();
  if (!SaveDataMana::IsAvailable()) return false;
  SaveV2Data_NoCloud& record = SaveDataNoCloud::GetInst_ValChangeOF();
  if (record.GetTIMEVer3LastNet) *record.GetTIMEVer3LastNet += passed;
  if (record.GetTIMEVer3LastLoacl) *record.GetTIMEVer3LastLoacl += passed;
  return record.GetTIMEVer3LastNet || record.GetTIMEVer3LastLoacl;
}

void GetTIMEVer3::update() {
  saveTimer_ -= Time::deltaTime();
  // advance stands first because it must run in every frame; behind the timer test it would be
  // skipped until a save is due.
  if (!advance() || saveTimer_ > 0) return;
  saveTimer_ = kSaveInterval;
  SaveDataNoCloud::mana().ManualValChangeON();
  SaveDataNoCloud::mana().Save(DataSaveType::Slow);
}

void GetTIMEVer3_NewTime優先::GetUnixTime(TimeAction act, std::function<void()> error) {
  // Once trusted, the base answers inside this call, so `act` may run before the caller's next
  // line.
  if (const std::optional<double> time = GetTIMEVer3::GetUnixTime(); isOnesNet && time) return NullSafe(act, *time);
  const auto answered = [act](double time) {
    // Later calls trust the time base, which until now may still hold the time of the last run.
    GetTIMEVer3::storeNetworkTime(time);
    isOnesNet = true;
    NullSafe(act, time);
  };
  requestUnlessQuitting(answered, error);
}

void GetTIMEVer3_NewTime優先::GetUnixTimeNoCache(TimeAction act, std::function<void()> error) {
  // Without a network the request bypasses the step that stores the answer, so a time got this way
  // changes neither the base nor isOnesNet.
  platform::device().networkReachable ? GetUnixTime(act, error) : requestUnlessQuitting(act, error);
}

}  // namespace quarvel
