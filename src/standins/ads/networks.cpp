/*
 * Plays the part of three ad networks with a local video and a local banner. LocalAdNetworks makes
 * one object for each platform interface and publishes it in that interface's `inst`. Their events
 * are not raised directly: each goes through a Post into the queue `events_` and comes out at the
 * next poll(). Settings can make loading or showing fail.
 */
#include "standins/ads/networks.h"

#include <utility>

#include "engine/while_alive.h"
#include "foundation/actions.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "standins/ads/screens.h"

namespace quarvel {
namespace {

using Event = LocalAdNetworks::Event;
// Has an event raised at the next poll.
using Post = std::function<void(Event)>;

constexpr const char* kNoFill = "no ad to show";

bool hasFill() { return platform::device().networkReachable && !platform::settings().flag("standins.ads.no_fill"); }

struct PlayEvents {
  Event opened;
  Event finished;
  std::function<void(bool finished)> closed;
  Event failed;
};

void playVideo(const Post& post, bool inStock, const PlayEvents& on) {
  if (!inStock || platform::settings().flag("standins.ads.fail_to_show")) return post(on.failed);
  post(on.opened);
  // [=] copies the Post and the events that the references stand for. The callbacks need their own
  // copies, since the caller's PlayEvents does not outlast the call.
  showLocalVideo(
      static_cast<float>(platform::settings().number("standins.ads.video_seconds")), [=] { post(on.finished); },
      [=](bool finished) { post([=] { on.closed(finished); }); });
}

class LocalRewardedAd : public platform::AdmobSdk::RewardedAd, public Trackable {
 public:
  explicit LocalRewardedAd(Post post) : post_(std::move(post)) {}

  bool canShow() const override { return unused_; }

  void show(Event onReward) override {
    // std::exchange hands over the old value and marks the ad as used in one step, so a second
    // show() ends in onFailedToShow. The reward is not wrapped in whileAlive like the other
    // events, so it does not depend on the ad still existing.
    playVideo(post_, std::exchange(unused_, false),
              {.opened = whileAlive(*this, [this] { NullSafe(onOpened); }),
               .finished = std::move(onReward),
               .closed = whileAlive(*this, [this](bool) { NullSafe(onClosed); }),
               .failed = whileAlive(*this, [this] { NullSafe(onFailedToShow, "the video cannot be played"); })});
  }

 private:
  Post post_;
  bool unused_ = true;
};

class LocalBanner : public platform::AdmobSdk::BannerView, public Trackable {
 public:
  explicit LocalBanner(Post post) : post_(std::move(post)) {}

  ~LocalBanner() override {
    if (strip_) strip_->destroy();
  }

  void load(const platform::AdmobSdk::Request&) override {
    // The fill is judged when the event is raised, not when load() is called. A repeated load
    // keeps the strip that is already there.
    post_(whileAlive(*this, [this] {
      if (!hasFill()) return NullSafe(onLoadFailed, kNoFill);
      if (!strip_) strip_ = &showLocalBanner(height());
      NullSafe(onLoaded);
    }));
  }

  float height() const override {
    return static_cast<float>(platform::settings().number("standins.ads.banner_height"));
  }

 private:
  Post post_;
  Ref<GameObject> strip_;
};

// It raises all its events on the main thread, asked or not.
class LocalAdmob : public platform::AdmobSdk {
 public:
  explicit LocalAdmob(Post post) : post_(std::move(post)) {}

  void raiseEventsOnMainThread() override {}
  void configure(const Configuration&) override {}

  void initialise(std::function<void(const Status&)> done) override {
    post_([done] { done(Status::value_type{{"local", "ready"}}); });
  }

  void loadRewarded(const std::string&, const Request&, RewardedAnswer done) override {
    // `done` is called once, at a later poll: with an ad, or with null and a reason.
    post_([this, done] {
      if (!hasFill()) return done(nullptr, kNoFill);
      done(std::make_unique<LocalRewardedAd>(post_), "");
    });
  }

  std::unique_ptr<BannerView> createBanner(const std::string&) override { return std::make_unique<LocalBanner>(post_); }

 private:
  Post post_;
};

class LocalAdfurikun : public platform::AdfurikunSdk {
 public:
  explicit LocalAdfurikun(Post post) : post_(std::move(post)) {}

  std::string appId() const override { return platform::settings().text("ads.adfurikun_app_id"); }
  void subscribe(Events events) override { on_ = std::move(events); }
  void initialise(const std::string&) override { running_ = true; }
  bool isPrepared() const override { return inStock_; }

  void load() override {
    // The stock changes at once, while the event waits for the poll; before initialise() there is
    // never any. The event is copied out of `on_` here, so subscribe() has to come first.
    inStock_ = running_ && hasFill();
    post_(inStock_ ? on_.prepared : on_.prepareFailed);
  }

  void play() override {
    playVideo(post_, std::exchange(inStock_, false), {on_.started, on_.finished, on_.closed, on_.playFailed});
  }

 private:
  Post post_;
  Events on_;
  bool running_ = false;
  bool inStock_ = false;
};

class LocalMediation : public platform::MediationSdk {
 public:
  explicit LocalMediation(Post post) : post_(std::move(post)) {}

  void subscribe(Events events) override { on_ = std::move(events); }
  void setPaused(bool) override {}
  bool isAvailable() const override { return inStock_; }

  void initialise(const std::string& appKey) override {
    if (!appKey.empty()) post_(on_.initialised);
  }

  void load() override {
    inStock_ = hasFill();
    post_(inStock_ ? on_.ready : on_.loadFailed);
  }

  void show() override {
    // `closed` takes no argument in this interface, so the lambda drops whether the video was
    // finished.
    playVideo(post_, std::exchange(inStock_, false),
              {on_.opened, on_.rewarded, [this](bool) { on_.closed(); }, on_.showFailed});
  }

 private:
  Post post_;
  Events on_;
  bool inStock_ = false;
};

}  // namespace

LocalAdNetworks::LocalAdNetworks() {
  const Post onMainThread = [this](Event event) { events_.push_back(std::move(event)); };
  // These events are passed to raiseAnywhere when polled, while the ones above run directly in
  // poll().
  const Post anywhere = [this](Event event) { events_.push_back([this, event] { raiseAnywhere(event); }); };
  admob_ = std::make_unique<LocalAdmob>(onMainThread);
  adfurikun_ = std::make_unique<LocalAdfurikun>(anywhere);
  mediation_ = std::make_unique<LocalMediation>(anywhere);
  platform::AdmobSdk::inst = admob_.get();
  platform::AdfurikunSdk::inst = adfurikun_.get();
  platform::MediationSdk::inst = mediation_.get();
}

LocalAdNetworks::~LocalAdNetworks() {
  // The `inst` pointers do not own their objects. The members are destroyed only after this body,
  // so the pointers are cleared while the objects still exist.
  platform::AdmobSdk::inst = nullptr;
  platform::AdfurikunSdk::inst = nullptr;
  platform::MediationSdk::inst = nullptr;
}

void LocalAdNetworks::poll() {
  // Takes the whole queue out first. An event may post another, which then lands in the emptied
  // `events_` and waits for the next poll instead of growing the list being walked.
  for (const Event& event : std::exchange(events_, {})) event();
}

}  // namespace quarvel
