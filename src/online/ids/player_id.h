#pragma once

#include "foundation/system/clock.h"
#include "save/player_id_provider.h"

namespace quarvel {

// The ids that the device makes for itself, the player id and the UUID of the backend login, and the backend's id for
// that login. They are read from the cloud record every time, so a restore takes effect at once.
class PlayerIDMana : public PlayerIDManaExt {
 public:
  // A whole number, made from the clock and a random draw on first use.
  static double GetID();
  // Whole seconds since 2012; since 1970 for a clock that is set earlier.
  static double IDtoUnixTime(DateTime t);
  // What the options window shows; empty while no machine id is known.
  static std::string GetOutID();
  // From 1 to 99.
  static int GetSaveCheckID();

  void DeleteUID() override;
  std::string GetUID() override;
  std::string GetPlayFabUID(bool isMain) override;
  void SetPlayFabUID(const std::string& id, bool isMain) override;
};

}  // namespace quarvel
