/*
 * Reads the debug switches from the device settings and applies those that matter at start-up. The
 * first access builds one shared set, which all later callers get by reference, so a switch
 * changed in code is seen by everyone.
 */
#include "foundation/system/debug_switches.h"

#include "engine/log.h"
#include "foundation/system/log.h"
#include "foundation/version.h"
#include "platform/device/settings.h"

namespace quarvel {
namespace {

DebugCheckBox readSwitches() {
  const platform::Settings& settings = platform::settings();
  return {
      .isDebugLogALL = settings.flag("debug.log_all"),
      .isDisabalePlaFab = settings.flag("debug.disable_backend"),
      .isDisabalePlaFabUpload = settings.flag("debug.disable_backend_upload"),
      .isDebugDisabledNet = settings.flag("debug.disable_web_server"),
      .isDebugDisabledBGM = settings.flag("debug.disable_music"),
      .isDebugDisabledSE = settings.flag("debug.disable_effects"),
  };
}

}  // namespace

DebugCheckBox& DebugCheckBox::inst() {
  // Filled once, so the settings must be loaded before the first call; later changes to them have
  // no effect here.
  static DebugCheckBox switches = readSwitches();
  return switches;
}

void DebugCheckBox::Init() {
  static bool isInit = false;
  // Repeated calls stop here, so the version is logged once.
  if (std::exchange(isInit, true)) return;
  if (inst().isDebugLogALL) setLogVerbose(true);  // The command line may have switched it on already.
  QORLog::SystemOther(fmt::format("Ver:{}", kAppVersionText));
  if (inst().isDebugDisabledNet) QORLog::SystemOther("サーバ : OFF");
}

}  // namespace quarvel
