/*
 * Starts three ad networks, asks two of them for reserve videos and gives each showing to one
 * network. Two tasks race to StartAdsInit, and the first to arrive does the work: it waits for the
 * screen, starts the networks and later runs loadReserves. RewardedShow takes a turn number, gets
 * an order from rotation and uses the first network in it that has a video. The reward and close
 * actions share one Showing, which settles whether the reward is given.
 */
#include "ads/mediation.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ads/adfurikun.h"
#include "ads/admob/adapters.h"
#include "ads/admob/startup.h"
#include "ads/mediation_sdk.h"
#include "app/screen_setup.h"
#include "battle/main_game.h"
#include "engine/frame_time.h"
#include "engine/scene/game_object.h"
#include "foundation/actions.h"
#include "foundation/scene/frame_callbacks.h"
#include "online/backend/backend_client.h"

namespace quarvel {
namespace {

using Periods = PlayFabGameMana_ContentTitleData::AD;

constexpr int kDefaultAdfurikunPeriod = 99;
constexpr double kSecondsThatEarnReward = 25;

struct Adapter {
  bool (*isLoaded)();
  void (*show)(VideoActions);
};

// By AdsManaV2::Network.
constexpr Adapter kAdapters[] = {
    {RewardAdmobV2::IsLoaded, RewardAdmobV2::ShowRewardedAd},
    {RewardADF::IsLoaded, RewardADF::Show},
    {RewardMediationAds::IsLoaded, RewardMediationAds::Show},
};

// One showing, shared by the actions that its network is given.
struct Showing {
  // Both the network's report and the time rule in reportClose may call this; the exchange lets
  // only the first run the action.
  void grant() {
    if (!std::exchange(isGetReward, true)) NullSafe(rewardAction);
  }

  AdsManaV2::Action rewardAction;
  std::function<void(bool)> closeAction;
  // Taken when RewardedShow makes the object, so the 25 s include the time until the video opens.
  double startTime = Time::realTime();
  bool isGetReward = false;
};

// Takes the pointer by value, so that the coroutine keeps the showing alive through its wait.
Task<> reportClose(std::shared_ptr<Showing> showing) {
  co_await frames(2);
  // A close after 30 s grants the reward even if the network reported none; after 10 s only a
  // reported one counts. This must come before closeAction, which is told the result.
  if (Time::realTime() - showing->startTime >= kSecondsThatEarnReward) showing->grant();
  NullSafe(showing->closeAction, showing->isGetReward);
}

// In 64 bits, where the lowest int can be divided by -1. Only 0 is a multiple of 0.
bool isMultiple(std::int64_t number, std::int64_t period) { return (period == 0 ? number : number % period) == 0; }

// True when the ad-mediation SDK is not to load.
bool GetMediationAdsFlag() {
  const Periods* periods = Periods::GetSetting();
  return !periods || periods->Reward_MediationAds == 0;
}

bool isBattleShown() { return MainGame::inst && MainGame::inst->object().activeInHierarchy(); }

}  // namespace

void AdsManaV2::start() {
  // A time of 1.5 gives 15000. The step through 64 bits matters: a float beyond the 32-bit range
  // must not be converted straight to it, whereas an integer wraps.
  showRandomCount = static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<float>(Time::time()) * 10000));
  spawn(*this, AsyncStart1());
  spawn(*this, AsyncStart2());
}

// The networks start when the backend has sent their periods, or after a few seconds without.
Task<> AdsManaV2::AsyncStart1() {
  while (!PlayFabMana::IsLoginAndTitleData()) co_await nextFrame();
  co_await seconds(0.2);
  co_await StartAdsInit();
}

Task<> AdsManaV2::AsyncStart2() {
  co_await seconds(5);
  co_await StartAdsInit();
}

