/*
 * Answers the game backend's calls out of one SQLite file. A request enters at answer, which hands
 * upload addresses to receiveUpload and the rest to call; that finds the caller by the secret in a
 * header and runs the handler for the path. A handler returns the reply's data or throws a
 * Refusal, which becomes status 400. Login has to come first, since it alone issues the secrets. A
 * file is stored in three steps: initiate, PUT to the address given, then finalize, with abort as
 * the way out.
 */
#include "standins/backend.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/text/text_tools.h"
#include "online/backend/protocol.h"
#include "platform/data/crypto.h"
#include "platform/device/settings.h"

namespace quarvel {
namespace {

using nlohmann::json;

// The script runs at every opening, hence IF NOT EXISTS. The columns have no types, so SQLite
// keeps each value as it was bound, text or blob. open_uploads and files must keep the same
// columns in the same order, because finalizing copies rows with SELECT *. In open_uploads, a NULL
// content means that nothing has arrived yet.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS players (id PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS player_values (player, kind, key, value, PRIMARY KEY (player, kind, key));
  CREATE TABLE IF NOT EXISTS events (player, time, name, body);
  CREATE TABLE IF NOT EXISTS open_uploads (player, name, content, PRIMARY KEY (player, name));
  CREATE TABLE IF NOT EXISTS files (player, name, content, PRIMARY KEY (player, name));
)";

constexpr std::string_view kUploadPath = "/Upload/";
constexpr std::string_view kEntityType = "player";
// Player ids are this many characters of a digest. Another length would give returning players new
// ids and cut them off from their stored rows.
constexpr int kPlayerIdLength = 16;

// Thrown by call and the handlers, and caught in answer. It is no std::exception, so
// LocalServer::handle would not catch one thrown from receiveUpload, which runs outside that try
// block.
struct Refusal {
  PlayFabErrorCode code;
  const char* message;
};

platform::HttpResponse refuse(const Refusal& refusal) {
  return {.status = 400, .body = json{{"errorCode", refusal.code}, {"errorMessage", refusal.message}}.dump()};
}

std::string newSecret() { return platform::toHex(platform::secureRandomBytes(16)); }

// Each value comes from the settings, for example "AD" from standins.backend.title_data.AD.
json titleData() {
  json data = json::object();
  for (const char* key : {"AD", "VerUP"}) {
    data[key] = platform::settings().text(fmt::format("standins.backend.title_data.{}", key));
  }
  return data;
}

// The files that a request names, which must be the caller's own.
std::vector<std::string> ownFileNames(const std::string& player, const json& request) {
  // The token has already identified the player; the id in the body must agree with it. A missing
  // field throws a json exception, which answer turns into InvalidParams.
  if (request.at("Entity").at("Id") != player) throw Refusal{PlayFabErrorCode::NotAuthorized, "not your entity"};
  return request.at("FileNames");
}

}  // namespace

LocalBackend::LocalBackend(const std::filesystem::path& folder, std::string address)
    : LocalServer("standins.backend.fail"),
      address_(std::move(address)),
      database_(folder / "backend.sqlite", kSchema) {}

bool LocalBackend::serves(std::string_view path) {
  return path.starts_with("/Client/") || path.starts_with("/File/") || path.starts_with(kUploadPath);
}

platform::HttpResponse LocalBackend::answer(std::string_view path, const platform::HttpRequest& request) {
  // Uploads go first because their body is raw content and their reply a bare status, without the
  // JSON wrapping used below.
  if (path.starts_with(kUploadPath)) return receiveUpload(path, request);
  try {
    return {.status = 200, .body = json{{"data", call(path, request)}}.dump()};
  } catch (const Refusal& refusal) {
    return refuse(refusal);
  } catch (const json::exception&) {
    return refuse({PlayFabErrorCode::InvalidParams, "malformed request"});
  }
}

