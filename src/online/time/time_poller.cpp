/*
 * Computes the present network time from the last accepted one and the real time passed since.
 * Polls, times from elsewhere and the saved anchor all go through accept, which alone changes that
 * pair and decides whether an anchor is kept. update moves the anchor along and counts down to the
 * next poll.
 */
#include "online/time/time_poller.h"

#include <algorithm>
#include <cmath>

#include "engine/frame_time.h"
#include "engine/while_alive.h"
#include "foundation/system/clock.h"
#include "online/time/server_time.h"
#include "save/counters.h"

namespace quarvel {
namespace {

constexpr double kStepSeconds = 0.2;
constexpr double kPollSeconds = 180;
constexpr double kRetrySeconds = 2;
constexpr double kFirstPollAfterRestart = 60;
constexpr double kLongestRestart = 300;
// The anchor is of no use when the device clock is further off than this.
constexpr double kLargestClockError = 100;
constexpr double kNoAnchor = -1;

using Slot = NamedCounter<double, DataVIro81Wrapper::GetSin50, DataVIro81Wrapper::SetSin50_NotSave>;
constexpr Slot anchorNetTime{DataVIro81Wrapper::Sin::GetLastNetTime};
constexpr Slot anchorLocalTime{DataVIro81Wrapper::Sin::GetLastLocalTime};

}  // namespace

double GetTIMEVer2::GetUnixTimeStamp() {
  return IsGetNetSuccess() ? inst->netUnixTimeStamp_ + (Time::realTime() - inst->lastGetRealTimeStamp_) : -1;
}

void GetTIMEVer2::StaticReceiveNetUnixTimeFrom外部(double netUnixTime) {
  if (inst) inst->accept(netUnixTime);
}

// Can only shorten the wait: 180 becomes 2, while 1.5 stays.
void GetTIMEVer2::NetError() { updTiemr_ = std::min(updTiemr_, kRetrySeconds); }

void GetTIMEVer2::start() {
  const double away = QORTime::GetNowTime() - anchorLocalTime();
  // With an anchor of local 1000 and network 1010, a device clock of 1120 gives 120 seconds away
  // and a network time of 1130. A clock that was set back, or more than 300 seconds, leaves the
  // start to the first poll.
  if (anchorLocalTime() > 0 && away > 0 && away <= kLongestRestart) {
    accept(anchorNetTime() + away);
    updTiemr_ = kFirstPollAfterRestart;
  }
  tempReal_ = Time::realTime();
}

void GetTIMEVer2::update() {
  const double passed = Time::realTime() - tempReal_;
  if (passed < kStepSeconds) return;
  tempReal_ = Time::realTime();
  if (anchorLocalTime() > 0) {
    anchorLocalTime(anchorLocalTime() + passed);
    anchorNetTime(anchorNetTime() + passed);
  }
  if (isPolling_) return;
  updTiemr_ -= passed;
  if (updTiemr_ <= 0) poll();
}

void GetTIMEVer2::poll() {
  // The full wait is set before asking, and a failure then cuts it to the retry time. The
  // countdown rests while the request runs.
  updTiemr_ = kPollSeconds;
  isPolling_ = true;
  const auto answered = [this](double time) {
    isPolling_ = false;
    accept(time);
  };
  const auto failed = [this] {
    isPolling_ = false;
    NetError();
  };
  GetTIMEVer3::GetUnixTime_PlayFabAndQORServer(whileAlive(*this, answered), whileAlive(*this, failed));
}

void GetTIMEVer2::accept(double time) {
  // After an accepted 5000, an answer of 4990 leaves the pair as it is and drops the anchor, but
  // is still counted. A device clock of 5080 would have kept the anchor at 5000, one of 5150 would
  // not.
  if (getNetCount_ == 0 || time > netUnixTimeStamp_) {
    netUnixTimeStamp_ = time;
    lastGetRealTimeStamp_ = Time::realTime();
    const double local = QORTime::GetNowTime();
    anchorNetTime(time);
    anchorLocalTime(std::abs(local - time) <= kLargestClockError ? local : kNoAnchor);
  } else {
    anchorLocalTime(kNoAnchor);
  }
  ++getNetCount_;
}

}  // namespace quarvel
