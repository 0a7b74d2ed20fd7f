/*
 * Keeps the player's answer to the consent question, and logs analytics events only while that
 * answer allows it. Requests to update or to show the form are queued and run by poll, so their
 * answers come after the call has returned. LocalAnalytics asks LocalConsent again at each event,
 * so the consent object has to outlive it.
 */
#include "standins/ads/privacy.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

#include "engine/log.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "standins/ads/screens.h"

namespace quarvel {
namespace {

constexpr std::string_view kAccepted = "accepted\n";
constexpr std::string_view kDeclined = "declined\n";

}  // namespace

LocalConsent::LocalConsent(const std::filesystem::path& folder) : file_(folder / "consent.txt") {
  std::optional<std::string> answer;
  try {
    answer = platform::readTextFile(file_);
  } catch (const platform::ReadError& failure) {
    logWarning(failure.what());  // Unanswered, then: the form asks again.
  }
  // The whole text must match, newline included: a cut-off file holding just "accepted" counts as
  // unanswered.
  if (answer == kAccepted || answer == kDeclined) accepted_ = answer == kAccepted;
  inst = this;
}

LocalConsent::Status LocalConsent::status() const {
  // A refusal is an answer too and gives Obtained; isGranted tells the two apart.
  if (accepted_) return Status::Obtained;
  if (!platform::settings().flag("standins.consent.required")) return Status::NotRequired;
  return updated_ ? Status::Required : Status::Unknown;
}

bool LocalConsent::isGranted() const { return accepted_.value_or(status() == Status::NotRequired); }

void LocalConsent::update(bool /*underAgeOfConsent*/, Answer done) {
  answers_.push_back([this, done] {
    if (!platform::device().networkReachable) return done("no network");
    updated_ = true;
    done(std::nullopt);
  });
}

void LocalConsent::showFormIfRequired(Answer done) {
  answers_.push_back([this, done] {
    if (status() != Status::Required) return done(std::nullopt);
    showConsentForm([this, done](bool accepted) { keepAnswer(accepted, done); });
  });
}

// The answer holds for this run even if the file can't be written; `done` then gets the error.
void LocalConsent::keepAnswer(bool accepted, const Answer& done) {
  accepted_ = accepted;
  try {
    platform::replaceFile(file_, asBytes(accepted ? kAccepted : kDeclined));
  } catch (const std::system_error& failure) {
    return done(failure.what());
  }
  done(std::nullopt);
}

void LocalConsent::poll() {
  // The queue is emptied first, so a request made from inside an answer waits for the next poll.
  for (const auto& answer : std::exchange(answers_, {})) answer();
}

LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder, const LocalConsent& consent)
    : file_(folder / "analytics.log"), consent_(consent) {
  inst = this;
}

void LocalAnalytics::logEvent(std::string_view name) {
  const std::scoped_lock lock(mutex_);
  if (!consent_.isGranted()) return;
  platform::appendToFile(file_, fmt::format("{}\n", name));
}

}  // namespace quarvel
