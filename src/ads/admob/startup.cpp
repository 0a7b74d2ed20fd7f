/*
 * Starts the AdMob SDK once and then drives both of its adapters frame by frame. Init makes the
 * account object and spawns AdmobInit, which configures the SDK, waits at the privacy gates and
 * asks it to initialise. Two waits follow, a short one after the SDK's answer and a longer one
 * that needs no answer. Whichever ends first lets update run the adapters and report the banner's
 * height to the interface.
 */
#include "ads/admob/startup.h"

#include <fmt/format.h>

#include "ads/admob/adapters.h"
#include "ads/consent.h"
#include "app/screen_setup.h"
#include "engine/frame_time.h"
#include "engine/log.h"
#include "engine/while_alive.h"
#include "foundation/scene/frame_callbacks.h"
#include "foundation/system/log.h"
#include "online/web/reply.h"
#include "platform/device/settings.h"

namespace quarvel {
namespace {

using platform::AdmobSdk;

constexpr float kSettleSeconds = 0.5f;
constexpr float kPatienceSeconds = 5;

void AddTestDeviceIds(AdmobSdk::Configuration& configuration) {
  const std::string& ids = platform::settings().text("ads.admob.test_devices");
  for (const std::string_view id : splitAt(ids, ',')) {
    if (!id.empty()) configuration.testDeviceIds.emplace_back(id);
  }
}

AdmobSdk::Configuration configuration() {
  AdmobSdk::Configuration made{.childDirected = false};
  AddTestDeviceIds(made);
  return made;
}

// Writes through the pointer after the wait, so the flag's owner must still exist then; both
// callers pass a member of the object that is starting up.
Task<> setAfter(float delay, bool* flag) {
  co_await seconds(delay);
  *flag = true;
}

}  // namespace

Task<> QORAdmobInitExt::AdmobInit() {
  // Leaving here sets neither flag, so IsInitSuccess stays false and update never reaches the
  // adapters.
  if (LifeApp::isQuit || GetAPPID().empty()) co_return;
  AdmobSdk::inst->raiseEventsOnMainThread();
  AdmobSdk::inst->configure(configuration());
  co_await passPrivacyGates();
  InitializeGoogleMobileAds();
  co_await setAfter(kPatienceSeconds, &IsInitSec5);
}

void QORAdmobInitExt::InitializeGoogleMobileAds() {
  const auto onAnswer = [this](const AdmobSdk::Status& status) {
    // An answer without a status sets nothing; the wait of 5 s in AdmobInit then opens the way
    // instead.
    if (!status) return;
    for (const auto& [name, state] : *status) QORLog::SystemOther(fmt::format("Adapter {} is {}", name, state));
    QORLog::SystemOther("初期化完了:" + QORLogStr::GetStr(*status));
    spawn(*this, setAfter(kSettleSeconds, &IsAdmobInitSuccess));
  };
  AdmobSdk::inst->initialise(whileAlive(*this, onAnswer));
}

std::string QORAdmobInit::GetAPPID() const { return platform::settings().text("ads.admob.app_id"); }
std::string QORAdmobInit::GetBanner() const { return platform::settings().text("ads.admob.banner_unit"); }
std::string QORAdmobInit::GetReward() const { return platform::settings().text("ads.admob.rewarded_unit"); }

void AdmobInitManaV2::Init() {
  if (_QORAdmobInitExt) return;
  _QORAdmobInitExt = std::make_unique<QORAdmobInit>();
  QORLog::SystemOther(fmt::format("AdmobInitMana 初期化開始 [設定ファイル:{}]", _QORAdmobInitExt->GetDebugInitName()));
  spawn(*this, _QORAdmobInitExt->AdmobInit());
}

const QORAdmobInitExt* AdmobInitManaV2::GetQORAdmobID() {
  // The error is only logged: once Init has run, the caller gets the ids all the same.
  if (!_QORAdmobInitExt || !_QORAdmobInitExt->IsInitSuccess()) logError("エラー:まだ読み込めない");
  return _QORAdmobInitExt.get();
}

void AdmobInitManaV2::update() {
  if (!_QORAdmobInitExt || !_QORAdmobInitExt->IsInitSuccess()) return;
  BannerAdmobV2::UPD(Time::deltaTime());
  RewardAdmobV2::UPD(Time::deltaTime());

  const std::optional<float> height = BannerAdmobV2::GetMaxH();
  // Passes on changes only: heights of 50, 50 and 90 on successive frames make two calls of SetAD,
  // not three.
  if (!height || *height == tempBannerMaxH) return;
  tempBannerMaxH = *height;
  SafeAreaUIAdjust::SetAD(*height);
}

}  // namespace quarvel
