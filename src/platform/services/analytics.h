#pragma once

#include <functional>
#include <string_view>

namespace quarvel::platform {

// Counts named events. Any call may throw.
class Analytics {
 public:
  // The service that the game uses. Whoever installs one owns it.
  static inline Analytics* inst = nullptr;

  virtual ~Analytics() = default;
  // Starts the platform's online services, which the game uses for nothing else.
  virtual void startOnlineServices() = 0;
  // `done` may run on any thread.
  virtual void checkDependencies(std::function<void(bool available)> done) = 0;
  // From any thread.
  virtual void logEvent(std::string_view name) = 0;
};

}  // namespace quarvel::platform
