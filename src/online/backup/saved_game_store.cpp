/*
 * Stores the data string as a Google Play saved game and fetches it back. Each operation is a
 * chain of asynchronous calls in which one callback starts the next step: sign in, open and commit
 * for a backup, or sign in, list, open and read for a restore. The data to save and the function
 * that takes loaded data wait in members meanwhile, so there is room for one operation of each
 * kind at a time. A step that fails ends the chain and reports to the view.
 */
#include "online/backup/saved_game_store.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/text/utf8.h"
#include "engine/tween.h"
#include "engine/while_alive.h"
#include "foundation/system/clock.h"
#include "online/backup/backup_flow.h"
#include "online/backup/backup_view.h"
#include "platform/data/crypto.h"
#include "platform/services/saved_games.h"
#include "save/counters.h"

namespace quarvel {
namespace {

using platform::SavedGameInfo;
using platform::SavedGames;
using Status = SavedGames::Status;
using LoadState = CloudSaveLoadViewMana::LoadState;
using LoginState = CloudSaveLoadViewMana::LoginState;
using SaveState = CloudSaveLoadViewMana::SaveState;

constexpr const char* kGameName = "Quarvel";
constexpr float kSecondSignInDelay = 1;
// Saved games have always stated a thousand times the real play time, and are compared by it.
constexpr std::int64_t kPlayedTimeFactor = 1000;
// A PNG of one white pixel.
constexpr std::string_view kBlankCover =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4//8/AAX+Av4N70a4AAAAAElFTkSuQmCC";

// The offset is added before gmtime, so the text shows local time. The hour is passed separately
// to print it without a leading zero, as in "01/15/2027 8:00:11". The factor is 64 bits wide, so
// the product does not overflow an int: 3,000,000 seconds already give 3,000,000,000.
SavedGameInfo describeGame() {
  const std::tm now = fmt::gmtime(static_cast<std::time_t>(QORTime::GetNowTime() + QORTime::GetTimeZoneOffSetSec()));
  return {kGameName, fmt::format("Modified data at: {0:%m/%d/%Y} {1}:{0:%M:%S}", now, now.tm_hour),
          counterToInt(DataVIro81Wrapper::playTimePlusSum()) * kPlayedTimeFactor};
}

}  // namespace

// Asks once with false and, if that is refused, a second time with true after a delay; only the
// second refusal reaches failedAct.
void GP_SineIn_QOR::PlayServiceConnect(std::function<void()> successAct, std::function<void()> failedAct,
                                       const Trackable& owner) {
  const auto ask = [=] {
    SavedGames::inst->signIn(true, [=](bool signedIn) { signedIn ? successAct() : failedAct(); });
  };
  SavedGames::inst->signIn(false, whileAlive(owner, [=, &owner](bool signedIn) {
                             if (signedIn) return successAct();
                             delayedCall(owner, kSecondSignInDelay, ask);
                           }));
}

void GP_SavedGames_QOR::signIn(std::function<void()> next) {
  const auto signedIn = [this, next] {
    owner_.cloudSaveLoadViewMana->loginState(LoginState::SignedIn);
    next();
  };
  const auto refused = [this] { owner_.cloudSaveLoadViewMana->loginState(LoginState::Failed); };
  // The second request's callback has no guard of its own, so both functions are wrapped here and
  // do nothing once the owner is gone.
  GP_SineIn_QOR::PlayServiceConnect(whileAlive(owner_, signedIn), whileAlive(owner_, refused), owner_);
}

void GP_SavedGames_QOR::playService_And_Save(std::string data, double time) {
  savedata_ = std::move(data);
  signIn([this, time] { openForSave(time); });
}

void GP_SavedGames_QOR::openForSave(double time) {
  const auto opened = [this, time](Status status) {
    // The codes tell the steps apart: 61021 for opening the game and 61022 for committing it.
    if (status != Status::Success) return owner_.cloudSaveLoadViewMana->saveState(SaveState::Failed, "[Error 61021]");
    commit(time);
  };
  SavedGames::inst->open(kGameName, whileAlive(owner_, opened));
}

void GP_SavedGames_QOR::commit(double time) {
  const auto committed = [this, time](Status status) {
    if (status != Status::Success) return owner_.cloudSaveLoadViewMana->saveState(SaveState::Failed, "[Error 61022]");
    owner_.cloudSaveLoadViewMana->saveState(SaveState::Saved);
    // Stamped only once the service has confirmed the commit, so a failed backup can be repeated
    // without a wait.
    CloudSaveLoadMana::SetCloudSaveLoadTime_復元バックアップ成功(time, CloudSaveLoadTimeType::前回のバックアップ時間);
  };
  SavedGames::inst->commit(describeGame(), *platform::fromBase64(kBlankCover), GetBytes(savedata_),
                           whileAlive(owner_, committed));
}

void GP_SavedGames_QOR::playService_And_Load(std::function<void(const std::string&)> loadCompFunc) {
  loadCompFunc_ = std::move(loadCompFunc);
  signIn([this] { chooseGame(); });
}

void GP_SavedGames_QOR::chooseGame() {
  const auto listed = [this](Status status, const std::vector<SavedGameInfo>& games) {
    // An internal error of the service is shown to the player as a missing connection; other
    // failures of the list carry a code.
    if (status == Status::InternalError) return owner_.cloudSaveLoadViewMana->loadState(LoadState::Offline);
    if (status != Status::Success) return loadFailed("[Error 51020]");
    // Has to come before the search below, whose result could not be dereferenced for an empty
    // list.
    if (games.empty()) return loadFailed("[Error 51018]");
    // The game with the longest stated play time is loaded, whatever its name; among equals, the
    // first in the list.
    openForLoad(std::ranges::max_element(games, {}, &SavedGameInfo::playedSeconds)->name);
  };
  SavedGames::inst->list(whileAlive(owner_, listed));
}

void GP_SavedGames_QOR::openForLoad(const std::string& name) {
  // The name is copied into the callback, because the list that it comes from may be gone when the
  // answer arrives.
  const auto opened = [this, name](Status status) {
    status == Status::Success ? read(name) : loadFailed("[Error 51021]");
  };
  SavedGames::inst->open(name, whileAlive(owner_, opened));
}

void GP_SavedGames_QOR::read(const std::string& name) {
  const auto received = [this](Status status, const Bytes& data) {
    if (status != Status::Success) return loadFailed("[Error 51022]");
    // A game that opens and reads well but holds no bytes counts as no backup, not as a failure.
    if (data.empty()) return owner_.cloudSaveLoadViewMana->loadState(LoadState::NoBackup);
    loadCompFunc_(GetString(data));
  };
  SavedGames::inst->read(name, whileAlive(owner_, received));
}

void GP_SavedGames_QOR::loadFailed(std::string_view errorCode) {
  owner_.cloudSaveLoadViewMana->loadState(LoadState::Failed, errorCode);
}

// Writes two bytes for each character, the low one first and the high one left at zero, so "AB"
// becomes 41 00 42 00 in hexadecimal. That suits the data string, which is plain ASCII after its
// URL escape.
Bytes GP_SavedGames_QOR::GetBytes(std::string_view text) {
  Bytes bytes(2 * text.size());
  for (std::size_t index = 0; index < text.size(); ++index) bytes[2 * index] = text[index];
  return bytes;
}

std::string GP_SavedGames_QOR::GetString(ByteView bytes) {
  std::string text;
  for (std::size_t low = 0; low < bytes.size(); low += 2) {
    // Joins each pair into one character, low byte first. An odd last byte gets a high byte of
    // zero instead of a read past the end, so 41 00 42 still gives "AB".
    appendCharacter(text, bytes[low] | (low + 1 < bytes.size() ? bytes[low + 1] << 8 : 0));
  }
  return text;
}

}  // namespace quarvel
