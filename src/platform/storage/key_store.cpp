/*
 * Stores typed values in encrypted files under the data folder, each named by a path and an
 * optional tag. A tagged lookup decodes the whole file, and saving a value reads all the entries,
 * changes one and writes the file anew through `replaceFile`. Reading tells apart a file that
 * cannot be read, which `save` may move aside, from one whose content does not decode. The raw
 * functions move a file's bytes as they are, without decoding them.
 */
#include "platform/storage/key_store.h"

#include <msgpack.hpp>

#include "platform/data/compression.h"
#include "platform/data/crypto.h"
#include "platform/device/settings.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

// A file is a random IV, then AES of zlib of a MessagePack map from tag to [type, value]. The zlib checksum is what
// exposes damage. The value of a file without tags stands under the empty tag.
namespace quarvel::platform::keystore {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kTagMark = "?tag=";
constexpr int kKeyIterations = 1000;
constexpr int kCompressionLevel = 5;
constexpr std::size_t kIvSize = sizeof(AesKey::iv);
constexpr std::size_t kMaxPlainSize = 1 << 20;
constexpr std::size_t kMaxDepth = 8;

struct Address {
  fs::path file;
  std::string tag;
};

fs::path fileAt(std::string_view path) {
  const fs::path relative(path);
  // Any ".." is refused, even in "a/../b", which would stay inside the data folder.
  const bool escapes = relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end();
  if (path.empty() || escapes) throw std::runtime_error(fmt::format("\"{}\" is no key-store path", path));
  if (dataFolder().empty()) throw std::runtime_error("there is no data folder");
  return dataFolder() / relative;
}

Address addressOf(std::string_view id) {
  const std::size_t mark = id.find(kTagMark);
  // "slots/one?tag=gold" gives the file "slots/one" and the tag "gold". Only the first mark
  // splits; a second one would be part of the tag.
  if (mark == id.npos) return {fileAt(id), ""};
  return {fileAt(id.substr(0, mark)), std::string(id.substr(mark + kTagMark.size()))};
}

AesKey keyWith(ByteView iv) {
  // Derived once, since the iterations are slow. The password and salt are therefore those in the
  // settings at the first call, and later changes to them have no effect in this run.
  static const AesKey derived =
      deriveAesKey(settings().text("save.key_store_password"), asBytes(settings().text("save.salt")), kKeyIterations);
  AesKey key = derived;
  std::ranges::copy(iv, key.iv.begin());
  return key;
}

// Turns a type number known only at run time into a variant alternative. For type 2, the instances
// for 0 and 1 pass it on and the one for 2 converts; a number past the last alternative throws.
// The number is the position in `Value`, so reordering its alternatives would make existing files
// read wrongly.
template <std::size_t index = 0>
Value valueOfType(std::size_t type, const msgpack::object& stored) {
  if constexpr (index == std::variant_size_v<Value>) {
    throw msgpack::type_error();
  } else {
    if (type != index) return valueOfType<index + 1>(type, stored);
    return Value(std::in_place_index<index>, stored.as<std::variant_alternative_t<index, Value>>());
  }
}

std::optional<Entries> decode(ByteView content) {
  if (content.size() <= kIvSize) return std::nullopt;
  const std::optional<Bytes> stream = aesDecrypt(keyWith(content.first(kIvSize)), content.subspan(kIvSize));
  // The limit keeps a small file from inflating without bound.
  const std::optional<Bytes> plain = stream ? zlibInflate(*stream, kMaxPlainSize) : std::nullopt;
  if (!plain) return std::nullopt;
  try {
    // No collection can have more elements than the file has bytes.
    const std::size_t size = plain->size();
    const msgpack::object_handle root = msgpack::unpack(reinterpret_cast<const char*>(plain->data()), size, nullptr,
                                                        nullptr, {size, size, size, size, size, kMaxDepth});
    Entries entries;
    for (const auto& [tag, typed] : root->as<std::map<std::string, std::pair<std::size_t, msgpack::object>>>()) {
      entries.emplace(tag, valueOfType(typed.first, typed.second));
    }
    return entries;
  } catch (const std::exception&) {
    // Malformed MessagePack, an unknown type number and a value that does not fit its type all
    // count as damage.
    return std::nullopt;
  }
}

Bytes contentOf(const fs::path& file) {
  std::optional<Bytes> content = readFile(file);
  // `fileExists` looks at a link itself but reading follows it, so a dangling link gets past that
  // check and ends here, with an error that `save` recognises.
  if (!content) throw ReadError(ENOENT, file, "it is missing, or a link that leads nowhere");
  return std::move(*content);
}

// A missing file has no entries.
Entries readEntries(const fs::path& file) {
  if (!fileExists(file)) return {};
  std::optional<Entries> entries = decode(contentOf(file));
  if (!entries) throw DamagedFile(file.string() + " is damaged");
  return std::move(*entries);
}

void writeEntries(const fs::path& file, const Entries& entries) {
  msgpack::sbuffer buffer;
  msgpack::packer packer(buffer);
  packer.pack_map(static_cast<std::uint32_t>(entries.size()));
  for (const auto& [tag, value] : entries) {
    packer.pack(tag).pack_array(2).pack(value.index());
    std::visit([&packer](const auto& held) { packer.pack(held); }, value);
  }
  // `decode` inflates no more than this, so a larger file would be taken for damaged at the next
  // read.
  if (buffer.size() > kMaxPlainSize) throw std::runtime_error(file.string() + " would be too large to read back");

  Bytes content = secureRandomBytes(kIvSize);
  const Bytes stream = zlibCompress(asBytes({buffer.data(), buffer.size()}), kCompressionLevel);
  // `content` holds just the IV while the key is made from it; the ciphertext is appended
  // afterwards, which gives the layout that `decode` splits.
  std::ranges::copy(aesEncrypt(keyWith(content), stream), std::back_inserter(content));
  replaceFile(file, content);
}

}  // namespace

