#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/bytes.h"

namespace quarvel::platform {

struct SavedGameInfo {
  std::string name;
  std::string description;
  std::int64_t playedSeconds = 0;
};

// The player's account-bound store of named blobs. Every call is answered once, on a later frame.
class SavedGames {
 public:
  enum class Status { Success = 1, Timeout = -1, InternalError = -2, AuthenticationError = -3, BadInput = -4 };

  // The service that the game uses. Whoever installs one owns it.
  static inline SavedGames* inst = nullptr;

  virtual ~SavedGames() = default;
  virtual void signIn(bool interactive, std::function<void(bool signedIn)> done) = 0;
  virtual void list(std::function<void(Status, const std::vector<SavedGameInfo>&)> done) = 0;
  // Makes an empty saved game when there is none of that name. Reading and committing need an open one.
  virtual void open(const std::string& name, std::function<void(Status)> done) = 0;
  virtual void read(const std::string& name, std::function<void(Status, const Bytes&)> done) = 0;
  // Replaces the details, the cover and the data together or not at all.
  virtual void commit(const SavedGameInfo& info, Bytes coverPng, Bytes data, std::function<void(Status)> done) = 0;
};

}  // namespace quarvel::platform
