#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/data/bytes.h"

namespace quarvel::platform {

// The most that `readFile` takes by default. Every file the game reads is far smaller: a larger one is no file of
// the game's, and reading it whole could exhaust the memory.
constexpr std::size_t kMaxFileSize = 8 << 20;

// A file that is there but could not be read: the system refused it (no access, an I/O error), it is a folder or not
// a regular file at all (a pipe would block, a device never ends), or it is larger than the caller allows. Nothing
// was changed on disk.
class ReadError : public std::system_error {
 public:
  ReadError(int error, const std::filesystem::path& file, const std::string& why);
  const std::filesystem::path& file() const { return file_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::filesystem::path file_;
  std::string message_;
};

// Nothing when the file is missing. A read that fails is tried again a few times before it throws a ReadError.
std::optional<Bytes> readFile(const std::filesystem::path& file, std::size_t maxSize = kMaxFileSize);
std::optional<std::string> readTextFile(const std::filesystem::path& file, std::size_t maxSize = kMaxFileSize);

bool fileExists(const std::filesystem::path& file);

// Makes the folder and its missing parents, and syncs the folder above each new one, so that a power cut cannot take
// a folder away once something has been written in it. A folder whose sync failed is synced again at the next call,
// and until then the call throws: nothing is put into a folder that a cut could lose. Throws std::system_error.
void makeFolders(const std::filesystem::path& folder);

// Writes a temporary file, syncs it, renames it over `file` and syncs the folder, so that a crash, a power cut or a
// full disk leaves either the old content or the new. Makes a missing folder. A stale temporary file from an earlier
// run is removed first, or moved aside when it is no regular file. First of all it syncs the folders of a move whose
// sync failed (see moveAside). Throws std::system_error.
void replaceFile(const std::filesystem::path& file, ByteView content);

// Moves `file` into `folder`, under a name that is not in use there, and returns its new path, once the folder is
// known to outlive a power cut. Across file systems it copies, syncs and removes the original. Throws
// std::system_error, and the file then stays where it is. Once the file has moved it returns, even when the sync of
// either folder fails then: every later write and move syncs them first, and throws while that fails, so that nothing
// is written before the move is known to outlive a power cut.
std::filesystem::path moveAside(const std::filesystem::path& file, const std::filesystem::path& folder);

// Adds `text` to the end of the file, making it when it is missing. Something that is no regular file under that name
// is refused, never waited on: a pipe would block until someone reads it. Throws std::system_error.
void appendToFile(const std::filesystem::path& file, std::string_view text);

// Throws std::system_error when something other than a regular file has this name, for callers whose library opens
// the file itself. A missing file is no error.
void refuseOddFile(const std::filesystem::path& file);

// False when the file is still there. A missing file is no error.
[[nodiscard]] bool removeFile(const std::filesystem::path& file);

// The steps by which the functions above change the disk.
enum class FileOperation { MakeFolder, Create, Write, Sync, Rename, SyncFolder, Remove };

// For tests: the hook runs before every such step (a file is written in two `Write`s, so that it can be cut short).
// It returns false to fail the step as a full disk would, or it ends the process. An empty hook removes it.
using FileHook = std::function<bool(FileOperation, const std::filesystem::path&)>;
void setFileHook(FileHook hook);

}  // namespace quarvel::platform
