/*
 * Queues each event for the main thread under the relay and the event's name; there a handler runs
 * the matching action and, after a close or a failed load, starts a delayed reload.
 */
#include "ads/video_relay.h"

#include <utility>

#include "engine/task.h"
#include "foundation/actions.h"
#include "foundation/scene/frame_callbacks.h"

namespace quarvel {
namespace {

constexpr float kReloadAfterFailure = 35;

Task<> reloadAfter(float delay, std::function<void()> load) {
  co_await seconds(delay);
  co_await nextFrame();
  if (!LifeApp::isQuit) load();
}

}  // namespace

VideoRelay::VideoRelay(float reloadAfterClose, std::function<void()> load)
    : reloadAfterClose_(reloadAfterClose), load_(std::move(load)) {}

void VideoRelay::queue(std::string_view name, void (VideoRelay::*handler)()) {
  QORUpdate::AddMainThreadRunFunction({this, name}, [this, handler] { (this->*handler)(); });
}

// The action is taken out as it runs, so a second event in a later frame finds it empty.
void VideoRelay::PlayAction() { NullSafe(std::exchange(actions.play, nullptr)); }

void VideoRelay::RrewardAction() {
  // An opening that is reported after the grant no longer calls play.
  actions.play = nullptr;
  NullSafe(std::exchange(actions.reward, nullptr));
}

// The reward action is kept: a grant may come after the close.
void VideoRelay::CloseAction() {
  actions.play = nullptr;
  NullSafe(actions.close);
  spawn(reloadAfter(reloadAfterClose_, load_));
}

// The actions are emptied before error runs, so that error can start a new showing with its own.
void VideoRelay::ErrorAction() { NullSafe(std::exchange(actions, {}).error); }

void VideoRelay::ReLoadFromFailed() { spawn(reloadAfter(kReloadAfterFailure, load_)); }

}  // namespace quarvel
