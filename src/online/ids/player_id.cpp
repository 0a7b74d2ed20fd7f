/*
 * Supplies the player id from the counters, the legacy key or the clock, in that order, and writes
 * it back so that later calls return at the first check. The UUID for the backend login is
 * likewise made on first demand and then kept in the cloud record.
 */
#include "online/ids/player_id.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "online/ids/machine_id.h"
#include "platform/device/device.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "save/mediator.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

constexpr double kStartOf2012 = 1'325'376'000;
constexpr double kNeverMade = -1;
constexpr int kIdsPerSecond = 1'000'000;
constexpr std::string_view kLegacyKey = "playerID";

bool isUsable(double id) { return std::isfinite(id) && id != 0 && id != kNeverMade; }

}  // namespace

double PlayerIDMana::GetID() {
  double id = DataVIro81Wrapper::playerID_pto1();
  if (isUsable(id)) return id;
  // Only -1 leads to the legacy key; a 0 or a non-finite value goes straight to a new id.
  if (id == kNeverMade) id = KeyStoreVarIro::LoadDouble(0, kLegacyKey);
  if (!isUsable(id)) {
    // At 400,000,000 seconds past 2012 the id is 400,000,000,000,000 plus the draw, which a double
    // still holds exactly.
    id = IDtoUnixTime(QORTime::FromUnixTime(QORTime::GetNowTime())) * kIdsPerSecond +
         Random::range(0, kIdsPerSecond - 1);
  }
  KeyStoreSousa::Delete(kLegacyKey);
  DataVIro81Wrapper::playerID_pto1(id);
  return id;
}

double PlayerIDMana::IDtoUnixTime(DateTime t) {
  const double unixTime = QORTime::ToUnixTime(t);
  return unixTime >= kStartOf2012 ? unixTime - kStartOf2012 : unixTime;
}

std::string PlayerIDMana::GetOutID() { return GetMIDMana::IsGet() ? "ID " + GetMIDMana::GetMIDStr() + "628" : ""; }

// An id ending in 57 gives 57; one ending in 00 is raised to 1.
int PlayerIDMana::GetSaveCheckID() { return std::max(1, static_cast<int>(std::fmod(std::abs(GetID()), 100))); }

void PlayerIDMana::DeleteUID() {
  SaveV2Data_OnCloud& record = SaveDataOnCloud::GetInst_ValChangeON();
  record.UUID = "";
  record.PlayFabID = "";
}

std::string PlayerIDMana::GetUID() {
  const std::optional<std::string>& uuid = SaveDataOnCloud::GetInst_ValChangeOF().UUID;
  if (!uuid || uuid->empty()) SaveDataOnCloud::GetInst_ValChangeON().UUID = platform::device().newUuid();
  // `uuid` refers into the record, so it shows the value just assigned only because both accessors
  // give the same object.
  return *uuid;
}

std::string PlayerIDMana::GetPlayFabUID(bool) { return SaveDatMediator::GetPID_PlayFabUID(); }

void PlayerIDMana::SetPlayFabUID(const std::string& id, bool) { SaveDatMediator::SetPID_PlayFabUID(id); }

}  // namespace quarvel
