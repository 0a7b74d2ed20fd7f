/*
 * Claims the player's home folder for one process and hands out the paths inside it. The
 * constructor makes the subfolders, applies the home's own settings and takes the lock, and only
 * then records the folder in a shared static. The path functions read that static, so they depend
 * on a live `Home`.
 */
#include "platform/storage/folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/device/settings.h"
#include "platform/storage/files.h"

namespace quarvel::platform {
namespace {

namespace fs = std::filesystem;

fs::path& openHome() {
  static fs::path folder;
  return folder;
}

fs::path insideHome(const char* name) { return openHome().empty() ? fs::path() : openHome() / name; }

std::runtime_error unusable(const fs::path& folder, std::string_view why) {
  return std::runtime_error(fmt::format("cannot use the home folder {}: {}", folder.string(), why));
}

// A failing disk sometimes answers a second request.
constexpr int kLockAttempts = 2;
constexpr auto kPauseBetweenAttempts = std::chrono::milliseconds(20);

struct Attempt {
  int lock = -1;
  int error = 0;  // errno, when there is no lock
};

Attempt tryToLock(const fs::path& folder) {
  // The lock belongs to this open descriptor, so a successful attempt keeps it open. O_CLOEXEC
  // stops a program started from here from inheriting it and holding the lock on.
  const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) return {.error = errno};
  if (::flock(lock, LOCK_EX | LOCK_NB) == 0) return {.lock = lock};
  // Kept before the close, which may overwrite errno.
  const int error = errno;
  ::close(lock);
  return {.error = error};
}

// The system drops the lock when the process ends, however it ends, so a crash leaves no stale lock behind. Another
// game's lock is not waited for.
int lockFolder(const fs::path& folder) {
  Attempt attempt;
  for (int number = 1; number <= kLockAttempts; ++number) {
    if (number > 1) std::this_thread::sleep_for(kPauseBetweenAttempts);
    attempt = tryToLock(folder);
    if (attempt.lock >= 0) return attempt.lock;
    // Someone else holds the lock, so a retry is no help; other errors get a second attempt.
    if (attempt.error == EWOULDBLOCK) throw unusable(folder, "another Quarvel is already running there");
  }
  throw unusable(folder, std::strerror(attempt.error));
}

}  // namespace

Home::Home(const fs::path& folder) {
  if (folder.empty()) throw std::runtime_error("the home folder's name is empty");
  // Made absolute so that a later change of working directory does not move the home.
  const fs::path home = fs::absolute(folder);
  for (const char* name : {"data", "services"}) {
    try {
      makeFolders(home / name);
    } catch (const std::system_error& error) {
      throw unusable(home, error.code().message());
    }
  }
  Settings& current = settings();
  if (const fs::path own = home / "settings.toml"; fileExists(own)) current.overrideFrom(own);
  lock_ = lockFolder(home);
  // Comes last because a constructor that throws runs no destructor: a failure above leaves the
  // path functions empty.
  openHome() = home;
}

Home::~Home() {
  // The paths go before the lock does, so none is handed out once another process can take the
  // folder.
  openHome().clear();
  ::close(lock_);
}

fs::path Home::defaultFolder() {
  // A relative path there is to be ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
    return fs::path(data) / "quarvel";
  }
  // An empty HOME counts as unset, or the result would be a relative path.
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/quarvel";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder with --home");
}

fs::path homeFolder() { return openHome(); }
fs::path dataFolder() { return insideHome("data"); }
fs::path servicesFolder() { return insideHome("services"); }

const fs::path& assetsFolder() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder;
}

}  // namespace quarvel::platform
