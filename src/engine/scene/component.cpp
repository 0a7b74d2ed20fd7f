/*
 * Works out when a component is live and, on each change, has it join or leave the scene's lists
 * before the matching callback runs.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace quarvel {

void Component::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) refreshLive();
}

void Component::fixedUpdate() { Scene::decline(*this, kFixed); }
void Component::update() { Scene::decline(*this, kUpdate); }
void Component::lateUpdate() { Scene::decline(*this, kLate); }

void Component::wake() {
  if (awoken_ || !object_->activeInHierarchy()) return;
  // Set before the call, so that activity changes inside `awake` cannot run it twice.
  awoken_ = true;
  awake();
}

void Component::refreshLive() {
  const bool live = enabled_ && awoken_ && object_->activeInHierarchy();
  if (std::exchange(live_, live) == live) return;
  if (live) {
    Scene::enlist(*this);
    onEnable();
  } else {
    Scene::delist(*this);
    onDisable();
  }
}

}  // namespace quarvel