json LocalBackend::call(std::string_view path, const platform::HttpRequest& request) {
  // Login is the one call without a secret, so it must be handled before the header is looked up.
  if (path == BackendCalls::kLogin.path) return logIn(json::parse(request.body));

  struct Route {
    BackendCall call;
    json (LocalBackend::*handler)(const std::string&, const json&);
  };
  static constexpr Route kRoutes[] = {
      {BackendCalls::kGetTime, &LocalBackend::tellTime},
      {BackendCalls::kGetTitleData, &LocalBackend::tellTitleData},
      {BackendCalls::kUpdateUserData, &LocalBackend::keepUserData},
      {BackendCalls::kUpdateDisplayName, &LocalBackend::keepDisplayName},
      {BackendCalls::kWriteEvent, &LocalBackend::keepEvent},
      {BackendCalls::kUpdateStatistics, &LocalBackend::keepStatistics},
      {BackendCalls::kInitiateUploads, &LocalBackend::initiateUploads},
      {BackendCalls::kAbortUploads, &LocalBackend::abortUploads},
      {BackendCalls::kFinalizeUploads, &LocalBackend::finalizeUploads},
  };
  const Route* route = std::ranges::find(kRoutes, path, [](const Route& row) { return row.call.path; });
  if (route == std::end(kRoutes)) throw Refusal{PlayFabErrorCode::InvalidParams, "no such call"};

  // The route decides which secret counts: a session ticket does not open a call that wants an
  // entity token, nor the reverse. A missing header reads as empty, which matches no secret and
  // ends in NotAuthorized.
  const auto& secrets = route->call.header == BackendCalls::kTicket ? tickets_ : entityTokens_;
  const auto caller = secrets.find(valueOf(request.headers, route->call.header));
  if (caller == secrets.end()) throw Refusal{PlayFabErrorCode::NotAuthorized, "not logged in"};
  // The body is parsed only once the caller is known, and must be valid JSON even for calls that
  // ignore it, such as tellTime.
  return (this->*route->handler)(caller->second, json::parse(request.body));
}

json LocalBackend::logIn(const json& request) {
  const std::string customId = request.at("CustomId");
  if (customId.empty() || request.at("TitleId") != platform::settings().text("online.backend_title")) {
    throw Refusal{PlayFabErrorCode::InvalidParams, "wrong title or custom id"};
  }
  // The custom id is all it takes to log in, so only a digest of it is kept.
  const std::string player = QORStr::GetMD5HashString(customId).substr(0, kPlayerIdLength);
  // Only a login that sets CreateAccount may add a player; leaving the field out counts as false.
  if (database_.run("SELECT 1 FROM players WHERE id = ?", {player}).empty()) {
    if (!request.value("CreateAccount", false)) throw Refusal{PlayFabErrorCode::AccountNotFound, "no such account"};
    database_.run("INSERT INTO players VALUES (?)", {player});
  }

  json userData = json::object();
  // Only user data goes back, not the display name or statistics. A key "gold" with value "12"
  // becomes {"gold": {"Value": "12"}}.
  for (const auto& row :
       database_.run("SELECT key, value FROM player_values WHERE player = ? AND kind = 'data'", {player})) {
    userData[row.at(0)]["Value"] = row.at(1);
  }
  // Each login adds a new pair of secrets and leaves earlier ones valid. The references stay good
  // because map nodes do not move.
  const std::string& ticket = tickets_.emplace(newSecret(), player).first->first;
  const std::string& token = entityTokens_.emplace(newSecret(), player).first->first;
  return {
      {"PlayFabId", player},
      {"SessionTicket", ticket},
      {"EntityToken", {{"EntityToken", token}, {"Entity", {{"Id", player}, {"Type", kEntityType}}}}},
      {"InfoResultPayload", {{"UserData", userData}, {"TitleData", titleData()}, {"UserInventory", json::array()}}},
  };
}

json LocalBackend::tellTime(const std::string&, const json&) {
  // The zone is always UTC: 86400 gives 1970-01-02T00:00:00Z.
  return {{"Time", fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(static_cast<std::time_t>(now())))}};
}

json LocalBackend::tellTitleData(const std::string&, const json&) { return {{"Data", titleData()}}; }

// Inserts the value or replaces the one under the same player, kind and key; an equal value leaves
// the row untouched. The kind keeps a statistic apart from user data of the same name.
void LocalBackend::keep(const std::string& player, std::string_view kind, std::string_view key,
                        std::string_view value) {
  database_.run(
      "INSERT INTO player_values VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value "
      "WHERE value <> excluded.value",
      {player, kind, key, value});
}

