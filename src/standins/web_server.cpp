/*
 * Answers the game's web requests from an SQLite database, the settings and made-up players.
 * `answer` finds the route for a path, checks the request's key and calls that page's method,
 * which returns pairs, or nothing to refuse. It then puts the time in front and joins the pairs
 * into one line of text. Ids, player data, reports and battle floors are kept in the database. A
 * battle runs through three pages: one gives the day, one stores a floor under the current day,
 * and one tells the place reached.
 */
#include "standins/web_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "foundation/text/text_tools.h"
#include "online/web/endpoints.h"
#include "online/web/reply.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "standins/rivals.h"

namespace quarvel {
namespace {

using platform::HttpFields;

// With 10000 taken by the reserved row, SQLite gives the next row one more than the highest id, so
// the first issued id is 10001. Both kinds of id draw from this one sequence. `issueId` relies on
// the UNIQUE pair for stable ids, and the key of `battles` allows one floor per machine, day and
// league.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS ids (id INTEGER PRIMARY KEY, kind, owner, UNIQUE (kind, owner));
  INSERT OR IGNORE INTO ids VALUES (10000, 'reserved', 'so that issued ids have five digits');
  CREATE TABLE IF NOT EXISTS player_data (machine, page, fields, PRIMARY KEY (machine, page));
  CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY, time, machine, subject, message);
  CREATE TABLE IF NOT EXISTS battles (machine, day, league, floor, PRIMARY KEY (machine, day, league));
)";

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kTopFloor = 2500;
constexpr int kSlowestSeconds = 30 * kSecondsPerDay;
constexpr int kRankedPlayers = 2000;
constexpr int kBattleRivals = 199;
// The index is the league number a request sends, 0 to 2, so the order matters: 0 is league_c.
constexpr std::string_view kLeagues[] = {"league_c", "league_b", "league_a"};

// The pairs {a, 1} and {b, 2} give a=1&b=2. Nothing is escaped here; `tellInfo` prepares its texts
// and links beforehand.
std::string join(const HttpFields& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) text += fmt::format("{}{}={}", text.empty() ? "" : "&", key, value);
  return text;
}

// Counts how many players share a result, in rising order since the map is sorted: 5, 3, 5 gives
// [3:1,5:2].
HttpFields histogramOf(const std::vector<int>& results) {
  std::map<int, int> players;
  for (const int result : results) ++players[result];
  std::vector<std::string> entries;
  entries.reserve(players.size());
  for (const auto& [result, count] : players) entries.push_back(fmt::format("{}:{}", result, count));
  return {{"outstr", fmt::format("[{}]", fmt::join(entries, ","))}};
}

// Text that is no number counts as 0 and so is refused along with zero and negatives.
bool isId(std::string_view text) { return parseNumber(text).value_or(0) > 0; }

// A reply has no way to escape its separator, so a text gets a look-alike in its place. "0" stands for none.
std::string infoValue(std::string_view name) {
  const std::string& text = platform::settings().text(fmt::format("standins.web.{}", name));
  return text.empty() ? "0" : QORStr::Rep(text, "&", "＆");
}

}  // namespace

LocalWebServer::LocalWebServer(const std::filesystem::path& folder)
    : LocalServer("standins.web.fail"), reportsFolder_(folder / "reports"), database_(folder / "web.sqlite", kSchema) {}

