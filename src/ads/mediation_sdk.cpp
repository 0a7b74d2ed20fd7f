/*
 * Keeps a stock of one rewarded video: a load moves it from 在庫なし to 在庫読込中, the SDK's answer
 * settles it at 在庫あり or back at 在庫なし, and a showing uses it up. The SDK's events change this state
 * at once, on the thread they arrive on, and then go to the relay, which runs the caller's actions
 * and later calls Load again. Init has to come first, since nothing loads or shows until the
 * initialised event has set isInitOk.
 */
#include "ads/mediation_sdk.h"

#include "ads/consent.h"
#include "ads/mediation.h"
#include "foundation/actions.h"
#include "foundation/scene/frame_callbacks.h"
#include "platform/device/settings.h"

namespace quarvel {
namespace {

using platform::MediationSdk;
using enum RewardMediationAds::MovieStock;

constexpr float kReloadAfterClose = 15;

}  // namespace

VideoRelay& RewardMediationAds::relay() {
  static VideoRelay one(kReloadAfterClose, [] { Load(TempIsDontLoad); });
  return one;
}

Task<> RewardMediationAds::Init() {
  if (IsDisabled()) co_return;
  co_await passPrivacyGates();
  // Subscribed before the SDK is initialised, so that an event that comes at once is not missed.
  MediationSdk::inst->subscribe(events());
  QORUpdate::AddOnAppPause(ActOnApplicationPause);
  MediationSdk::inst->initialise(platform::settings().text("ads.mediation_app_key"));
}

MediationSdk::Events RewardMediationAds::events() {
  const auto usingUpStock = [](void (VideoRelay::*report)()) {
    return [report] {
      // If the stock still stood at 在庫あり, the reload after the close would return without loading.
      useUpStock();
      (relay().*report)();
    };
  };
  MediationSdk::Events on;
  on.initialised = [] { isInitOk = true; };
  on.ready = [] { currentMovieStock = 在庫あり; };
  on.loadFailed = [] {
    currentMovieStock = 在庫なし;
    relay().loadFailed();
  };
  on.opened = usingUpStock(&VideoRelay::opened);
  on.closed = usingUpStock(&VideoRelay::closed);
  on.showFailed = usingUpStock(&VideoRelay::showFailed);
  on.rewarded = [] { relay().rewarded(); };
  return on;
}

// A load that is already running stays on record.
void RewardMediationAds::useUpStock() {
  if (currentMovieStock != 在庫読込中) currentMovieStock = 在庫なし;
}

bool RewardMediationAds::IsDisabled() { return AdsManaV2::inst && AdsManaV2::inst->Disabled_MediationAds; }

bool RewardMediationAds::IsLoaded() { return isRunning() && MediationSdk::inst->isAvailable(); }

void RewardMediationAds::Load(bool isDontLoad) {
  TempIsDontLoad = isDontLoad;
  if (!isRunning() || IsLoaded() || isDontLoad || currentMovieStock != 在庫なし) return;
  // Before the call, so that an answer from another thread is not overwritten.
  currentMovieStock = 在庫読込中;
  MediationSdk::inst->load();
}

void RewardMediationAds::Show(VideoActions actions) {
  if (!isRunning()) return;
  // The error goes to the new caller only; the relay keeps the actions of the showing before.
  if (!IsLoaded()) return NullSafe(actions.error);
  relay().actions = actions;
  NullSafe(actions.playBefore);
  MediationSdk::inst->show();
}

void RewardMediationAds::ActOnApplicationPause(bool isPaused) { MediationSdk::inst->setPaused(isPaused); }

}  // namespace quarvel
