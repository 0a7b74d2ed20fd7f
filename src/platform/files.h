#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/bytes.h"

namespace quarvel::platform {

// Nothing when the file is missing or cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& file);
std::optional<std::string> readTextFile(const std::filesystem::path& file);

bool fileExists(const std::filesystem::path& file);

// Writes a temporary file, syncs it and renames it over `file`, so that a crash or a full disk leaves either the old
// content or the new. Makes a missing folder. Throws std::system_error.
void replaceFile(const std::filesystem::path& file, ByteView content);

// Moves `file` into `folder`, under a name that is not in use there, and returns its new path. Throws
// std::system_error.
std::filesystem::path moveAside(const std::filesystem::path& file, const std::filesystem::path& folder);

// False when the file is still there. A missing file is no error.
bool removeFile(const std::filesystem::path& file);

// The steps by which the functions above change the disk.
enum class FileOperation { MakeFolder, Create, Write, Sync, Rename, SyncFolder, Remove };

// For tests: the hook runs before every such step (a file is written in two `Write`s, so that it can be cut short).
// It returns false to fail the step as a full disk would, or it ends the process. An empty hook removes it.
using FileHook = std::function<bool(FileOperation, const std::filesystem::path&)>;
void setFileHook(FileHook hook);

}  // namespace quarvel::platform
