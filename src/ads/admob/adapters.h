#pragma once

#include <optional>

#include "ads/video_actions.h"

namespace quarvel {

// AdMob's rewarded video. It asks for a new one whenever it has been without for a few seconds.
class RewardAdmobV2 {
 public:
  static void UPD(float deltaTime);
  static bool IsLoaded();
  static void RequestAndLoadRewardedAd();
  static void ShowRewardedAd(VideoActions actions);
};

// AdMob's banner, which is asked for until one loads and then stays for good.
class BannerAdmobV2 {
 public:
  static void UPD(float deltaTime);
  // There is a banner, or one is on its way.
  static bool IsLoaded();
  static bool IsCurrentBannerShow() { return IsLoaded(); }
  static void RequestBannerAd();
  // The tallest banner so far, in device pixels.
  static std::optional<float> GetMaxH();
};

}  // namespace quarvel
