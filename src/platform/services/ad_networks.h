#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the game needs of the three advertising networks. Whoever installs an `inst` owns it. No answer or event comes
// inside the call that causes it.
namespace quarvel::platform {

// Rewarded videos and a banner. Each ad is an object, which must not be destroyed inside one of its own events.
class AdmobSdk {
 public:
  struct Configuration {
    std::vector<std::string> testDeviceIds;
    bool childDirected = false;
  };

  struct Request {
    std::set<std::string> keywords;
  };

  // Good for one showing, which ends with either `onClosed` or `onFailedToShow`.
  class RewardedAd {
   public:
    virtual ~RewardedAd() = default;
    virtual bool canShow() const = 0;
    virtual void show(std::function<void()> onReward) = 0;

    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const std::string& message)> onFailedToShow;
  };

  // Lies across the top of the screen, from its loading until it is destroyed.
  class BannerView {
   public:
    virtual ~BannerView() = default;
    virtual void load(const Request& request) = 0;
    // In device pixels.
    virtual float height() const = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onLoadFailed;
  };

  // The state of each of the SDK's own adapters, by name; nothing when it could not start.
  using Status = std::optional<std::map<std::string, std::string>>;
  // Gets the ad, or null and the reason.
  using RewardedAnswer = std::function<void(std::unique_ptr<RewardedAd> ad, const std::string& error)>;

  static inline AdmobSdk* inst = nullptr;

  virtual ~AdmobSdk() = default;
  virtual void raiseEventsOnMainThread() = 0;
  virtual void configure(const Configuration& configuration) = 0;
  virtual void initialise(std::function<void(const Status&)> done) = 0;
  virtual void loadRewarded(const std::string& unitId, const Request& request, RewardedAnswer done) = 0;
  virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId) = 0;
};

// Rewarded videos, one in stock at a time. Its events may come on any thread, and its calls may throw.
class AdfurikunSdk {
 public:
  struct Events {
    std::function<void()> prepared;
    std::function<void()> prepareFailed;
    std::function<void()> started;
    std::function<void()> finished;
    std::function<void()> playFailed;
    std::function<void(bool rewarded)> closed;
  };

  static inline AdfurikunSdk* inst = nullptr;

  virtual ~AdfurikunSdk() = default;
  // From its own configuration.
  virtual std::string appId() const = 0;
  virtual void subscribe(Events events) = 0;
  virtual void initialise(const std::string& appId) = 0;
  virtual void load() = 0;
  virtual bool isPrepared() const = 0;
  virtual void play() = 0;
};

// Rewarded videos of further networks, one in stock at a time. Its events may come on any thread.
class MediationSdk {
 public:
  struct Events {
    std::function<void()> initialised;
    std::function<void()> ready;
    std::function<void()> loadFailed;
    std::function<void()> opened;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> showFailed;
  };

  static inline MediationSdk* inst = nullptr;

  virtual ~MediationSdk() = default;
  virtual void subscribe(Events events) = 0;
  // For rewarded videos only, which it then loads only when asked.
  virtual void initialise(const std::string& appKey) = 0;
  virtual void setPaused(bool paused) = 0;
  virtual void load() = 0;
  virtual bool isAvailable() const = 0;
  virtual void show() = 0;
};

}  // namespace quarvel::platform
