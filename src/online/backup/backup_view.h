#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quarvel {

class TitleCommonBlackBackWall;
class TitlePopWindow;

// What the player sees of a backup or a restore: the dimmed title with a line of moving dots while the service works,
// and then a pop-up with the outcome.
class CloudSaveLoadViewMana : public Component {
 public:
  enum class Work { BackingUp, Restoring };
  enum class LoadState { Restored, Declined, Failed, NoBackup, Offline, Broken, NeedsUpdate };
  enum class SaveState { Saved, Failed };
  enum class LoginState { SignedIn, Failed };

  void startState(Work work);
  void loadState(LoadState state, std::string_view errorCode = {});
  void saveState(SaveState state, std::string_view errorCode = {});
  void loginState(LoginState state);
  // Closes the pop-up and lifts the wall.
  void backWallEnd();

  TitlePopWindow* titlePopWindow = nullptr;
  TitleCommonBlackBackWall* titleCommonBlackBackWall = nullptr;

 private:
  void update() override;
  void showOutcome(std::string text, std::string_view errorCode = {});

  std::string workText_;  // Empty while the service is not working.
  float textAnimeTime_ = 0;
  std::size_t textAnimeNum_ = 0;
};

}  // namespace quarvel
