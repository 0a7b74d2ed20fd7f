/*
 * Sends events to the platform's analytics through one wrapper, which does nothing without an
 * instance and swallows standard exceptions. The launch takes a longer path: it waits for the
 * privacy gates, then for a dependency check, and is recorded only if that check reports success.
 */
#include "ads/analytics.h"

#include <fmt/format.h>

#include <exception>

#include "ads/consent.h"
#include "foundation/system/log.h"
#include "platform/services/analytics.h"

namespace quarvel {
namespace {

using platform::Analytics;

template <class Call>
void tryAnalytics(Call call) {
  try {
    if (Analytics::inst) call(*Analytics::inst);
  } catch (const std::exception&) {
    // Ignored: a lost statistic is not worth troubling the player with.
  }
}

void record(std::string_view name) {
  // The name is captured as a view, without a copy, because tryAnalytics runs the lambda before it
  // returns.
  tryAnalytics([name](Analytics& analytics) { analytics.logEvent(name); });
}

// Goes through record and so has a guard of its own, should the check answer after the outer
// tryAnalytics has returned.
void recordLaunchIf(bool available) {
  if (available) record("app_open");
}

}  // namespace

void FirebaseMana::SendEventTutorialBegin() { record("tutorial_begin"); }

void FirebaseMana::SendEventTutorialComplete() { record("tutorial_complete"); }

void FirebaseMana::SendEvent(std::string_view name) {
  QORLog::SystemOther(fmt::format("SendEvent:{}", name));
  record(name);
}

Task<> FirebaseMana::AsyncStart() {
  co_await passPrivacyGates();
  tryAnalytics([](Analytics& analytics) { analytics.checkDependencies(recordLaunchIf); });
}

void EngineServicesMana::start() {
  tryAnalytics([](Analytics& analytics) { analytics.startOnlineServices(); });
}

}  // namespace quarvel
