#pragma once

#include <functional>
#include <string>

#include "engine/scene/game_object.h"

namespace quarvel {

// A template for scene objects: a function that fills a fresh, inactive object with components and children, wires
// them to one another, and returns the component (or the object) by which copies are handled.
template <class T>
class Prefab {
 public:
  Prefab() = default;
  Prefab(std::string name, std::function<T&(GameObject&)> build, bool startsActive = true)
      : name_(std::move(name)), build_(std::move(build)), startsActive_(startsActive) {}

  T& instantiate(GameObject& parent) const {
    GameObject& object = parent.addChild(name_, false);
    T& copy = build_(object);
    object.setActive(startsActive_);
    return copy;
  }

  explicit operator bool() const { return static_cast<bool>(build_); }

 private:
  std::string name_;
  std::function<T&(GameObject&)> build_;
  bool startsActive_ = true;
};

}  // namespace quarvel
