#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/task.h"

namespace quarvel {

// Gets Unix seconds.
using TimeAction = std::function<void(double)>;

// The time base of everything that must not follow the device clock. It keeps the last network time in the device
// record and advances it by real time, so between two runs it stands still until the network answers again.
class GetTIMEVer3 : public Component {
 public:
  static inline GetTIMEVer3* Inst = nullptr;

  // Makes the one instance, which asks the network until it has an answer.
  static void SetSingletonInst();

  // Never waits. On a device that has never had a network time, this started from the device clock.
  static std::optional<double> GetUnixTime();
  // Asks the backend and, if that fails, the web server.
  static void GetUnixTime_PlayFabAndQORServer(TimeAction resultAction, std::function<void()> failedAction);
  // Sets the time base, and saves it.
  static void storeNetworkTime(double unixTime);

  int InitTryTimes() const { return initTryTimes_; }

 private:
  static constexpr float kSaveInterval = 90;

  void update() override;
  void onDestroy() override { Inst = nullptr; }
  Task<> synchronise();
  bool advance();

  int initTryTimes_ = 0;
  double tempReal_ = 0;  // The real time up to which the base has been advanced.
  float saveTimer_ = kSaveInterval;
};

// "Fresh time first" (優先: priority): the time for rewards. Until one request of a run has succeeded, every call asks
// the network; later ones are answered from the time base, inside the call. Nothing is called while the game quits.
class GetTIMEVer3_NewTime優先 {
 public:
  static void GetUnixTime(TimeAction act, std::function<void()> error);
  // The same, except that a device that reports no network always asks, and so normally fails.
  static void GetUnixTimeNoCache(TimeAction act, std::function<void()> error);

 private:
  static inline bool isOnesNet = false;
};

}  // namespace quarvel
