#pragma once

#include <atomic>

#include "ads/video_relay.h"
#include "engine/scene/component.h"
#include "engine/task.h"
#include "platform/services/ad_networks.h"

namespace quarvel {

// The rewarded video of the ad-mediation SDK, which the scene or the backend can switch off.
class RewardMediationAds {
 public:
  // No video; loading; a video is ready.
  enum class MovieStock { 在庫なし, 在庫読込中, 在庫あり };

  static Task<> Init();
  static bool IsDisabled();
  static bool IsLoaded();
  // The later reloads keep to `isDontLoad` too.
  static void Load(bool isDontLoad);
  // Calls nothing at all unless the SDK is running.
  static void Show(VideoActions actions);
  static void ActOnApplicationPause(bool isPaused);

 private:
  static VideoRelay& relay();
  static platform::MediationSdk::Events events();
  static void useUpStock();
  static bool isRunning() { return !IsDisabled() && isInitOk; }

  static inline std::atomic<MovieStock> currentMovieStock = MovieStock::在庫なし;
  static inline std::atomic<bool> isInitOk = false;
  static inline bool TempIsDontLoad = false;
};

// Starts that adapter.
class MediationAdsInitMana : public Component {
 public:
  void Init() { spawn(*this, RewardMediationAds::Init()); }
};

}  // namespace quarvel