platform::HttpResponse LocalWebServer::answer(std::string_view path, const Request& request) {
  struct Route {
    Endpoint endpoint;
    Reply (LocalWebServer::*page)(const Request&);
  };
  static constexpr Route kRoutes[] = {
      {QORURL::url_GetTime, &LocalWebServer::tellTime},
      {QORURL::url_Info210, &LocalWebServer::tellInfo},
      {QORURL::url_GetMID181, &LocalWebServer::issueMachineId},
      {QORURL::url_GetNID, &LocalWebServer::issueNetworkId},
      {QORURL::url_GetNIDCheck, &LocalWebServer::checkNetworkId},
      {QORURL::url_GetPlayerData181, &LocalWebServer::keepPlayerData},
      {QORURL::url_GetPlayerData181AndPlayer181, &LocalWebServer::keepPlayerData},
      {QORURL::url_GetPlayerData181AndPlayerItem181, &LocalWebServer::keepPlayerData},
      {QORURL::url_FloorTimeSend206, &LocalWebServer::keepPlayerData},
      {QORURL::url_SendMail210, &LocalWebServer::keepReport},
      {QORURL::url_Ranking1, &LocalWebServer::rankBestFloors},
      {QORURL::url_Ranking2, &LocalWebServer::rankTimes},
      {QORURL::url_TiRaCurrentData, &LocalWebServer::startBattle},
      {QORURL::url_TiRaSendFl, &LocalWebServer::keepBattleFloor},
      {QORURL::url_TiRaGetZyuni, &LocalWebServer::tellBattleResult},
  };
  const Route* route = std::ranges::find(kRoutes, path, [](const Route& row) { return row.endpoint.path; });
  if (route == std::end(kRoutes)) return {.status = 404};

  Reply reply;
  // A wrong key leaves `reply` unset, so it ends in the same varerror=1 as a page that refuses.
  // Both have status 200; 404 is for unknown paths. A page that returns an empty list has
  // succeeded, and its reply holds just the time.
  if (valueOf(request.form, "s_key") == route->endpoint.requestKey()) reply = (this->*route->page)(request);
  if (!reply) return {.status = 200, .body = "varerror=1"};
  // The clients look for the time in the first pair.
  reply->emplace(reply->begin(), "time", std::to_string(now()));
  return {.status = 200, .body = join(*reply)};
}

LocalWebServer::Reply LocalWebServer::tellTime(const Request&) { return HttpFields(); }

// Texts go through `infoValue` and links through `urlEscape`, so that an & in either cannot split
// the reply into false pairs.
LocalWebServer::Reply LocalWebServer::tellInfo(const Request&) {
  const platform::Settings& settings = platform::settings();
  return HttpFields{
      {"massage", infoValue("message")},
      {"massageURL", platform::urlEscape(settings.text("standins.web.message_link"))},
      {"massageButton", infoValue("message_yes")},
      {"massageButtonNO", infoValue("message_no")},
      {"messageID", std::to_string(settings.integer("standins.web.message_id"))},
      {"messageHyouziTImes", std::to_string(settings.integer("standins.web.message_times"))},
      {"newApp", std::to_string(settings.integer("standins.web.new_app_times"))},
      {"newAppURL", platform::urlEscape(settings.text("standins.web.new_app_link"))},
      {"reBugHoukoku", settings.flag("standins.web.report_reset_faults") ? "1" : "0"},
  };
}

LocalWebServer::Reply LocalWebServer::issueId(std::string_view kind, std::string_view owner) {
  if (!isId(owner)) return std::nullopt;
  // A known pair is ignored and keeps its id, so the SELECT that follows finds the old or the new
  // id alike.
  database_.run("INSERT OR IGNORE INTO ids (kind, owner) VALUES (?, ?)", {kind, owner});
  const auto rows = database_.run("SELECT id FROM ids WHERE kind = ? AND owner = ?", {kind, owner});
  return HttpFields{{std::string(kind), rows.at(0).at(0)}};
}

LocalWebServer::Reply LocalWebServer::issueMachineId(const Request& request) {
  return issueId("MID", valueOf(request.form, "s_id"));
}

LocalWebServer::Reply LocalWebServer::issueNetworkId(const Request& request) {
  return issueId("NID", valueOf(request.form, "s_mid"));
}

LocalWebServer::Reply LocalWebServer::checkNetworkId(const Request& request) {
  const auto rows = database_.run("SELECT 1 FROM ids WHERE kind = 'NID' AND id = ?", {valueOf(request.form, "s_nid")});
  // An unknown id is not refused: the reply merely lacks the ok pair.
  return rows.empty() ? HttpFields() : HttpFields{{"ok", "1"}};
}

LocalWebServer::Reply LocalWebServer::keepPlayerData(const Request& request) {
  const std::string_view machine = valueOf(request.form, "s_mid");
  if (!isId(machine)) return std::nullopt;
  HttpFields fields = request.form;
  std::erase_if(fields, [](const auto& field) { return field.first == "s_key"; });
  // Several routes share this method; the address in the key keeps their rows apart, and a later
  // request replaces the earlier one from the same machine and page.
  database_.run("REPLACE INTO player_data VALUES (?, ?, ?)", {machine, request.url, join(fields)});
  return HttpFields();
}

