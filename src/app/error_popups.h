#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class Text;

namespace platform {
class ReadError;
}
struct UnusableFile;

// The storage window. It works before the saves are read, and so speaks the device's language.
class ErrorInfoPopWindow : public Component, public Instance<ErrorInfoPopWindow> {
 public:
  // The newest text that it was asked to show in this run: for tests, and for the box at the quit.
  static inline std::string lastShown;

  Text* setumeiText = nullptr;  // the explanation
  GameObject* closeButton = nullptr;

  void Init() { publish(this); }
  void DiskFullError();
  // Opens the window with this text, or replaces the text of the open window. A notice is not replaced: the text
  // waits until the notice is closed, and then takes its place.
  void show(const std::string& text);
  // What was done at the start, which the player must get to read whatever follows.
  void showNotice(const std::string& text);
  void close();

 private:
  void open(const std::string& text);

  bool showsNotice_ = false;
  std::string waiting_;  // to be shown when the notice is closed
};

// The error messages that any part of the game may raise.
struct ErrorInfoPop {
  static void DiskFullError();
  // The message for what stopped a write: `error` is the errno value. Only a full disk is called full.
  static void StorageError(int error);
  // A save file that cannot be read stops the start, and nothing has been changed: the message names it and the
  // reason.
  static void UnreadableSave(const platform::ReadError& failure);
  // What became of the save files that could not be used at this start (save/files/codec.h), and what the game goes
  // on from: the saved game, its spare copy, or nothing (`startsAnew`). A damaged file comes first, as it tells where
  // the game goes on from.
  static void UnusableSaveFiles(const std::vector<UnusableFile>& files, bool startsAnew);
  // Asks the player to connect to the internet.
  static void NetErrorSmall();
};

}  // namespace quarvel
