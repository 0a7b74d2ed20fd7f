/*
 * Obtains the network id from the web server and keeps it in the cloud record. `GetNID` answers
 * from the record when it can; otherwise it queues the caller while `MakeNID` sends a request,
 * whose reply reaches the queue through `receiveNID`. A second request, `ServerCheck`, has the
 * stored id confirmed. `update` drives both with two countdowns, and `netLoading_` keeps the two
 * requests from overlapping.
 */
#include "online/ids/network_id.h"

#include <utility>

#include "engine/frame_time.h"
#include "engine/random.h"
#include "engine/while_alive.h"
#include "foundation/actions.h"
#include "foundation/system/debug_switches.h"
#include "online/ids/machine_id.h"
#include "online/ids/player_id.h"
#include "online/web/web_client.h"
#include "save/records/save_data.h"

namespace quarvel {
namespace {

// The slots of the cloud record's `nidA`.
enum NidSlot { kId = 1, kRandomNumber = 2, kConfirmed = 3 };

constexpr int kLowestRandomNumber = 100;
constexpr int kRandomNumbers = 30'000;
constexpr float kConfirmDelay = 1;

double stored(NidSlot slot) { return SaveDataOnCloud::GetInst_ValChangeOF().nidA->at(slot); }
void store(NidSlot slot, double value) { SaveDataOnCloud::GetInst_ValChangeON().nidA->at(slot) = value; }
bool hasStoredId() { return stored(kId) > 1; }

void storeAndSave(NidSlot slot, double value) {
  store(slot, value);
  SaveDataOnCloud::mana().Save(DataSaveType::LUPD);
}

}  // namespace

void GetNIDMana::GetNID(std::function<void(double)> func) {
  if (isMakedNID_) return NullSafe(func, stored(kId));
  // Passing true also requests a missing machine id, so a later call can get further.
  if (GetMIDMana::GetMID(true) <= 0) return NullSafe(func, -1);
  if (hasStoredId()) {
    isMakedNID_ = true;
    NullSafe(func, stored(kId));
    if (stored(kConfirmed) == 0) ServerCheck();
    return setEnabled(false);
  }
  // Queued before the request is tried, so that a refusal by `MakeNID` answers this caller with -1
  // too.
  if (func) funcList_.push_back(std::move(func));
  if (!MakeNID()) answerWaiting(-1);
}

bool GetNIDMana::IsMakedNID() {
  GetNID();
  return isMakedNID_;
}

std::string GetNIDMana::GetNIDStr() const { return wholeNumberText(isMakedNID_ ? stored(kId) : -1); }

void GetNIDMana::CheckStart(float startTime) {
  if (startTime < 0) return ServerCheck();
  setEnabled(true);
  checkTimer_ = startTime;
}

void GetNIDMana::forget() {
  // `nidA` itself is left alone: clearing the flag makes the next `GetNID` read the record again,
  // and the confirmation countdown of the previous id is dropped.
  isMakedNID_ = false;
  checkStartTimer_ = kStartDelay;
  checkTimer_ = -1;
  setEnabled(true);
}

bool GetNIDMana::MakeNID() {
  if (DebugCheckBox::inst().isDebugDisabledNet || netLoading_) return false;
  netLoading_ = true;
  // A draw of 0.5 gives 15,100. The number goes into the record before the request leaves, and
  // `receiveNID` saves it together with the id.
  const int randomNumber = static_cast<int>(Random::value() * kRandomNumbers) + kLowestRandomNumber;
  store(kRandomNumber, randomNumber);
  QORwww::POST(whileAlive(*this, [this](const WebReply& reply) { receiveNID(reply); }),
               whileAlive(*this, [this] { receiveNID({}); }), QORURL::url_GetNID,
               {{"s_pid", wholeNumberText(PlayerIDMana::GetID())},
                {"s_mid", GetMIDMana::GetMIDStr()},
                {"s_rid", std::to_string(randomNumber)}});
  return true;
}

void GetNIDMana::receiveNID(const WebReply& reply) {
  netLoading_ = false;
  const std::optional<double> id = reply.number("NID");
  if (id) {
    storeAndSave(kId, *id);
    CheckStart(kConfirmDelay);
  }
  answerWaiting(id.value_or(-1));
}

void GetNIDMana::ServerCheck() {
  if (netLoading_ || !hasStoredId()) return;
  netLoading_ = true;
  const auto answered = [this](const WebReply& reply) {
    netLoading_ = false;
    // Any other answer leaves the slot at 0, and a later `GetNID` that finds the id afresh asks
    // again.
    if (reply.contains("ok")) storeAndSave(kConfirmed, 1);
  };
  QORwww::POST(whileAlive(*this, answered), whileAlive(*this, [this] { netLoading_ = false; }), QORURL::url_GetNIDCheck,
               {{"s_nid", wholeNumberText(stored(kId))}});
}

void GetNIDMana::answerWaiting(double id) {
  // The list is emptied before the calls, so a listener may call `GetNID` and queue itself again
  // without disturbing this loop.
  for (const auto& func : std::exchange(funcList_, {})) func(id);
}

void GetNIDMana::update() {
  if (checkStartTimer_ > 0) {
    checkStartTimer_ -= Time::deltaTime();
    if (checkStartTimer_ <= 0) GetNID();
  }
  if (checkTimer_ <= 0) return;
  // A pending confirmation means that an id is already stored, so the search for one is called
  // off.
  checkStartTimer_ = -1;
  checkTimer_ -= Time::deltaTime();
  if (checkTimer_ > 0) return;
  setEnabled(false);
  ServerCheck();
}

}  // namespace quarvel
