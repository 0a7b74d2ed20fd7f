#pragma once

#include <atomic>

#include "ads/video_actions.h"
#include "engine/scene/component.h"
#include "platform/services/ad_networks.h"

namespace quarvel {

// Adfurikun's rewarded video. It does not wait for the privacy gates.
class RewardADF {
 public:
  // Not started; no video ("zaiko": stock); loading; a video is ready.
  enum class MovieStock { 未初期化, 在庫なし, 在庫読込中, 在庫あり };

  static void Init(platform::AdfurikunSdk* utility);
  static bool IsLoaded();
  static void Load();
  static void Show(VideoActions actions);

 private:
  static platform::AdfurikunSdk::Events events();
  static void useUpStock();

  static inline platform::AdfurikunSdk* rewardUtility = nullptr;
  static inline std::atomic<MovieStock> currentMovieStock = MovieStock::未初期化;
};

// Starts that adapter with the scene's SDK.
class ADFInitMana : public Component {
 public:
  platform::AdfurikunSdk* rewardUtility = nullptr;

  void Init() { RewardADF::Init(rewardUtility); }
};

}  // namespace quarvel
