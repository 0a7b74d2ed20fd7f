/*
 * Keeps a rewarded video and a banner on request, with their state behind rewarded() and banner().
 * Each UPD adds up frame time while its ad is lacking, and sends a request when a period is full.
 * The SDK's answer stores the ad or clears the way for another try. During a showing the ad's
 * events queue the caller's actions for the main thread, and its end drops the ad, so that UPD
 * begins to count again.
 */
#include "ads/admob/adapters.h"

#include <algorithm>
#include <utility>

#include "ads/admob/startup.h"
#include "engine/lasting.h"
#include "foundation/actions.h"
#include "foundation/scene/frame_callbacks.h"
#include "foundation/system/log.h"

namespace quarvel {
namespace {

using platform::AdmobSdk;

constexpr float kVideoRequestSeconds = 5;
constexpr float kBannerRequestSeconds = 3;

// The parameter is held by value in the coroutine, so the ad lives until the wait for the next
// frame is over.
template <class Ad>
Task<> holdForAFrame([[maybe_unused]] std::unique_ptr<Ad> ad) {
  co_await nextFrame();
}

// "Delete the ad if need be". It is forgotten now but destroyed later, as the caller may be one of its own events.
template <class Ad>
void 必要があれば広告削除(std::unique_ptr<Ad>& ad) {
  if (ad) spawn(holdForAFrame(std::move(ad)));
}

// True each time that `elapsed` has collected a whole period.
bool isDue(float& elapsed, float deltaTime, float period) {
  elapsed += deltaTime;
  if (elapsed < period) return false;
  // What exceeds the period is dropped: with a period of 5, a count of 4.9 plus a frame of 0.3 is
  // due, and the next count starts at 0, not at 0.2.
  elapsed = 0;
  return true;
}

struct Rewarded {
  // Frames go on under a video, and its ad must not be replaced while it plays.
  bool needsAd() const { return !isLoadingRequest && !isShowing && !RewardAdmobV2::IsLoaded(); }

  void queue(std::string_view name, std::function<void()> action) const {
    if (action) QORUpdate::AddMainThreadRunFunction({this, name}, std::move(action));
  }

  void takeAnswer(std::unique_ptr<AdmobSdk::RewardedAd> ad, const std::string& error) {
    // Cleared before the error return, so that a failed request does not keep needsAd false and
    // UPD can ask again.
    isLoadingRequest = false;
    必要があれば広告削除(rewardedAdInstance);
    if (!ad) return QORLog::SystemOther("広告読込エラー:" + error);

    // `actions` is read when the event fires, not when the ad arrives; ShowRewardedAd fills it in
    // between.
    ad->onOpened = [this] { queue("play", actions.play); };
    ad->onClosed = [this] { spawn(reportClose()); };
    ad->onFailedToShow = [this](const std::string& message) {
      QORLog::SystemOther("広告再生失敗:" + message);
      queue("error", actions.error);
      endShow();
    };
    rewardedAdInstance = std::move(ad);
  }

  // The wait lets a reward that is reported around the close reach the queue first.
  Task<> reportClose() {
    co_await frames(2);
    co_await seconds(0.1);
    co_await frames(2);
    queue("close", actions.close);
    endShow();
  }

  // "Delete the actions if need be".
  void 必要があればAct削除() { actions = {}; }

  void endShow() {
    必要があれば広告削除(rewardedAdInstance);
    必要があればAct削除();
    isShowing = false;
  }

  std::unique_ptr<AdmobSdk::RewardedAd> rewardedAdInstance;
  VideoActions actions;
  bool isLoadingRequest = false;
  bool isShowing = false;
  float updTime = 0;
};

struct Banner {
  std::unique_ptr<AdmobSdk::BannerView> bannerView;
  std::optional<float> maxH;
  float updTime = 0;
};

Rewarded& rewarded() { return lasting<Rewarded>(); }
Banner& banner() { return lasting<Banner>(); }

}  // namespace

void RewardAdmobV2::UPD(float deltaTime) {
  // isDue runs only while an ad is needed, so the count stands still during a load or a showing.
  if (rewarded().needsAd() && isDue(rewarded().updTime, deltaTime, kVideoRequestSeconds)) RequestAndLoadRewardedAd();
}

bool RewardAdmobV2::IsLoaded() {
  const auto& ad = rewarded().rewardedAdInstance;
  return ad && ad->canShow();
}

void RewardAdmobV2::RequestAndLoadRewardedAd() {
  if (!rewarded().needsAd()) return;
  rewarded().isLoadingRequest = true;
  AdmobSdk::inst->loadRewarded(AdmobInitManaV2::GetQORAdmobID()->GetReward(), AdmobInitManaV2::CreateAdRequest(),
                               std::bind_front(&Rewarded::takeAnswer, &rewarded()));
}

void RewardAdmobV2::ShowRewardedAd(VideoActions actions) {
  if (!IsLoaded()) return NullSafe(actions.error);
  NullSafe(actions.playBefore);
  // Both are set before show, so that an event raised inside that call finds the actions, and
  // needsAd is already false.
  rewarded().actions = actions;
  rewarded().isShowing = true;
  // The reward is copied into the callback, so it can still be queued after endShow has emptied
  // `actions`.
  rewarded().rewardedAdInstance->show([reward = actions.reward] { rewarded().queue("reward", reward); });
}

void BannerAdmobV2::UPD(float deltaTime) {
  if (!IsLoaded() && isDue(banner().updTime, deltaTime, kBannerRequestSeconds)) RequestBannerAd();
}

bool BannerAdmobV2::IsLoaded() { return banner().bannerView != nullptr; }

void BannerAdmobV2::RequestBannerAd() {
  auto& view = banner().bannerView;
  必要があれば広告削除(view);
  view = AdmobSdk::inst->createBanner(AdmobInitManaV2::GetQORAdmobID()->GetBanner());
  // The capture refers to the shared bannerView, not to the local name, so it stays good after
  // this function returns.
  view->onLoaded = [&view] {
    // An empty optional is less than any height, so the first banner sets the value. After that,
    // 50 then 90 gives 90, and a later 50 leaves it at 90.
    if (view) banner().maxH = std::max(banner().maxH, std::optional(view->height()));
  };
  view->onLoadFailed = [&view](const std::string& message) {
    QORLog::SystemOther("広告読込エラー:" + message);
    // Emptying the view makes IsLoaded false, which sets UPD counting towards the next request.
    必要があれば広告削除(view);
  };
  view->load(AdmobInitManaV2::CreateAdRequest());
}

std::optional<float> BannerAdmobV2::GetMaxH() { return banner().maxH; }

}  // namespace quarvel
