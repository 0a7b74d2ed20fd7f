#pragma once

#include <filesystem>

namespace quarvel::platform {

// The player's home folder, held for as long as this object lives. Opening it makes data/ and services/, takes a lock
// that keeps a second game out, and reads the settings. Throws std::runtime_error with a line for the player.
class Home {
 public:
  explicit Home(const std::filesystem::path& folder);
  ~Home();
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;

  // $XDG_DATA_HOME/quarvel, or ~/.local/share/quarvel when that is not set or not an absolute path.
  static std::filesystem::path defaultFolder();

 private:
  int lock_ = -1;
};

// These three are empty while no home is open.
std::filesystem::path homeFolder();
std::filesystem::path dataFolder();      // Saves and the key store. Problem reports upload all of it.
std::filesystem::path servicesFolder();  // The state of the local services.

// `assets` beside the executable.
const std::filesystem::path& assetsFolder();

}  // namespace quarvel::platform
