#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "platform/storage/folders.h"

namespace quarvel::platform {
namespace {

namespace fs = std::filesystem;

// A failing disk sometimes answers a second request.
constexpr int kReadAttempts = 3;
constexpr auto kPauseBetweenReads = std::chrono::milliseconds(20);

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~Descriptor() {
    if (isOpen()) ::close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

FileHook& fileHook() {
  static FileHook hook;
  return hook;
}

// The folders made in this run whose parent has not been synced since: their names may not outlive a power cut.
std::set<fs::path>& undurableFolders() {
  static std::set<fs::path> folders;
  return folders;
}

// The folders whose sync failed after a file was moved out of one into the other, in the order in which they are to be
// synced: the file's new folder first, so that no cut can take it from both. Until then nothing more is written.
std::vector<fs::path>& foldersOfUnsyncedMoves() {
  static std::vector<fs::path> folders;
  return folders;
}

bool allowed(FileOperation operation, const fs::path& path) { return !fileHook() || fileHook()(operation, path); }

[[noreturn]] void fail(int error, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

void begin(FileOperation operation, const fs::path& path) {
  if (!allowed(operation, path)) fail(ENOSPC, path);
}

// Some file systems cannot sync a folder at all; there nothing better can be done.
void syncFolder(const fs::path& folder) {
  begin(FileOperation::SyncFolder, folder);
  const Descriptor opened(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
  if (!opened.isOpen()) fail(errno, folder);
  if (::fsync(opened.number()) != 0 && errno != EINVAL && errno != ENOTSUP) fail(errno, folder);
}

// Throws while one of them fails still.
void syncFoldersOfMoves() {
  std::vector<fs::path>& folders = foldersOfUnsyncedMoves();
  while (!folders.empty()) {
    syncFolder(folders.front());
    folders.erase(folders.begin());
  }
}

void writeAll(int out, const fs::path& path, ByteView bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(out, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) fail(errno, path);
    if (written > 0) bytes = bytes.subspan(written);
  }
}

void writeAndSync(const fs::path& file, ByteView content) {
  begin(FileOperation::Create, file);
  const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!out.isOpen()) fail(errno, file);
  const std::size_t half = content.size() / 2;
  begin(FileOperation::Write, file);
  writeAll(out.number(), file, content.first(half));
  begin(FileOperation::Write, file);
  writeAll(out.number(), file, content.subspan(half));
  begin(FileOperation::Sync, file);
  if (::fsync(out.number()) != 0) fail(errno, file);
}

void moveFile(const fs::path& from, const fs::path& to) {
  begin(FileOperation::Rename, to);
  if (::rename(from.c_str(), to.c_str()) != 0) fail(errno, to);
}

void removeOrFail(const fs::path& file) {
  begin(FileOperation::Remove, file);
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) fail(errno, file);
}

// A copy that is synced before the original goes, for a move that rename cannot do.
void copyThenRemove(const fs::path& from, const fs::path& to) {
  {
    const Descriptor in(from, O_RDONLY | O_NOFOLLOW);
    if (!in.isOpen()) fail(errno, from);
    begin(FileOperation::Create, to);
    const Descriptor out(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!out.isOpen()) fail(errno, to);
    try {
      begin(FileOperation::Write, to);
      for (std::uint8_t block[1 << 16];;) {
        const ssize_t count = ::read(in.number(), block, sizeof block);
        if (count == 0) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail(errno, from);
        writeAll(out.number(), to, ByteView(block, static_cast<std::size_t>(count)));
      }
      begin(FileOperation::Sync, to);
      if (::fsync(out.number()) != 0) fail(errno, to);
    } catch (const std::system_error&) {
      ::unlink(to.c_str());
      throw;
    }
  }
  syncFolder(to.parent_path());
  removeOrFail(from);
}

// Not the kind of file a save can replace: it is taken out of the way whole, so that nothing in it is lost.
void clearStaleTemporary(const fs::path& temporary) {
  struct stat found {};
  if (::lstat(temporary.c_str(), &found) != 0) return;
  // A file that cannot be removed may still be written over; the write says so when it cannot.
  if (S_ISREG(found.st_mode) || S_ISLNK(found.st_mode)) {
    if (allowed(FileOperation::Remove, temporary)) ::unlink(temporary.c_str());
    return;
  }
  if (homeFolder().empty()) fail(EEXIST, temporary);
  moveAside(temporary, homeFolder() / "unreadable");
}

std::optional<int> readOnce(const fs::path& file, std::size_t maxSize, auto& content) {
  const Descriptor in(file, O_RDONLY | O_NONBLOCK);
  if (!in.isOpen()) return errno;
  struct stat found {};
  if (::fstat(in.number(), &found) != 0) return errno;
  if (S_ISDIR(found.st_mode)) throw ReadError(EISDIR, file, "it is a folder");
  if (!S_ISREG(found.st_mode)) throw ReadError(EINVAL, file, "it is not a regular file");
  if (static_cast<std::uintmax_t>(found.st_size) > maxSize) {
    throw ReadError(EFBIG, file,
                    fmt::format("it has {} bytes, more than the {} that it may have", found.st_size, maxSize));
  }
  content.clear();
  for (char block[1 << 14];;) {
    const ssize_t count = ::read(in.number(), block, sizeof block);
    if (count == 0) return std::nullopt;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    content.insert(content.end(), block, block + count);
    if (content.size() > maxSize) throw ReadError(EFBIG, file, "it grows while it is read");
  }
}

template <typename Content>
std::optional<Content> readAll(const fs::path& file, std::size_t maxSize) {
  Content content;
  int error = 0;
  for (int attempt = 1; attempt <= kReadAttempts; ++attempt) {
    if (attempt > 1) std::this_thread::sleep_for(kPauseBetweenReads);
    const std::optional<int> failure = readOnce(file, maxSize, content);
    if (!failure) return content;
    error = *failure;
    if (error == ENOENT || error == ENOTDIR) return std::nullopt;
  }
  throw ReadError(error, file, std::strerror(error));
}

}  // namespace

ReadError::ReadError(int error, const fs::path& file, const std::string& why)
    : std::system_error(error, std::generic_category()),
      file_(file),
      message_(fmt::format("cannot read {}: {}", file.string(), why)) {}

std::optional<Bytes> readFile(const fs::path& file, std::size_t maxSize) { return readAll<Bytes>(file, maxSize); }
std::optional<std::string> readTextFile(const fs::path& file, std::size_t maxSize) {
  return readAll<std::string>(file, maxSize);
}

bool fileExists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(file, ignored));
}

