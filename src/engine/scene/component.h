#pragma once

#include <cstdint>

#include "engine/ref.h"

namespace quarvel {

class GameObject;

// A behaviour attached to a scene object, which owns it. Override the callbacks that you need.
//
// A component under an inactive object exists and can be called, but gets no callbacks: not even `awake` until the
// object is first active. So scenes and templates are built and wired while inactive, and then switched on.
class Component : public Trackable {
 public:
  virtual ~Component() = default;

  // Not yet set while the constructor runs.
  GameObject& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, and on an object that is active in the hierarchy.
  bool isLive() const { return live_; }

 protected:
  // Inside GameObject::add, active or not.
  virtual void onAttach() {}
  // Once, inside the call that first makes the object active, even if the component is disabled.
  virtual void awake() {}
  // Whenever it becomes live, after every `awake` of the same activation.
  virtual void onEnable() {}
  // Once, before the first frame callback.
  virtual void start() {}
  virtual void onDisable() {}
  // Only after `awake`.
  virtual void onDestroy() {}

  // These three reach every component of an active object, enabled or not.
  virtual void onPause(bool /*paused*/) {}
  virtual void onFocus(bool /*focused*/) {}
  virtual void onQuit() {}

  // The object or one of its ancestors moved, after its world transform was last read.
  virtual void onWorldChanged() {}

 private:
  friend class GameObject;
  friend class Scene;

  enum Pass { kFixed, kUpdate, kLate, kPassCount };
  static constexpr int32_t kUnlisted = -1;
  static constexpr int32_t kUnwanted = -2;

  // The frame callbacks, while live. One that is not overridden takes itself off its list at the first call, so an
  // idle component costs nothing; they are private so that no override calls it by mistake.
  virtual void fixedUpdate();
  virtual void update();
  virtual void lateUpdate();

  void wake();
  void refreshLive();

  GameObject* object_ = nullptr;
  int32_t slots_[kPassCount] = {kUnlisted, kUnlisted, kUnlisted};
  bool enabled_ = true;
  bool live_ = false;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace quarvel
