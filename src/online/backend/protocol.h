#pragma once

#include <string_view>

// What the game and its backend agree on. A call is a POST of a JSON object. It is answered with {"data": {...}}, or
// with an error status and {"errorCode": ..., "errorMessage": ...}.
namespace quarvel {

enum class PlayFabErrorCode {
  Unknown = 1,  // No answer, or one that cannot be read.
  InvalidParams = 1000,
  AccountNotFound = 1001,
  NotAuthorized = 1089,
  EntityFileOperationPending = 1350,
};

struct BackendCall {
  std::string_view path;
  std::string_view header;  // The one that proves who is calling; empty for the login.
};

struct BackendCalls {
  static constexpr std::string_view kTicket = "X-Session-Ticket";
  static constexpr std::string_view kEntityToken = "X-Entity-Token";

  static constexpr BackendCall kLogin{"/Client/LoginWithCustomID", {}};
  static constexpr BackendCall kUpdateDisplayName{"/Client/UpdateUserTitleDisplayName", kTicket};
  static constexpr BackendCall kGetTime{"/Client/GetTime", kTicket};
  static constexpr BackendCall kUpdateUserData{"/Client/UpdateUserData", kTicket};
  static constexpr BackendCall kGetTitleData{"/Client/GetTitleData", kTicket};
  static constexpr BackendCall kWriteEvent{"/Client/WritePlayerEvent", kTicket};
  static constexpr BackendCall kUpdateStatistics{"/Client/UpdatePlayerStatistics", kTicket};
  static constexpr BackendCall kInitiateUploads{"/File/InitiateFileUploads", kEntityToken};
  static constexpr BackendCall kAbortUploads{"/File/AbortFileUploads", kEntityToken};
  static constexpr BackendCall kFinalizeUploads{"/File/FinalizeFileUploads", kEntityToken};
};

}  // namespace quarvel
