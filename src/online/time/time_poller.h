#pragma once

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

// The network clock of the player skills and the run-time record. It polls every three minutes, and keeps an anchor in
// the cloud record (a network time and the device's time at that moment) from which a quick restart carries on at once.
class GetTIMEVer2 : public Component, public Instance<GetTIMEVer2> {
 public:
  static bool IsGetNetSuccess() { return inst && inst->getNetCount_ > 0; }
  // Unix seconds; -1 before the first answer.
  static double GetUnixTimeStamp();
  // Takes a network time that came from elsewhere (外部).
  static void StaticReceiveNetUnixTimeFrom外部(double netUnixTime);

  // Brings the next poll forward.
  void NetError();

 private:
  void awake() override { publish(this); }
  void start() override;
  void update() override;
  void onDestroy() override { withdraw(); }

  void poll();
  void accept(double time);

  double updTiemr_ = 1.5;  // Seconds until the next poll.
  double tempReal_ = 0;    // The real time of the last step.
  bool isPolling_ = false;
  int getNetCount_ = 0;
  double netUnixTimeStamp_ = 0;
  double lastGetRealTimeStamp_ = 0;
};

}  // namespace quarvel
