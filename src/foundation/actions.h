#pragma once

#include <utility>

namespace quarvel {

// Calls an action if there is one. It calls a copy, so the action may replace or clear itself.
template <class Action, class... Args>
void NullSafe(Action action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}

}  // namespace quarvel
