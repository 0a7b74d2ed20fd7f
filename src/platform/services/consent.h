#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quarvel::platform {

// Asks the player's consent to ads and analytics where the law wants it, and remembers the answer. Calls are answered
// on a later frame, on the main thread.
class Consent {
 public:
  // `Obtained` means that the player has answered, one way or the other.
  enum class Status { Unknown, NotRequired, Required, Obtained };
  using Answer = std::function<void(const std::optional<std::string>& error)>;

  // The service that the game uses. Whoever installs one owns it.
  static inline Consent* inst = nullptr;

  virtual ~Consent() = default;
  virtual Status status() const = 0;
  // Finds out whether consent is required.
  virtual void update(bool underAgeOfConsent, Answer done) = 0;
  // Answers when the form is dismissed, or when there is no need for one.
  virtual void showFormIfRequired(Answer done) = 0;
};

}  // namespace quarvel::platform
