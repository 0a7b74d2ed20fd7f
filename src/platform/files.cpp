/*
 * Reads whole files, and changes the disk in steps that each ask an optional hook first. New
 * content goes to a temporary file, which is synced and then renamed over the target, and last the
 * folder is synced. That order keeps a half-written file from ever bearing the target's name.
 * Failed steps of writing and moving throw, while reading and removing report failure in their
 * result.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quarvel::platform {
namespace {

namespace fs = std::filesystem;

// Owns one file descriptor. Copying is ruled out because two owners would close the same number
// twice.
class Descriptor {
 public:
  // O_CLOEXEC keeps the descriptor out of programs that the game starts. The mode 0600 matters
  // only when a file is created.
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

bool allowed(FileOperation operation, const fs::path& path) { return !fileHook() || fileHook()(operation, path); }

[[noreturn]] void fail(int error, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

void begin(FileOperation operation, const fs::path& path) {
  if (!allowed(operation, path)) fail(ENOSPC, path);
}

void makeFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, for which there is nothing to make.
  if (folder.empty() || fileExists(folder)) return;
  begin(FileOperation::MakeFolder, folder);
  fs::create_directories(folder);
}

void writeAll(const Descriptor& out, const fs::path& path, ByteView bytes) {
  begin(FileOperation::Write, path);
  while (!bytes.empty()) {
    // The system may take fewer bytes than offered, so the loop goes on with the rest. An
    // interrupted call has written nothing and is repeated.
    const ssize_t written = ::write(out.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) fail(errno, path);
    if (written > 0) bytes = bytes.subspan(written);
  }
}

void writeAndSync(const fs::path& file, ByteView content) {
  begin(FileOperation::Create, file);
  // O_TRUNC clears what an interrupted run may have left under this name. O_NOFOLLOW makes the
  // call fail on a symbolic link instead of writing to its target.
  const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!out.isOpen()) fail(errno, file);
  const std::size_t half = content.size() / 2;
  writeAll(out, file, content.first(half));
  writeAll(out, file, content.subspan(half));
  begin(FileOperation::Sync, file);
  // Has to come before the rename, or the new name could reach the disk ahead of the data.
  if (::fsync(out.number()) != 0) fail(errno, file);
}

void moveFile(const fs::path& from, const fs::path& to) {
  begin(FileOperation::Rename, to);
  if (::rename(from.c_str(), to.c_str()) != 0) fail(errno, to);
}

// Makes a rename survive a power cut. The new file is in place by now, and some file systems cannot sync a folder,
// so a failure here is not reported.
void syncFolder(const fs::path& folder) {
  if (!allowed(FileOperation::SyncFolder, folder)) return;
  const Descriptor opened(folder, O_RDONLY | O_DIRECTORY);
  if (opened.isOpen()) ::fsync(opened.number());
}

template <typename Content>
std::optional<Content> readAll(const fs::path& file) {
  const Descriptor in(file, O_RDONLY);
  if (!in.isOpen()) return std::nullopt;
  Content content;
  for (char block[1 << 14];;) {
    // A short read is not the end of the file; only a count of 0 is.
    const ssize_t count = ::read(in.number(), block, sizeof block);
    if (count == 0) return content;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.insert(content.end(), block, block + count);
  }
}

}  // namespace

std::optional<Bytes> readFile(const fs::path& file) { return readAll<Bytes>(file); }
std::optional<std::string> readTextFile(const fs::path& file) { return readAll<std::string>(file); }

bool fileExists(const fs::path& file) {
  std::error_code ignored;
  // Looks at the name itself, so a symbolic link counts even when its target is gone.
  return fs::exists(fs::symlink_status(file, ignored));
}

void replaceFile(const fs::path& file, ByteView content) {
  makeFolder(file.parent_path());
  // "save.dat" gets "save.dat.tmp" beside it. A rename works only within one file system, which
  // the shared folder provides for.
  const fs::path temporary = fs::path(file) += ".tmp";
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
  makeFolder(folder);
  fs::path target = folder / file.filename();
  // If "save.dat" is taken, "save.dat.2" is tried, then "save.dat.3". The search is needed because
  // a rename would replace an existing file without a word.
  for (int copy = 2; fileExists(target); ++copy) target = folder / fmt::format("{}.{}", file.filename().string(), copy);
  moveFile(file, target);
  syncFolder(folder);
  return target;
}

bool removeFile(const fs::path& file) {
  if (!fileExists(file)) return true;
  // A refusal by the hook counts as a failed removal.
  return allowed(FileOperation::Remove, file) && ::unlink(file.c_str()) == 0;
}

void setFileHook(FileHook hook) { fileHook() = std::move(hook); }

}  // namespace quarvel::platform
