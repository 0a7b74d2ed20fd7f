/*
 * Turns each backend call into a JSON POST, and its answer into one of the caller's two actions. A
 * public method builds the body and a reader; `send` adds address and header, parses the answer
 * and lets the reader check it. The reader does not run the caller's action but returns it bound
 * to its data, so that reading and acting stay apart. The login's reader puts the ticket and the
 * token into the shared title handle, where requestOf looks for them, so a login must have
 * succeeded before any other call.
 */
#include "online/backend/request_layer.h"

#include <fmt/format.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "foundation/actions.h"
#include "foundation/system/log.h"
#include "online/web/endpoints.h"
#include "platform/network/http.h"

namespace quarvel {
namespace {

using nlohmann::json;

// Reads the data of an answer, throwing when it cannot, and returns what is to be done with it.
using Reader = std::function<std::function<void()>(const json& data)>;

// Null when there is none. It copies nothing, however deep the answer is nested.
const json& member(const json& object, const char* name) {
  // Static, because the function returns a reference to it. A found member is a reference into
  // `object`, which must therefore outlive it. Searching a null value finds nothing, so lookups
  // can be chained without testing each step.
  static const json none;
  const auto found = object.find(name);
  return found == object.end() ? none : *found;
}

// A value of another kind counts as empty, just like a missing one.
std::string optionalText(const json& value) { return value.is_string() ? value.get<std::string>() : ""; }

std::string requiredText(const json& value) {
  std::string text = optionalText(value);
  if (text.empty()) throw std::runtime_error("a text is missing");
  return text;
}

// With `within`, the text lies one level down: {"a": {"Value": "1"}} read with "Value" gives a =
// "1". Entries without a text are skipped, and a null object gives an empty map.
TextMap textsOf(const json& object, const char* within = nullptr) {
  TextMap texts;
  for (const auto& [key, entry] : object.items()) {
    const json& value = within ? member(entry, within) : entry;
    if (value.is_string()) texts[key] = value;
  }
  return texts;
}

// "2024-03-05T07:08:09.123Z"; the game counts in whole seconds.
DateTime timeOf(const std::string& text) {
  std::tm fields{};
  // The format ends at the seconds, so the ".123Z" of the example stays unread, and timegm takes
  // the fields as UTC. Text that does not match becomes 0, which the next line rejects together
  // with every time up to the start of 1970.
  const std::time_t unixTime = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields) ? timegm(&fields) : 0;
  if (unixTime <= 0) throw std::runtime_error("a time is malformed");
  return DateTime(std::chrono::seconds(unixTime));
}

PlayFabError errorOf(const platform::HttpResponse& response, const json& answer) {
  // Status 0 means that no answer came, so there is no body to look into, and the code stays
  // Unknown.
  if (response.status == 0) return {.message = response.error};
  const json& code = member(answer, "errorCode");
  // A number that the enum does not name is kept as it is; only a missing or non-integer code
  // becomes Unknown.
  return {code.is_number_integer() ? code.get<PlayFabErrorCode>() : PlayFabErrorCode::Unknown,
          fmt::format("status {} {}", response.status, optionalText(member(answer, "errorMessage")))};
}

platform::HttpRequest requestOf(const PlayFabTitleDataID& title, const BackendCall& call, const json& body) {
  // The body is dumped with `replace`, so invalid UTF-8 in a name or value becomes a replacement
  // character; by default dump would throw.
  platform::HttpRequest request{.method = platform::HttpRequest::Method::Post,
                                .url = baseAddress("online.backend") + std::string(call.path),
                                .headers = {{"Content-Type", "application/json"}},
                                .body = body.dump(-1, ' ', false, json::error_handler_t::replace)};
  if (call.header.empty()) return request;
  const std::string& secret = call.header == BackendCalls::kTicket ? title.ClientSessionTicket : title.EntityToken;
  // Thrown before anything is sent, so it reaches the caller directly and neither action is
  // called.
  if (secret.empty()) throw std::runtime_error("Must be logged in to call this method");
  request.headers.emplace_back(call.header, secret);
  return request;
}

void send(const TitleHandle& title, const BackendCall& call, const json& body, Reader read,
          PlayFabQorAPI::Failed error) {
  // The lambda copies what it uses, the title handle included, which keeps the title alive until
  // the answer arrives.
  platform::sendHttp(requestOf(*title, call, body), [=](const platform::HttpResponse& response) {
    // With exceptions turned off, an unreadable body gives a discarded value in which `member`
    // finds nothing, so it ends as a failure below.
    const json answer = json::parse(response.body, nullptr, false);
    std::function<void()> outcome;
    PlayFabError failure = errorOf(response, answer);
    try {
      // A good status is not enough: without a "data" object `outcome` stays empty and the call
      // counts as failed. The failure was prepared beforehand, so a reader that throws only
      // replaces its message and keeps the code.
      if (const json& data = member(answer, "data"); response.ok() && data.is_object()) outcome = read(data);
    } catch (const std::runtime_error& fault) {
      failure.message = fault.what();
    }
    // Runs outside the try block. A runtime_error from the caller's own action is thus not
    // mistaken for an unreadable answer, and the failure action is not called on top of it.
    if (outcome) return outcome();
    QORLog::SystemOther(fmt::format("[{}] {} failed: {}", title->setumei, call.path, failure.message));
    NullSafe(error, failure);
  });
}

// The content is ignored, but `send` still insists on a "data" object, if only an empty one.
// `result` may be empty.
Reader ignoringData(PlayFabQorAPI::Done result) {
  return [result](const json&) { return [result] { NullSafe(result); }; };
}

// The entity comes from the login, so the handle must have been through SetSuccessLoginResult. The
// name is wrapped in an array because the request takes a list.
json fileRequest(const PlayFabTitleDataID& title, const std::string& fileName) {
  return {{"Entity", {{"Id", title.entityId}, {"Type", title.entityType}}}, {"FileNames", json::array({fileName})}};
}

}  // namespace

