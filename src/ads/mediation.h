#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/task.h"
#include "foundation/instance.h"
#include "online/backend/title_data.h"

namespace quarvel {

class ADFInitMana;
class AdmobInitManaV2;
class MediationAdsInitMana;

// The one way to a rewarded video. It starts the three networks and lets them take turns. A caller asks
// IsRewardedLoaded, makes its offer, makes sure that the device is online, and then calls RewardedShow.
class AdsManaV2 : public Component, public Instance<AdsManaV2> {
 public:
  enum class Network { Admob, Adfurikun, MediationSdk };
  using Action = std::function<void()>;

  bool Disabled_ADF = false;           // Adfurikun is never asked to load
  bool Disabled_MediationAds = false;  // the ad-mediation SDK is not even started
  AdmobInitManaV2* _AdmobInitManaV2 = nullptr;
  ADFInitMana* _ADFInitMana = nullptr;
  MediationAdsInitMana* _MediationAdsInitMana = nullptr;

  static bool IsRewardedLoaded();
  static bool IsCurrentBannerShow();
  // Asks Adfurikun and the ad-mediation SDK for a video each, minutes apart. AdMob loads by itself.
  static void RewardedLoad();
  // The showing ends with either `closeAction`, which is told whether `rewardAction` has run, or `errorAction`.
  // The reward comes at most once, and a video that has lasted 25 s earns it whatever the network says.
  static void RewardedShow(Action playBeforeAction, Action playAction, Action rewardAction,
                           std::function<void(bool isGetReward)> closeAction, Action errorAction);

  // The order in which the networks are tried on that turn. `periods` may be null.
  static std::vector<Network> rotation(std::int32_t turn, const PlayFabGameMana_ContentTitleData::AD* periods);

 private:
  void awake() override { publish(this); }
  void start() override;
  void onDestroy() override { withdraw(); }

  Task<> AsyncStart1();
  Task<> AsyncStart2();
  Task<> StartAdsInit();
  Task<> loadReserves();

  // Unsigned, so that their sum wraps.
  static inline std::uint32_t showCount = 0;
  static inline std::uint32_t showRandomCount = 0;  // where the rotation starts
  bool isStartAdsInit = false;
};

}  // namespace quarvel