json LocalBackend::keepUserData(const std::string& player, const json& request) {
  // Keys that the request leaves out keep their values. A value that is not a string makes get
  // throw, and the call is refused as malformed.
  for (const auto& [key, value] : request.at("Data").items()) keep(player, "data", key, value.get<std::string>());
  return json::object();
}

json LocalBackend::keepDisplayName(const std::string& player, const json& request) {
  keep(player, "profile", "DisplayName", request.at("DisplayName").get<std::string>());
  return json::object();
}

json LocalBackend::keepEvent(const std::string& player, const json& request) {
  // Events have no key, so repeats are all kept. The time is this server's, and a missing body is
  // stored as the text "null".
  database_.run("INSERT INTO events VALUES (?, ?, ?, ?)",
                {player, now(), request.at("EventName").get<std::string>(), request.value("Body", json()).dump()});
  return json::object();
}

json LocalBackend::keepStatistics(const std::string& player, const json& request) {
  for (const json& entry : request.at("Statistics")) {
    // The value is kept as JSON text, so the number 42 becomes "42". The latest replaces the last,
    // whether higher or lower.
    keep(player, "statistic", entry.at("StatisticName").get<std::string>(), entry.at("Value").dump());
  }
  return json::object();
}

json LocalBackend::initiateUploads(const std::string& player, const json& request) {
  json details = json::array();
  for (const std::string& name : ownFileNames(player, request)) {
    // RETURNING yields a row only if one was inserted, so an empty result means that this name is
    // already open. The row outlives a restart but its address does not; an abort then frees the
    // name.
    if (database_.run("INSERT OR IGNORE INTO open_uploads VALUES (?, ?, NULL) RETURNING 1", {player, name}).empty()) {
      throw Refusal{PlayFabErrorCode::EntityFileOperationPending, "an upload of this file is still open"};
    }
    const std::string path = std::string(kUploadPath) + newSecret();
    // Stored under the bare path, since that is what the PUT request brings; only the reply has
    // address_ in front.
    uploads_[path] = {player, name};
    details.push_back({{"FileName", name}, {"UploadUrl", address_ + path}});
  }
  return {{"UploadDetails", details}};
}

platform::HttpResponse LocalBackend::receiveUpload(std::string_view path, const platform::HttpRequest& request) {
  const auto upload = uploads_.find(path);
  if (upload == uploads_.end() || request.method != platform::HttpRequest::Method::Put) return {.status = 403};
  // Bound as bytes, so an empty body becomes an empty blob and not NULL, and still counts as
  // uploaded. A second PUT before finalizing replaces the first.
  database_.run("UPDATE open_uploads SET content = ? WHERE player = ? AND name = ?",
                {asBytes(request.body), upload->second.player, upload->second.name});
  return {.status = 201};
}

// The row and the address must go together: the row would block the next initiate, and the address
// would go on accepting content.
void LocalBackend::closeUpload(const std::string& player, const std::string& name) {
  database_.run("DELETE FROM open_uploads WHERE player = ? AND name = ?", {player, name});
  std::erase_if(uploads_,
                [&](const auto& upload) { return upload.second.player == player && upload.second.name == name; });
}

json LocalBackend::abortUploads(const std::string& player, const json& request) {
  // A name with no open upload deletes nothing and still succeeds.
  for (const std::string& name : ownFileNames(player, request)) closeUpload(player, name);
  return json::object();
}

json LocalBackend::finalizeUploads(const std::string& player, const json& request) {
  for (const std::string& name : ownFileNames(player, request)) {
    // Copies the row only if content has arrived, replacing any earlier file of that name. The
    // copy must precede closeUpload, which deletes its source.
    const auto kept = database_.run(
        "REPLACE INTO files SELECT * FROM open_uploads WHERE player = ? AND name = ? AND content NOT NULL RETURNING 1",
        {player, name});
    if (kept.empty()) throw Refusal{PlayFabErrorCode::InvalidParams, "nothing was uploaded"};
    closeUpload(player, name);
  }
  return json::object();
}

}  // namespace quarvel
