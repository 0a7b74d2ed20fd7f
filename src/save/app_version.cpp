/*
 * Notes in the cloud record which version ran and when, and counts launches. Init must come first:
 * it keeps the mediator through which the later calls reach the list of versions. The forced reset
 * notes version and time again, but counts no launch.
 */
#include "save/app_version.h"

#include "engine/log.h"
#include "foundation/system/clock.h"
#include "save/counters.h"
#include "save/mediator.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

// A device clock that was set back shows in the earliest time, and one set forward in the latest. 0 is "not yet".
void noteLaunchTime() {
  // The array must already have three slots. With 100, 100, 100 stored, a launch at 90 leaves 100,
  // 90, 100.
  std::vector<double>& times = *SaveDataOnCloud::GetInst_ValChangeON().AppRunTime;
  double& first = times[0];
  double& earliest = times[1];
  double& latest = times[2];
  const double now = QORTime::getNowTime();
  if (first == 0) first = now;
  earliest = std::min(earliest == 0 ? first : earliest, now);
  latest = std::max(latest, now);
}

}  // namespace

void AppSystemDataInit::Init(SaveDatMediatorExt& mediator) {
  mediator_ = &mediator;
  mediator.ChangeCheckAddLocalSaveVerList(AppVerInt);
  noteLaunchTime();

  const int launches = DataVIro81Wrapper::kidouTimes_pto6();
  if (launches == 0) {
    SaveDataNoCloud::GetInst_ValChangeON().IsTestFirstCheck = false;
    SaveDataNoCloud::mana().Save(DataSaveType::Slow);
  }
  // Adding 1.0 makes the sum a double, so that a full counter stays at 2147483647 instead of
  // overflowing.
  DataVIro81Wrapper::kidouTimes_pto6(counterToInt(launches + 1.0));
}

void AppSystemDataInit::HukugenGoKyouseiDataReset() {
  mediator_->ChangeCheckAddLocalSaveVerList(AppVerInt);
  noteLaunchTime();
}

int AppSystemDataInit::GetFirstVer() {
  if (!mediator_) logInfo("saveDatMediator:Null");
  if (!mediator_ || mediator_->LocalGetVerList().empty()) return 0;
  return mediator_->LocalGetVerList().front();
}

int AppSystemDataInit::GetMaxVer() {
  if (!mediator_ || mediator_->LocalGetVerList().empty()) return 0;
  return std::ranges::max(mediator_->LocalGetVerList());
}

}  // namespace quarvel
