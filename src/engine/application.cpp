/*
 * Moves the clocks on by one frame, then hands control in a fixed order to input, waiting tasks,
 * the scene and the tweens. Pause and focus are flags kept here, and the scene hears of them only
 * when their value changes. A quit request just sets a flag that ends runFor early; the scene is
 * torn down by shutDown.
 */
#include "engine/application.h"

#include <algorithm>
#include <cmath>

#include "engine/frame_time.h"
#include "engine/input.h"
#include "engine/scene/scene.h"
#include "engine/task.h"
#include "engine/tween.h"
#include "engine/ui/pointer.h"

namespace quarvel {
namespace {

bool paused = false;
bool focused = true;
bool quitRequested = false;
double unsteppedTime = 0;

}  // namespace

void Application::frame(double elapsed) {
  const float frameTime = std::clamp(static_cast<float>(elapsed), 0.0f, Time::kMaxFrameTime);
  Time::deltaTime_ = frameTime;
  Time::time_ += frameTime;
  Time::realTime_ += elapsed;
  ++Time::frameCount_;

  Input::beginFrame();
  Pointer::dispatch();

  Time::deltaTime_ = Time::kFixedStep;
  // The remainder is carried over: at 60 frames a second a step of 1/30 s comes about every second
  // frame, while the longest frame, 1/3 s, brings about ten.
  for (unsteppedTime += frameTime; unsteppedTime >= Time::kFixedStep; unsteppedTime -= Time::kFixedStep) {
    detail::resumeTasks(TaskPhase::FixedStep);
    Scene::runFixedStep();
  }
  Time::deltaTime_ = frameTime;

  detail::resumeTasks(TaskPhase::Update);
  Scene::runUpdate();
  detail::advanceTweens();
  Scene::runLateUpdate();
  detail::resumeTasks(TaskPhase::PostLateUpdate);
  detail::resumeTasks(TaskPhase::EndOfFrame);
  Scene::flushDestroyed();
}

void Application::runFor(double seconds) {
  // Rounded to whole frames, so 0.5 s runs 30.
  for (int64_t left = std::llround(seconds / kFrameSeconds); left > 0 && !quitRequested; --left) frame();
}

void Application::passRealTime(double seconds) { Time::realTime_ += seconds; }

void Application::setPaused(bool value) {
  if (std::exchange(paused, value) != value) Scene::sendPause(value);
}

void Application::setFocused(bool value) {
  if (std::exchange(focused, value) != value) Scene::sendFocus(value);
}

bool Application::isPaused() { return paused; }

void Application::requestQuit() { quitRequested = true; }

bool Application::isQuitRequested() { return quitRequested; }

void Application::shutDown() {
  Scene::sendQuit();
  for (const auto& object : Scene::root().children()) object->destroy();
  detail::dropTasks();
  detail::dropTweens();
  Scene::flushDestroyed();
}

}  // namespace quarvel
