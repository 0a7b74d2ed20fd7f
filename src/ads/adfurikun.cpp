/*
 * Turns one SDK's events into a stock state and passes them to a shared video relay. Init
 * subscribes the handlers before it starts the SDK. Load marks the stock as loading, and a handler
 * then marks it ready or empty. Show hands the caller's actions to the relay and starts the video,
 * after which the handlers tell the relay of the opening, the reward and the close.
 */
#include "ads/adfurikun.h"

#include <exception>

#include "ads/video_relay.h"
#include "engine/log.h"
#include "foundation/actions.h"

namespace quarvel {
namespace {

using enum RewardADF::MovieStock;

constexpr float kReloadAfterClose = 25;

// Made at its first use, so that the handlers, which capture nothing, reach the same relay as Show
// does.
VideoRelay& relay() {
  static VideoRelay one(kReloadAfterClose, RewardADF::Load);
  return one;
}

}  // namespace

void RewardADF::Init(platform::AdfurikunSdk* utility) {
  if (!utility) return logError("未アタッチエラー");
  if (rewardUtility) return;
  rewardUtility = utility;
  try {
    utility->subscribe(events());
    currentMovieStock = 在庫なし;
    if (const std::string appId = utility->appId(); !appId.empty()) utility->initialise(appId);
  } catch (const std::exception&) {
    currentMovieStock = 未初期化;
  }
}

platform::AdfurikunSdk::Events RewardADF::events() {
  platform::AdfurikunSdk::Events on;
  on.prepared = [] { currentMovieStock = 在庫あり; };
  on.prepareFailed = [] {
    currentMovieStock = 在庫なし;
    relay().loadFailed();
  };
  on.started = [] { relay().opened(); };
  on.finished = [] {
    relay().rewarded();
    useUpStock();
  };
  on.playFailed = [] {
    relay().showFailed();
    useUpStock();
  };
  on.closed = [](bool rewarded) {
    if (rewarded) relay().rewarded();
    relay().closed();
    useUpStock();
  };
  return on;
}

// A load that is already running stays on record.
void RewardADF::useUpStock() {
  if (currentMovieStock != 在庫読込中) currentMovieStock = 在庫なし;
}

bool RewardADF::IsLoaded() { return currentMovieStock != 未初期化 && rewardUtility && rewardUtility->isPrepared(); }

void RewardADF::Load() {
  try {
    // Only 在庫なし lets a load start: a second call during a load returns here, and so does one
    // before Init.
    if (!rewardUtility || rewardUtility->isPrepared() || currentMovieStock != 在庫なし) return;
    // Before the call, so that an answer from another thread is not overwritten.
    currentMovieStock = 在庫読込中;
    rewardUtility->load();
  } catch (const std::exception&) {
    currentMovieStock = 在庫なし;
  }
}

void RewardADF::Show(VideoActions actions) {
  if (!rewardUtility || !rewardUtility->isPrepared()) {
    relay().actions = {};
    return NullSafe(actions.error);
  }
  // Set before play, so that an event raised inside that call already finds this showing's
  // actions.
  relay().actions = actions;
  NullSafe(actions.playBefore);
  rewardUtility->play();
}

}  // namespace quarvel
