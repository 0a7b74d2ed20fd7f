#pragma once

#include <filesystem>

#include "platform/services/saved_games.h"
#include "standins/database.h"

namespace quarvel {

// Stands in for the platform's saved games, for one player who is always signed in. The setting
// `standins.saved_games.fail` makes every call fail.
class LocalSavedGames : public platform::SavedGames {
 public:
  explicit LocalSavedGames(const std::filesystem::path& folder);

  void signIn(bool interactive, std::function<void(bool)> done) override;
  void list(std::function<void(Status, const std::vector<platform::SavedGameInfo>&)> done) override;
  void open(const std::string& name, std::function<void(Status)> done) override;
  void read(const std::string& name, std::function<void(Status, const Bytes&)> done) override;
  void commit(const platform::SavedGameInfo& info, Bytes coverPng, Bytes data,
              std::function<void(Status)> done) override;

  // Delivers the answers to the calls made so far.
  void poll();

 private:
  // Runs work on the database, which returns false when it did not find the saved game.
  static Status attempt(const std::function<bool()>& work);

  Database database_;
  std::vector<std::function<void()>> answers_;
};

}  // namespace quarvel