bool exists(std::string_view id) {
  const auto [file, tag] = addressOf(id);
  // Without a tag this asks only about the file. One that holds nothing but tagged entries exists,
  // yet `load` with the same id throws.
  return tag.empty() ? fileExists(file) : readEntries(file).contains(tag);
}

Value load(std::string_view id) {
  const auto [file, tag] = addressOf(id);
  auto entry = readEntries(file).extract(tag);
  if (!entry) throw std::runtime_error(fmt::format("nothing is stored at {}", id));
  return std::move(entry.mapped());
}

std::optional<fs::path> save(std::string_view id, const Value& value) {
  const auto [file, tag] = addressOf(id);
  std::optional<fs::path> setAside;
  Entries entries;
  try {
    entries = readEntries(file);
  } catch (const ReadError& failure) {
    const int error = failure.code().value();
    // A folder, a pipe, an oversized file or a dangling link holds no entries that could be read,
    // so it may be moved aside. Other errors, such as EACCES or EIO, are rethrown: the entries may
    // still be there, and writing a new file would lose them.
    const bool odd = error == EISDIR || error == EINVAL || error == EFBIG || error == ENOENT;
    if (!odd || homeFolder().empty()) throw;
    setAside = moveAside(file, homeFolder() / "unreadable");
  }
  // After a move aside `entries` is still empty, so the new file holds this value alone.
  entries.insert_or_assign(tag, value);
  writeEntries(file, entries);
  return setAside;
}

void remove(std::string_view id) {
  const auto [file, tag] = addressOf(id);
  if (tag.empty()) {
    // Without a tag the whole file goes, with every tag in it.
    if (!removeFile(file)) throw std::runtime_error("cannot remove " + file.string());
  } else if (Entries entries = readEntries(file); entries.erase(tag) > 0) {
    // Skipped when the tag was not there. Removing the last tag leaves a file with an empty map,
    // not a missing file.
    writeEntries(file, entries);
  }
}

std::vector<std::string> tags(std::string_view path) {
  std::vector<std::string> names;
  // A value stored without a tag shows up here as an empty name.
  for (const auto& [tag, value] : readEntries(fileAt(path))) names.push_back(tag);
  return names;
}

Bytes loadRaw(std::string_view path) { return contentOf(fileAt(path)); }

void saveRaw(std::string_view path, ByteView bytes) { replaceFile(fileAt(path), bytes); }

}  // namespace quarvel::platform::keystore
