#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/ad_networks.h"

namespace quarvel {

// Stands in for the three advertising networks, for as long as this object lives. All three show the one local video.
// Loads fail while the device is offline, and the settings under [standins.ads] bring about other faults.
class LocalAdNetworks {
 public:
  using Event = std::function<void()>;

  LocalAdNetworks();
  ~LocalAdNetworks();

  // Raises the events that have come up since the last call.
  void poll();

  // Raises each event that a real network might raise on any thread. A test can move those to another.
  std::function<void(const Event&)> raiseAnywhere = [](const Event& event) { event(); };

 private:
  std::vector<Event> events_;
  std::unique_ptr<platform::AdmobSdk> admob_;
  std::unique_ptr<platform::AdfurikunSdk> adfurikun_;
  std::unique_ptr<platform::MediationSdk> mediation_;
};

}  // namespace quarvel
