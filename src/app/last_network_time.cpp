/*
 * Watches for the first network time of the run in a coroutine, and lets SaveFromAllSave replace
 * the stored value only after that.
 */
#include "app/last_network_time.h"

#include "online/time/time_poller.h"
#include "save/counters.h"

namespace quarvel {

double AppRunDeltaTimeMana::AppLastNetTime() {
  return DataVIro81Wrapper::GetSin50(DataVIro81Wrapper::Sin::AppLastNetTime);
}

void AppRunDeltaTimeMana::AppLastNetTime(double time) {
  DataVIro81Wrapper::SetSin50_NotSave(DataVIro81Wrapper::Sin::AppLastNetTime, time);
}

void AppRunDeltaTimeMana::GameStartInit() {
  publish(this);
  spawn(*this, awaitNetworkTime());
}

Task<> AppRunDeltaTimeMana::awaitNetworkTime() {
  co_await until(&GetTIMEVer2::IsGetNetSuccess);
  isLoadEnd = true;
}

void AppRunDeltaTimeMana::SaveFromAllSave() const {
  // Before that, the value from an earlier run stays as it is.
  if (isLoadEnd) AppLastNetTime(GetTIMEVer2::GetUnixTimeStamp());
}

}  // namespace quarvel
