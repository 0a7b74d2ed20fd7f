#pragma once

#include <filesystem>
#include <optional>

#include "standins/database.h"
#include "standins/local_server.h"

namespace quarvel {

// Stands in for the game's own web server: time, ids, messages, reports, rankings and the timed battle. The other
// players in its rankings are made up.
class LocalWebServer : public LocalServer {
 public:
  explicit LocalWebServer(const std::filesystem::path& folder);

 private:
  using Request = platform::HttpRequest;
  // The pairs of a reply; nothing refuses the request.
  using Reply = std::optional<platform::HttpFields>;

  platform::HttpResponse answer(std::string_view path, const Request& request) override;

  Reply tellTime(const Request& request);
  Reply tellInfo(const Request& request);
  Reply issueMachineId(const Request& request);
  Reply issueNetworkId(const Request& request);
  Reply checkNetworkId(const Request& request);
  Reply keepPlayerData(const Request& request);
  Reply keepReport(const Request& request);
  Reply rankBestFloors(const Request& request);
  Reply rankTimes(const Request& request);
  Reply startBattle(const Request& request);
  Reply keepBattleFloor(const Request& request);
  Reply tellBattleResult(const Request& request);

  // The stable id of an owner, made at the first request.
  Reply issueId(std::string_view kind, std::string_view owner);
  // The best floor of a player's battle, under the key `floorKey`, and its place.
  Reply standing(const Request& request, std::int64_t day, std::string_view floorKey);

  std::filesystem::path reportsFolder_;
  Database database_;
};

}  // namespace quarvel
