#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/system/clock.h"
#include "online/backend/protocol.h"

namespace quarvel {

using TextMap = std::map<std::string, std::string, std::less<>>;
using PlayerDataPairs = std::vector<std::pair<std::string, std::string>>;
using EventBody = std::map<std::string, std::variant<bool, double, std::string>>;
using Statistics = std::map<std::string, int>;

struct PlayFabError {
  PlayFabErrorCode code = PlayFabErrorCode::Unknown;
  std::string message;
};

// What the backend tells of an account when it logs in.
struct CombinedInfo {
  TextMap UserData;
  TextMap TitleData;
};

struct LoginResult {
  std::string PlayFabId;
  std::string entityId;
  std::string entityType;
  CombinedInfo InfoResultPayload;
};

// One title of the backend and the player's login there. Every request is addressed to such a handle.
struct PlayFabTitleDataID {
  enum class DataType { Main, Sub };

  void SetSuccessLoginResult(const LoginResult& result);

  std::string setumei;  // Its label in the log.
  DataType dataType = DataType::Main;
  std::string TitleId;
  bool is無効 = false;  // Disabled: nothing is written to this title.

  std::string entityId;
  std::string entityType;
  std::string PlayFabId;
  // Secrets, filled in by a login. Never log them.
  std::string ClientSessionTicket;
  std::string EntityToken;
};

using TitleHandle = std::shared_ptr<PlayFabTitleDataID>;

// The backend's calls. Each calls exactly one of its two actions on a later frame; an answer that cannot be read is an
// error. A call that lacks its title id or its login throws std::runtime_error instead.
class PlayFabQorAPI {
 public:
  using Done = std::function<void()>;
  using Failed = std::function<void(const PlayFabError&)>;

  // Creates the account if need be.
  static void LoginWithCustomID(const TitleHandle& title, const std::string& customId,
                                std::function<void(const LoginResult&)> result, Failed error);

  static void GetTime(const TitleHandle& title, std::function<void(DateTime)> result, Failed error);
  static void GetTitleData(const TitleHandle& title, std::function<void(const TextMap&)> result, Failed error);
  static void UpdateUserData(const TitleHandle& title, const PlayerDataPairs& data, Done result, Failed error);
  static void UpdateUserTitleDisplayName(const TitleHandle& title, const std::string& name, Done result, Failed error);
  static void UpdatePlayerStatistics(const TitleHandle& title, const Statistics& statistics, Done result, Failed error);
  static void WritePlayerEvent(const TitleHandle& title, const std::string& name, const EventBody& body, Done result,
                               Failed error);

  // For a file of the player's own store. The first answers with the address to PUT its bytes to.
  static void InitiateFileUploads(const TitleHandle& title, const std::string& fileName,
                                  std::function<void(const std::string& uploadUrl)> result, Failed error);
  static void AbortFileUploads(const TitleHandle& title, const std::string& fileName, Done result, Failed error);
  static void FinalizeFileUploads(const TitleHandle& title, const std::string& fileName, Done result, Failed error);
};

}  // namespace quarvel