void makeFolders(const fs::path& folder) {
  if (folder.empty()) return;
  const fs::path parent = folder.parent_path();
  if (!fs::is_directory(folder)) {
    if (parent != folder) makeFolders(parent);
    begin(FileOperation::MakeFolder, folder);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) fail(errno, folder);
    undurableFolders().insert(folder);
  }
  // Until its parent is synced, a cut may take the folder away with whatever was put in it.
  if (!undurableFolders().contains(folder)) return;
  syncFolder(parent);
  undurableFolders().erase(folder);
}

void replaceFile(const fs::path& file, ByteView content) {
  syncFoldersOfMoves();
  makeFolders(file.parent_path());
  const fs::path temporary = fs::path(file) += ".tmp";
  clearStaleTemporary(temporary);
  try {
    writeAndSync(temporary, content);
    moveFile(temporary, file);
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  syncFolder(file.parent_path());
}

fs::path moveAside(const fs::path& file, const fs::path& folder) {
  syncFoldersOfMoves();
  makeFolders(folder);
  fs::path target = folder / file.filename();
  for (int copy = 2; fileExists(target); ++copy) target = folder / fmt::format("{}.{}", file.filename().string(), copy);
  try {
    moveFile(file, target);
  } catch (const std::system_error& failure) {
    if (failure.code().value() != EXDEV) throw;
    copyThenRemove(file, target);
  }
  // The file is in its new place now. Should a sync fail, moving it again would fail for want of it: the next write
  // syncs these folders first, and fails with the sync's own error while it still does.
  foldersOfUnsyncedMoves().insert(foldersOfUnsyncedMoves().end(), {folder, file.parent_path()});
  try {
    syncFoldersOfMoves();
  } catch (const std::system_error&) {
    // Ignored: the next write syncs them, as above.
  }
  return target;
}

void appendToFile(const fs::path& file, std::string_view text) {
  const Descriptor out(file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
  if (!out.isOpen()) fail(errno, file);
  struct stat found {};
  if (::fstat(out.number(), &found) != 0) fail(errno, file);
  if (!S_ISREG(found.st_mode)) fail(EINVAL, file);
  writeAll(out.number(), file, asBytes(text));
}

void refuseOddFile(const fs::path& file) {
  struct stat found {};
  if (::stat(file.c_str(), &found) != 0) {
    if (errno == ENOENT) return;
    fail(errno, file);
  }
  if (!S_ISREG(found.st_mode)) {
    throw std::system_error(EINVAL, std::generic_category(),
                            file.string() + " is no regular file, and is left as it is");
  }
}

bool removeFile(const fs::path& file) {
  if (!fileExists(file)) return true;
  return allowed(FileOperation::Remove, file) && ::unlink(file.c_str()) == 0;
}

void setFileHook(FileHook hook) { fileHook() = std::move(hook); }

}  // namespace quarvel::platform