// Takes over only the ids; the secrets were stored by the reader in LoginWithCustomID.
void PlayFabTitleDataID::SetSuccessLoginResult(const LoginResult& result) {
  entityId = result.entityId;
  entityType = result.entityType;
  PlayFabId = result.PlayFabId;
}

void PlayFabQorAPI::LoginWithCustomID(const TitleHandle& title, const std::string& customId,
                                      std::function<void(const LoginResult&)> result, Failed error) {
  if (title->TitleId.empty()) throw std::runtime_error("リクエストにTitleIDを入れる必要あり");
  const json wanted = {{"GetPlayerProfile", true},
                       {"GetTitleData", true},
                       {"GetUserData", true},
                       {"GetUserInventory", true},
                       {"ProfileConstraints", {{"ShowDisplayName", true}}}};
  const json body = {
      {"CustomId", customId}, {"CreateAccount", true}, {"TitleId", title->TitleId}, {"InfoRequestParameters", wanted}};
  const auto read = [title, result](const json& data) {
    const json& token = member(data, "EntityToken");
    const json& entity = member(token, "Entity");
    const json& payload = member(data, "InfoResultPayload");
    // Read before the handle is touched, so an answer without a PlayFabId leaves the old secrets
    // in place.
    const LoginResult login{requiredText(member(data, "PlayFabId")),
                            optionalText(member(entity, "Id")),
                            optionalText(member(entity, "Type")),
                            {textsOf(member(payload, "UserData"), "Value"), textsOf(member(payload, "TitleData"))}};
    // Stored before `result` runs, so that action can already send further calls with this handle.
    title->ClientSessionTicket = requiredText(member(data, "SessionTicket"));
    // Optional, since only the three file calls use it. Without it they throw in requestOf, while
    // the calls that use the ticket still work.
    title->EntityToken = optionalText(member(token, "EntityToken"));
    return std::bind(result, login);
  };
  send(title, BackendCalls::kLogin, body, read, error);
}

void PlayFabQorAPI::GetTime(const TitleHandle& title, std::function<void(DateTime)> result, Failed error) {
  const auto read = [result](const json& data) {
    return std::bind(result, timeOf(requiredText(member(data, "Time"))));
  };
  send(title, BackendCalls::kGetTime, json::object(), read, error);
}

void PlayFabQorAPI::GetTitleData(const TitleHandle& title, std::function<void(const TextMap&)> result, Failed error) {
  const auto read = [result](const json& data) { return std::bind(result, textsOf(member(data, "Data"))); };
  send(title, BackendCalls::kGetTitleData, json::object(), read, error);
}

void PlayFabQorAPI::UpdateUserData(const TitleHandle& title, const PlayerDataPairs& data, Done result, Failed error) {
  // The map makes a JSON object of the pairs and holds one value per key, even if `data` repeats a
  // key.
  send(title, BackendCalls::kUpdateUserData, {{"Data", TextMap(data.begin(), data.end())}}, ignoringData(result),
       error);
}

void PlayFabQorAPI::UpdateUserTitleDisplayName(const TitleHandle& title, const std::string& name, Done result,
                                               Failed error) {
  send(title, BackendCalls::kUpdateDisplayName, {{"DisplayName", name}}, ignoringData(result), error);
}

void PlayFabQorAPI::UpdatePlayerStatistics(const TitleHandle& title, const Statistics& statistics, Done result,
                                           Failed error) {
  // An explicit array, so that no statistics are sent as [] and not as null.
  json entries = json::array();
  for (const auto& [name, value] : statistics) entries.push_back({{"StatisticName", name}, {"Value", value}});
  send(title, BackendCalls::kUpdateStatistics, {{"Statistics", entries}}, ignoringData(result), error);
}

void PlayFabQorAPI::WritePlayerEvent(const TitleHandle& title, const std::string& name, const EventBody& body,
                                     Done result, Failed error) {
  // "Body" is only created by the first entry, so an event without values goes out with its name
  // alone. Visiting the variant keeps the JSON type: a bool stays a bool, a double a number.
  json request = {{"EventName", name}};
  for (const auto& [key, value] : body)
    request["Body"][key] = std::visit([](const auto& held) { return json(held); }, value);
  send(title, BackendCalls::kWriteEvent, request, ignoringData(result), error);
}

void PlayFabQorAPI::InitiateFileUploads(const TitleHandle& title, const std::string& fileName,
                                        std::function<void(const std::string&)> result, Failed error) {
  const auto read = [result](const json& data) {
    const json& details = member(data, "UploadDetails");
    // True for a missing member as well as for an empty list, so `front` has an element to return.
    // The first is enough, as fileRequest names a single file.
    if (details.empty()) throw std::runtime_error("there are no upload details");
    return std::bind(result, requiredText(member(details.front(), "UploadUrl")));
  };
  send(title, BackendCalls::kInitiateUploads, fileRequest(*title, fileName), read, error);
}

void PlayFabQorAPI::AbortFileUploads(const TitleHandle& title, const std::string& fileName, Done result, Failed error) {
  send(title, BackendCalls::kAbortUploads, fileRequest(*title, fileName), ignoringData(result), error);
}

void PlayFabQorAPI::FinalizeFileUploads(const TitleHandle& title, const std::string& fileName, Done result,
                                        Failed error) {
  send(title, BackendCalls::kFinalizeUploads, fileRequest(*title, fileName), ignoringData(result), error);
}

}  // namespace quarvel
