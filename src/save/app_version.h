#pragma once

#include <string_view>

#include "foundation/version.h"

namespace quarvel {

class SaveDatMediatorExt;

// The version of the running app, and the save's memory of the versions and times it was launched with.
class AppSystemDataInit {
 public:
  static constexpr int AppVerInt = kAppVersionNumber;
  static constexpr std::string_view AppVerStr = kAppVersionText;
  // The review prompt counts from this version.
  static constexpr int LastReviewAppVerInt = 210;

  // Counts this launch. The mediator must live for the rest of the run.
  static void Init(SaveDatMediatorExt& mediator);
  // "Forced reset after a restore": notes this version and launch time in the restored save.
  static void HukugenGoKyouseiDataReset();

  // Null before Init.
  static SaveDatMediatorExt* GetSaveDatMediator() { return mediator_; }
  // The first and the highest version that the save has run with; 0 when there is none.
  static int GetFirstVer();
  static int GetMaxVer();

 private:
  static inline SaveDatMediatorExt* mediator_ = nullptr;
};

}  // namespace quarvel
