#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/bytes.h"

// Small encrypted files of named values in the data folder. An identifier is a relative path, optionally followed by
// "?tag=" and the name of one entry of that file; a path without a tag names a file that holds one value.
//
// Files are replaced atomically. Every function throws std::runtime_error when a file cannot be read or written, is
// damaged, or when the path would leave the data folder.
namespace quarvel::platform::keystore {

using IntPairs = std::vector<std::pair<int, int>>;
// The position of each alternative is part of the file format: add new ones at the end.
using Value = std::variant<int, float, double, std::string, std::vector<int>, std::vector<double>,
                           std::vector<std::string>, IntPairs>;

// A file that could be read, but not understood.
class DamagedFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Without a tag: whether the file exists, readable or not.
bool exists(std::string_view id);
// Also throws when there is no such value.
Value load(std::string_view id);
// Keeps the file's other entries, so it fails on a damaged file. Something under the file's name that holds no entries
// at all (a folder, a pipe, a device, a file far too large, a link that leads nowhere) is moved into `unreadable/` in
// the home, never waited on or written over, and its path there is returned.
std::optional<std::filesystem::path> save(std::string_view id, const Value& value);
// Without a tag: removes the whole file.
void remove(std::string_view id);

std::vector<std::string> tags(std::string_view path);
Bytes loadRaw(std::string_view path);
void saveRaw(std::string_view path, ByteView bytes);

}  // namespace quarvel::platform::keystore
