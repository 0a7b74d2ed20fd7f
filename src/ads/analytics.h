#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/task.h"

namespace quarvel {

// Records the launch, once the privacy gates allow it, and the game's few other events. No failure reaches a caller.
class FirebaseMana : public Component {
 public:
  // A video is about to play: for the cloud chest, or for another timed battle.
  static constexpr std::string_view Event_Reward_KumoTakarabako = "Reward_KumoTakarabako";
  static constexpr std::string_view Event_Reward_TimeRanking = "Reward_TimeRanking";

  static void SendEventTutorialBegin();
  static void SendEventTutorialComplete();
  static void SendEvent(std::string_view name);

 private:
  void start() override { spawn(*this, AsyncStart()); }
  static Task<> AsyncStart();
};

// Starts the platform's online services. The game goes on without them if that fails.
class EngineServicesMana : public Component {
 private:
  void start() override;
};

}  // namespace quarvel
