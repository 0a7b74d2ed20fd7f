#pragma once

#include <gmock/gmock.h>

#include <map>

#include "online/backend/backend_client.h"
#include "online/ids/machine_id.h"
#include "support/game_fixture.h"

namespace quarvel {

// The whole game, with a tap on the wire between it and the local services.
class OnlineTest : public GameTest, private platform::HttpClient {
 protected:
  using Request = platform::HttpRequest;

  OnlineTest() { platform::setHttpClient(this); }

  // Up to a title that takes taps, with the login done and the machine id known.
  void goOnline() {
    driver.waitUntil([] { return PlayFabMana::IsLogin() && GetMIDMana::IsGet(); }, "the services");
    driver.wait(4);
  }

  // The requests so far whose address contains `page`.
  std::vector<Request> sent(std::string_view page) const {
    std::vector<Request> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [page](const Request& request) { return isFor(request, page); });
    return found;
  }

  std::vector<Request> requests;
  // A request whose address contains one of these keys gets that response, and does not reach the service.
  std::map<std::string, platform::HttpResponse> forged;

 private:
  static bool isFor(const Request& request, std::string_view page) {
    return request.url.find(page) != std::string::npos;
  }

  void send(Request request, Callback done) override {
    requests.push_back(request);
    for (const auto& entry : forged) {
      if (!isFor(request, entry.first)) continue;
      return driver.services().send({.url = "/nowhere"},
                                    [done, response = entry.second](const auto&) { done(response); });
    }
    driver.services().send(std::move(request), std::move(done));
  }
  void poll() override {}
};

}  // namespace quarvel
