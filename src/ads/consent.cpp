/*
 * Runs the consent flow once and holds a gate shut until it has an answer or 90 s have passed. The
 * first question to the gate registers it for frame updates and spawns the flow, which reads the
 * status, refreshes it if need be and may then show a form. Meanwhile UPD counts the time and
 * polls the status, so the gate can open without a callback.
 */
#include "ads/consent.h"

#include <fmt/format.h>

#include <utility>

#include "engine/lasting.h"
#include "foundation/system/log.h"
#include "platform/services/ad_networks.h"
#include "platform/services/consent.h"

namespace quarvel {
namespace {

using platform::Consent;

constexpr float kPatienceSeconds = 90;
constexpr float kPollSeconds = 0.1f;

void log(std::string_view line) { QORLog::SystemOther(fmt::format("[UMP] {}", line)); }

// The status by name, and what it means for ads.
std::string_view describeStatus() {
  switch (Consent::inst->status()) {
    case Consent::Status::NotRequired:
      return "NotRequired 意味:地域として必要ではない 広告表示する";
    case Consent::Status::Required:
      return "Required 意味:広告表示の同意が必要";
    case Consent::Status::Obtained:
      return "Obtained 意味:既にユーザーから広告の同意が得られている or 拒否された 同意の場合は広告表示する";
    default:
      return "Unknown";
  }
}

void showForm(std::function<void()> successAct, std::function<void()> failedAct) {
  log("Consent(UMP)フォームを表示する。");
  // The actions are captured by copy, since the answer may come after showForm has returned.
  Consent::inst->showFormIfRequired([=](const std::optional<std::string>& error) {
    if (error) {
      log("エラー E323 :" + *error);
      return failedAct();
    }
    log(fmt::format("更新 UMP:{}", describeStatus()));
    // With a status that is still not usable neither action runs, and the gate is left to UPD's
    // polling or the time limit.
    if (GdprMana::CanRequestAds()) successAct();
  });
}

}  // namespace

bool GdprMana::IsGetAnd500Sec() {
  GdprMana& gate = lasting<GdprMana>();
  // Tests and sets the flag in one step, so that several waiting tasks start the flow only once.
  if (!std::exchange(gate.IsCheckGdpr, true)) {
    GeneralUPDMana::AddUPD(&gate);
    spawn(gate._CheckGdpr());
  }
  return gate._IsGetAnd500Sec();
}

bool GdprMana::_IsGetAnd500Sec() const { return isGdprAnswer.has_value() || time >= kPatienceSeconds; }

bool GdprMana::CanRequestAds() {
  const Consent::Status status = Consent::inst->status();
  return status == Consent::Status::NotRequired || status == Consent::Status::Obtained;
}

Task<> GdprMana::_CheckGdpr() {
  log("CheckGdpr開始");
  co_await nextFrame();
  platform::AdmobSdk::inst->raiseEventsOnMainThread();
  co_await seconds(0.1);
  InitializeGoogleMobileAdsConsent([this] { isGdprAnswer = true; }, [this] { isGdprAnswer = false; });
}

void GdprMana::InitializeGoogleMobileAdsConsent(std::function<void()> successAct, std::function<void()> failedAct) {
  log(fmt::format("UMP:{}", describeStatus()));
  // A status that is usable already needs neither the update nor the form.
  if (CanRequestAds()) return successAct();

  Consent::inst->update(/*underAgeOfConsent=*/false, [=](const std::optional<std::string>& error) {
    if (error) {
      log("エラー E321 :" + *error);
      return failedAct();
    }
    log(fmt::format("取得 UMP:{}", describeStatus()));
    if (CanRequestAds()) return successAct();
    showForm(successAct, failedAct);
  });
}

void GdprMana::UPD(float deltaTime) {
  time += deltaTime;
  // Tests that there is an answer, not its value, so a false left by an error ends the polling
  // too.
  if (isGdprAnswer) return;
  checktime += deltaTime;
  // Frames of 0.04 s add up to 0.04, 0.08 and 0.12, so the status is read on the third.
  if (checktime < kPollSeconds) return;
  checktime = 0;
  if (CanRequestAds()) isGdprAnswer = true;
}

// Asking the consent gate is also what starts its flow, so the first caller to wait here sets it
// going. If both gates are open already, no frame is lost.
Task<> passPrivacyGates() {
  while (!ATTMana::IsGetAnd35SecOrOtherOS() || !GdprMana::IsGetAnd500Sec()) co_await nextFrame();
}

}  // namespace quarvel