Task<> AdsManaV2::StartAdsInit() {
  // The flag is tested and set in one step, so the later of the two starting tasks returns here.
  if (std::exchange(isStartAdsInit, true) || LifeApp::isQuit) co_return;
  while (!ScreenMana::IsScreenInit) co_await nextFrame();
  co_await nextFrame();
  if (LifeApp::isQuit) co_return;

  _AdmobInitManaV2->Init();
  _MediationAdsInitMana->Init();
  _ADFInitMana->Init();
  co_await seconds(10);
  if (!LifeApp::isQuit) co_await loadReserves();
}

void AdsManaV2::RewardedLoad() {
  if (inst) spawn(*inst, inst->loadReserves());
}

// The waits keep the downloads apart, and away from the start of the game.
Task<> AdsManaV2::loadReserves() {
  // A video of the ad-mediation SDK in hand ends the whole run, Adfurikun's load included.
  if (RewardMediationAds::IsLoaded()) co_return;
  co_await seconds(24);
  while (!isBattleShown() && !LifeApp::isQuit) co_await nextFrame();
  // A video in hand from any network puts the loads off. Adfurikun is then asked after 24 + 250 =
  // 274 s at the earliest, and the ad-mediation SDK 150 s later, at 424 s.
  if (IsRewardedLoaded()) co_await seconds(250);
  if (LifeApp::isQuit) co_return;

  if (!Disabled_ADF) {
    RewardADF::Load();
    co_await seconds(150);
    if (LifeApp::isQuit) co_return;
  }
  if (!Disabled_MediationAds) RewardMediationAds::Load(GetMediationAdsFlag());
}

bool AdsManaV2::IsRewardedLoaded() {
  return std::ranges::any_of(kAdapters, [](const Adapter& adapter) { return adapter.isLoaded(); });
}

bool AdsManaV2::IsCurrentBannerShow() { return BannerAdmobV2::IsCurrentBannerShow(); }

std::vector<AdsManaV2::Network> AdsManaV2::rotation(std::int32_t turn, const Periods* periods) {
  using enum Network;
  const bool hasMediationSdk = periods && periods->Reward_MediationAds >= 1;
  // With a period of 3, turns 0, 3 and 6 try this SDK first; on the turns between, it is the last
  // resort.
  if (hasMediationSdk && isMultiple(turn, periods->Reward_MediationAds)) return {MediationSdk, Admob, Adfurikun};

  std::vector order{Admob, Adfurikun};
  // With a period of 2, turn 4 tries Adfurikun before AdMob and turn 5 AdMob before Adfurikun.
  // Without periods from the backend, Adfurikun leads on one turn in 99.
  if (isMultiple(turn, periods ? periods->Reward_Admob_ADF : kDefaultAdfurikunPeriod)) std::ranges::reverse(order);
  if (hasMediationSdk) order.push_back(MediationSdk);
  return order;
}

void AdsManaV2::RewardedShow(Action playBeforeAction, Action playAction, Action rewardAction,
                             std::function<void(bool)> closeAction, Action errorAction) {
  if (!inst) return NullSafe(errorAction);
  const auto showing = std::make_shared<Showing>(Showing{std::move(rewardAction), std::move(closeAction)});
  // The turn is used up even if no network has a video. The cast can make it negative, as
  // 4294967295 becomes -1, which isMultiple copes with: an exact multiple leaves 0 whatever its
  // sign.
  const auto turn = static_cast<std::int32_t>(showCount++ + showRandomCount);

  for (const Network network : rotation(turn, Periods::GetSetting())) {
    const Adapter& adapter = kAdapters[static_cast<int>(network)];
    if (!adapter.isLoaded()) continue;
    // The return makes the moves sound: they happen for one network at most, and errorAction is
    // still whole if the loop finds none.
    return adapter.show({.playBefore = std::move(playBeforeAction),
                         .play = std::move(playAction),
                         .reward = [showing] { showing->grant(); },
                         .close = [showing] { spawn(reportClose(showing)); },
                         .error = std::move(errorAction)});
  }
  NullSafe(errorAction);
}

}  // namespace quarvel
