#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

struct WebReply;

// The network id (NID), which the web server issues once a machine id is known, and confirms once. The component looks
// for it 15 seconds after its creation, and switches itself off when nothing is left to do.
class GetNIDMana : public Component, public Instance<GetNIDMana> {
 public:
  // Answers with the id, or -1. Asks the server when none is stored.
  void GetNID(std::function<void(double)> func = {});
  bool IsMakedNID();
  // "-1" until `GetNID` has found a stored id in this run.
  std::string GetNIDStr() const;
  // Has the stored id confirmed after that many seconds; at once for a negative time.
  void CheckStart(float startTime);
  // Starts over, for a restored save brings its own id.
  void forget();

 private:
  static constexpr float kStartDelay = 15;

  void awake() override { publish(this); }
  void update() override;
  void onDestroy() override { withdraw(); }

  bool MakeNID();
  void receiveNID(const WebReply& reply);
  void ServerCheck();
  void answerWaiting(double id);

  float checkStartTimer_ = kStartDelay;
  float checkTimer_ = -1;
  bool isMakedNID_ = false;
  bool netLoading_ = false;
  std::vector<std::function<void(double)>> funcList_;
};

}  // namespace quarvel
