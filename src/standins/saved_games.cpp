/*
 * Keeps saved games in an SQLite table and answers calls about them in two steps. A request that
 * needs the database does its work at once through `attempt`, which turns the outcome into a
 * status, and the callback is bound to that result in `answers_`. Callbacks run when `poll` is
 * called, so a caller does not get its answer from inside its own request.
 */
#include "standins/saved_games.h"

#include <fmt/format.h>

#include <utility>

#include "engine/log.h"
#include "platform/device/settings.h"

namespace quarvel {
namespace {

// The defaults let `open` insert a bare name: a game just opened lists with 0 seconds and reads as
// empty data with Success.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS saved_games (
    name PRIMARY KEY, description DEFAULT '', played_seconds DEFAULT 0, cover DEFAULT x'', data DEFAULT x'');
)";

bool switchedOff() { return platform::settings().flag("standins.saved_games.fail"); }

}  // namespace

LocalSavedGames::LocalSavedGames(const std::filesystem::path& folder)
    : database_(folder / "saved_games.sqlite", kSchema) {}

LocalSavedGames::Status LocalSavedGames::attempt(const std::function<bool()>& work) {
  if (switchedOff()) return Status::InternalError;
  try {
    return work() ? Status::Success : Status::BadInput;
  } catch (const std::exception& fault) {
    logWarning(fmt::format("the local saved games failed: {}", fault.what()));
    return Status::InternalError;
  }
}

// The flag is read here and bound as a value, so changing the setting before `poll` does not alter
// this answer.
void LocalSavedGames::signIn(bool, std::function<void(bool)> done) {
  answers_.push_back(std::bind(done, !switchedOff()));
}

void LocalSavedGames::list(std::function<void(Status, const std::vector<platform::SavedGameInfo>&)> done) {
  std::vector<platform::SavedGameInfo> games;
  const Status status = attempt([&] {
    for (const auto& row : database_.run("SELECT name, description, played_seconds FROM saved_games ORDER BY rowid")) {
      games.push_back({row.at(0), row.at(1), std::stoll(row.at(2))});
    }
    return true;
  });
  answers_.push_back(std::bind(done, status, std::move(games)));
}

void LocalSavedGames::open(const std::string& name, std::function<void(Status)> done) {
  const Status status = attempt([&] {
    // An existing row is ignored, not replaced, so opening a game again keeps its data.
    database_.run("INSERT OR IGNORE INTO saved_games (name) VALUES (?)", {name});
    return true;
  });
  answers_.push_back(std::bind(done, status));
}

void LocalSavedGames::read(const std::string& name, std::function<void(Status, const Bytes&)> done) {
  Bytes data;
  const Status status = attempt([&] {
    const auto rows = database_.run("SELECT data FROM saved_games WHERE name = ?", {name});
    if (!rows.empty()) data = toBytes(rows.front().at(0));
    return !rows.empty();
  });
  answers_.push_back(std::bind(done, status, std::move(data)));
}

void LocalSavedGames::commit(const platform::SavedGameInfo& info, Bytes coverPng, Bytes data,
                             std::function<void(Status)> done) {
  const Status status = attempt([&] {
    // RETURNING gives a row for an updated game. A name that was never opened updates nothing and
    // ends as BadInput.
    const auto changed = database_.run(
        "UPDATE saved_games SET description = ?, played_seconds = ?, cover = ?, data = ? WHERE name = ? RETURNING 1",
        {info.description, info.playedSeconds, ByteView(coverPng), ByteView(data), info.name});
    return !changed.empty();
  });
  answers_.push_back(std::bind(done, status));
}

void LocalSavedGames::poll() {
  // The queue is emptied first: a callback may make new calls, which then wait for the next `poll`
  // instead of growing the vector under this loop.
  for (const auto& answer : std::exchange(answers_, {})) answer();
}

}  // namespace quarvel
