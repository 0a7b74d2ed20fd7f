#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/services/consent.h"

namespace quarvel {

// Stands in for the consent service, for as long as this object lives. Consent is asked for only if the setting
// `standins.consent.required` says so, and the answer is kept in consent.txt.
class LocalConsent : public platform::Consent {
 public:
  explicit LocalConsent(const std::filesystem::path& folder);
  ~LocalConsent() override { inst = nullptr; }

  Status status() const override;
  void update(bool underAgeOfConsent, Answer done) override;
  void showFormIfRequired(Answer done) override;

  // Delivers the answers to the calls made so far.
  void poll();
  // The player has agreed, or need not be asked.
  bool isGranted() const;

 private:
  void keepAnswer(bool accepted, const Answer& done);

  std::filesystem::path file_;
  std::optional<bool> accepted_;
  bool updated_ = false;
  std::vector<std::function<void()>> answers_;
};

// Stands in for the analytics service, for as long as this object lives. With consent, it adds each event's name as a
// line to analytics.log.
class LocalAnalytics : public platform::Analytics {
 public:
  LocalAnalytics(const std::filesystem::path& folder, const LocalConsent& consent);
  ~LocalAnalytics() override { inst = nullptr; }

  void startOnlineServices() override {}
  void checkDependencies(std::function<void(bool)> done) override { done(true); }
  void logEvent(std::string_view name) override;

 private:
  std::filesystem::path file_;
  const LocalConsent& consent_;
  std::mutex mutex_;
};

}  // namespace quarvel
