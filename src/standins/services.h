#pragma once

#include <memory>
#include <vector>

#include "platform/network/http.h"
#include "standins/ads/networks.h"
#include "standins/ads/privacy.h"
#include "standins/backend.h"
#include "standins/saved_games.h"
#include "standins/web_server.h"

namespace quarvel {

// The game's connection to the outside, for as long as this object lives. A request to an address from the settings
// goes out through libcurl; where the settings name none, the request is a bare path and a local stand-in answers it in
// process. Make it once the home is open, and call `poll` once a frame.
class Services : public platform::HttpClient {
 public:
  // Throws std::runtime_error when a server's address in the settings is not an http or https one.
  Services();
  ~Services() override;

  void send(platform::HttpRequest request, Callback done) override;
  // Delivers the answers that have come in.
  void poll() override;

  // Makes all the local services answer or fail, and the device report the same.
  static void setNetwork(bool on);

  LocalAdNetworks& adNetworks() { return adNetworks_; }

 private:
  struct LocalRequest {
    platform::HttpRequest request;
    Callback done;
  };

  LocalWebServer webServer_;
  LocalBackend backend_;
  LocalSavedGames savedGames_;
  LocalAdNetworks adNetworks_;
  LocalConsent consent_;
  LocalAnalytics analytics_;
  std::vector<LocalRequest> localRequests_;
  std::unique_ptr<platform::HttpClient> network_;  // Made for the first request that needs it.
};

}  // namespace quarvel