LocalWebServer::Reply LocalWebServer::keepReport(const Request& request) {
  // The row comes first because its id names the file: the file of report 7 is stored as 7.zip.
  const auto rows = database_.run(
      "INSERT INTO reports (time, machine, subject, message) VALUES (?, ?, ?, ?) RETURNING id",
      {now(), valueOf(request.form, "mid"), valueOf(request.form, "subject"), valueOf(request.form, "message")});
  // The sender's file name is never used for a path.
  if (request.file) platform::replaceFile(reportsFolder_ / (rows.at(0).at(0) + ".zip"), asBytes(request.file->content));
  return HttpFields();
}

LocalWebServer::Reply LocalWebServer::rankBestFloors(const Request&) {
  return histogramOf(madeUpResults("best_floor", kRankedPlayers, kTopFloor));
}

// The request does not say which floor the time is for, so all five share one population.
LocalWebServer::Reply LocalWebServer::rankTimes(const Request&) {
  return histogramOf(madeUpResults("seconds_to_floor", kRankedPlayers, kSlowestSeconds));
}

// Whole days, so two times within the same day give the same number. `keepBattleFloor` divides the
// same way, and `tellBattleResult` takes a day number as s_dayID.
LocalWebServer::Reply LocalWebServer::startBattle(const Request&) {
  return HttpFields{{"date", std::to_string(now() / kSecondsPerDay)}};
}

LocalWebServer::Reply LocalWebServer::keepBattleFloor(const Request& request) {
  const std::string_view machine = valueOf(request.form, "s_mid");
  const std::optional<int> floor = parseInteger(valueOf(request.form, "s_floor"));
  const int league = parseInteger(valueOf(request.form, "s_league")).value_or(-1);
  if (!isId(machine) || !floor || league < 0 || league >= std::ssize(kLeagues)) return std::nullopt;
  const std::int64_t day = now() / kSecondsPerDay;
  // Keeps the best floor: after 120, a floor of 80 changes nothing, and the reply still reports
  // 120.
  database_.run("INSERT INTO battles VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET floor = max(floor, excluded.floor)",
                {machine, day, league, *floor});
  return standing(request, day, "sendFloor");
}

LocalWebServer::Reply LocalWebServer::tellBattleResult(const Request& request) {
  return standing(request, parseInteger(valueOf(request.form, "s_dayID")).value_or(-1), "GetScore");
}

LocalWebServer::Reply LocalWebServer::standing(const Request& request, std::int64_t day, std::string_view floorKey) {
  const std::string_view machine = valueOf(request.form, "s_mid");
  const int league = parseInteger(valueOf(request.form, "s_league")).value_or(-1);
  std::optional<int> own;
  std::vector<int> others;
  for (const auto& row :
       database_.run("SELECT machine, floor FROM battles WHERE day = ? AND league = ?", {day, league})) {
    // The column has no type: a row that a hand or an older build left unreadable does not count.
    const std::optional<int> floor = parseInteger(row.at(1));
    if (!floor) continue;
    if (row.at(0) == machine) {
      own = floor;
    } else {
      others.push_back(*floor);
    }
  }
  // A missing or unreadable day or league becomes -1, which matches no row stored by
  // `keepBattleFloor`, so such a request ends here. The range check also guards the index into
  // `kLeagues` below.
  if (!own || league < 0 || league >= std::ssize(kLeagues)) return HttpFields{{"DataDelete", "1"}};

  // The made-up rivals join the real players of the same battle, so a player who is alone that day
  // still gets a place among others.
  std::ranges::copy(madeUpResults(kLeagues[league], kBattleRivals, kTopFloor), std::back_inserter(others));
  // Strictly higher floors count, so ties share a place: 200 against 300, 200 and 150 has one
  // ahead and ranks 2.
  const auto ahead = std::ranges::count_if(others, [&](int floor) { return floor > *own; });
  return HttpFields{{std::string(floorKey), std::to_string(*own)},
                    {"GetSum", std::to_string(others.size() + 1)},
                    {"GetRank", std::to_string(ahead + 1)}};
}

}  // namespace quarvel
