#pragma once

#include <utility>

#include "engine/ref.h"

namespace quarvel {

// Wraps an action that is called later, such as the answer to a request, so that it does nothing once its owner is
// gone.
template <class Action>
auto whileAlive(const Trackable& owner, Action action) {
  return [owner = Ref<const Trackable>(&owner), action = std::move(action)](auto&&... arguments) {
    if (owner) action(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace quarvel
