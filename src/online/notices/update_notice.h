#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class TitleCommonBlackBackWall;
class TitlePopWindow;

// The notices of an update and of a new app. An update is required of a banned player, of a save that has run with a
// newer version, and when the title data says so; its notice cannot be dismissed. The component outlives the title.
class UNM_AppUpd_AppNew_Mess : public Component, public Instance<UNM_AppUpd_AppNew_Mess> {
 public:
  // True when an update is required; the notice is then shown.
  static bool CheckVerUpd();
  static void CheckApdUPD_GameStart_FirstServer() { CheckVerUpd(); }
  static bool CheckAppUPD() { return CheckVerUpd(); }

  // The pooled notice's button. A pooled pop-up closes when it is answered, so another takes its place.
  static void OpenUpdURL();
  // Shows the notice of the app at the URL-escaped `url` on the title, unless it has been shown `onTimes` times.
  void NewAppOpen(std::string_view url, int onTimes);

  Ref<TitlePopWindow> titlePopWindow;
  Ref<TitleCommonBlackBackWall> titleCommonBlackBackWall;

 private:
  void awake() override;
  void onDestroy() override { withdraw(); }
};

}  // namespace quarvel
