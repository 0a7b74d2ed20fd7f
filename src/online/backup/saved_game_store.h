#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "platform/data/bytes.h"

namespace quarvel {

class CloudSaveLoadMana;

// Marks the scene object that deals with the saved-games service.
class PlayService_QOR : public Component {};

// The player's sign-in ("SineIn").
struct GP_SineIn_QOR {
  // Signs in to the saved-games service: silently, or else by asking the player a second later, unless `owner` has
  // gone by then.
  static void PlayServiceConnect(std::function<void()> successAct, std::function<void()> failedAct,
                                 const Trackable& owner);
};

// Keeps the backup data string in the platform's saved games. Every failure ends in one pop-up of its owner's view.
class GP_SavedGames_QOR {
 public:
  explicit GP_SavedGames_QOR(CloudSaveLoadMana& cloudSaveLoadMana) : owner_(cloudSaveLoadMana) {}

  // `time` is the backup's network time, for its cool-down.
  void playService_And_Save(std::string data, double time);
  // Reads the saved game with the longest played time.
  void playService_And_Load(std::function<void(const std::string&)> loadCompFunc);

  // A data string, which is ASCII, as little-endian UTF-16, and back.
  static Bytes GetBytes(std::string_view text);
  static std::string GetString(ByteView bytes);

 private:
  void signIn(std::function<void()> next);
  void openForSave(double time);
  void commit(double time);
  void chooseGame();
  void openForLoad(const std::string& name);
  void read(const std::string& name);
  void loadFailed(std::string_view errorCode);

  CloudSaveLoadMana& owner_;
  std::string savedata_;
  std::function<void(const std::string&)> loadCompFunc_;
};

}  // namespace quarvel
