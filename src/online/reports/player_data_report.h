#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace quarvel {

// Reports the player's progress to the web server: in full five minutes into a run, briefly ten minutes after crystals
// were spent, and with the items a while after a game reset. The timers run only while a machine id is known, and a
// report that fails is dropped.
class ServerPlayer181 : public Component {
 public:
  // Crystals were used (使用).
  static void Crystal使用() { interval_PlayerData = interval_PlayerData.value_or(0); }
  static void SendPlayerDataAndPlayerItem_OnTimer() { interval_PlayerData_PlayerItem = 0; }

 private:
  void update() override;
  static void Send_PlayerDataAndPlayer();
  static void Send_PlayerData();
  static void Send_PlayerDataAndPlayerItem();

  // The seconds that the full, the short and the item report have waited; nothing while stopped.
  static inline std::optional<float> interval_PlayerData_Player = 0;
  static inline std::optional<float> interval_PlayerData;
  static inline std::optional<float> interval_PlayerData_PlayerItem;
};

}  // namespace quarvel
