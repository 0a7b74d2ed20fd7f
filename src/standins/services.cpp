#include "standins/services.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/log.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/network/curl_client.h"
#include "platform/storage/folders.h"

namespace quarvel {
namespace {

constexpr const char* kTimeoutSetting = "online.timeout_seconds";
constexpr int kLongestTimeoutSeconds = 3600;

// The numbers of the stand-ins, with the ranges in which they make sense.
struct NumberRange {
  const char* setting;
  double lowest;
  double highest;
};
constexpr NumberRange kNumberRanges[] = {
    {"standins.clock_offset", -20.0 * 365 * 86400, 20.0 * 365 * 86400},  // seconds: twenty years either way
    {"standins.ads.video_seconds", 0, 3600},
    {"standins.ads.banner_height", 0, 1280},
};

void checkSettings() {
  for (const auto& [setting, lowest, highest] : kNumberRanges) {
    const double value = platform::settings().number(setting);
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(value >= lowest && value <= highest)) {
      throw std::runtime_error(fmt::format("the setting {} must be from {} to {}", setting, lowest, highest));
    }
  }
  for (const char* setting : {"online.main_server", "online.info_server", "online.backend"}) {
    const std::string& address = platform::settings().text(setting);
    if (address.empty() || address.starts_with("http://") || address.starts_with("https://")) continue;
    throw std::runtime_error(fmt::format("the setting {} must be empty or start with http:// or https://", setting));
  }
  const std::int64_t timeout = platform::settings().integer(kTimeoutSetting);
  if (timeout < 1 || timeout > kLongestTimeoutSeconds) {
    throw std::runtime_error(
        fmt::format("the setting {} must be from 1 to {}", kTimeoutSetting, kLongestTimeoutSeconds));
  }
}

}  // namespace

// Members are built in the order of their declaration, so `consent_` must stay declared before
// `analytics_`, which takes it in its constructor.
Services::Services()
    : webServer_(platform::servicesFolder()),
      backend_(platform::servicesFolder()),
      savedGames_(platform::servicesFolder()),
      consent_(platform::servicesFolder()),
      analytics_(platform::servicesFolder(), consent_) {
  // Runs before the globals are set: if it throws, the destructor does not run, and no global is
  // left pointing at a destroyed object.
  checkSettings();
  platform::setHttpClient(this);
  platform::SavedGames::inst = &savedGames_;
}

Services::~Services() {
  platform::setHttpClient(nullptr);
  platform::SavedGames::inst = nullptr;
}

void Services::send(platform::HttpRequest request, Callback done) {
  // An action that fails must not take the frame's other answers with it: their senders would wait for ever.
  done = [action = std::move(done)](const platform::HttpResponse& response) { runGuarded([&] { action(response); }); };
  if (request.url.starts_with('/')) return localRequests_.push_back({std::move(request), std::move(done)});
  // The timeout is read once, when the client is made; later changes to the setting do not reach
  // it.
  if (!network_) {
    network_ =
        platform::makeCurlClient({.timeout = std::chrono::seconds(platform::settings().integer(kTimeoutSetting))});
  }
  network_->send(std::move(request), std::move(done));
}

void Services::poll() {
  // Taking the queue out first lets an action call `send` again; its request joins the fresh queue
  // and is answered at the next `poll`.
  for (const auto& [request, done] : std::exchange(localRequests_, {})) {
    done(LocalBackend::serves(request.url) ? backend_.handle(request) : webServer_.handle(request));
  }
  savedGames_.poll();
  adNetworks_.poll();
  consent_.poll();
  if (network_) network_->poll();
}

void Services::setNetwork(bool on) {
  // These are failure flags, hence the negation: true for `on` stores false.
  for (const char* setting : {"standins.web.fail", "standins.backend.fail", "standins.saved_games.fail"}) {
    platform::settings().set(setting, !on);
  }
  platform::device().networkReachable = on;
}

}  // namespace quarvel
