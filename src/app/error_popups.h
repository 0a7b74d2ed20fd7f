#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class Text;

namespace platform {
class ReadError;
}

// The storage window. It works before the saves are read, and so speaks the device's language.
class ErrorInfoPopWindow : public Component, public Instance<ErrorInfoPopWindow> {
 public:
  // The last text it showed in this run, for tests.
  static inline std::string lastShown;

  Text* setumeiText = nullptr;  // the explanation
  GameObject* closeButton = nullptr;

  void Init() { publish(this); }
  void DiskFullError();
  // Opens the window with this text, or replaces the text of the open window.
  void show(const std::string& text);
  void close();
};

// The error messages that any part of the game may raise.
struct ErrorInfoPop {
  static void DiskFullError();
  // The message for what stopped a write: `error` is the errno value. Only a full disk is called full.
  static void StorageError(int error);
  // A save file that cannot be read: the message names it and the reason.
  static void UnreadableSave(const platform::ReadError& failure);
  // Damaged save files were moved into `folder` at this start.
  static void SavesSetAside(const std::filesystem::path& folder);
  // A backup file could not be read beside a good main file: the game goes on, and the file is left as it is.
  static void UnreadableBackup(const platform::ReadError& failure);
  // Asks the player to connect to the internet.
  static void NetErrorSmall();
};

}  // namespace quarvel
