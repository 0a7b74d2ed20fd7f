#pragma once

#include <functional>
#include <optional>

#include "engine/task.h"
#include "foundation/scene/frame_callbacks.h"

namespace quarvel {

// The consent gate. Its first use runs the platform's consent flow. It only ever delays what waits for it: an error
// opens it too, and so does a form that is left unanswered.
class GdprMana : public GeneralUPDOne {
 public:
  // Whether the gate is open.
  static bool IsGetAnd500Sec();
  static bool CanRequestAds();
  // One run of the flow. Neither action runs when the form is dismissed with no error and no usable status.
  static void InitializeGoogleMobileAdsConsent(std::function<void()> successAct, std::function<void()> failedAct);

  bool _IsGetAnd500Sec() const;
  void UPD(float deltaTime) override;

 private:
  Task<> _CheckGdpr();

  std::optional<bool> isGdprAnswer;  // false: the flow ended with an error
  bool IsCheckGdpr = false;          // the flow has started
  float time = 0;                    // seconds since then
  float checktime = 0;               // seconds since the status was last read
};

// The tracking-permission gate, which this platform does not have.
struct ATTMana {
  static bool IsGetAnd35SecOrOtherOS() { return ATTMana()._IsGetAnd35SecOrOtherOS(); }
  bool _IsGetAnd35SecOrOtherOS() const { return true; }
};

// What may track the player waits for this: both gates are open.
Task<> passPrivacyGates();

}  // namespace quarvel
