/*
 * Loads the measures of SVG pictures on demand and remembers them by name. `find` checks the file,
 * takes the attributes from its root tag and stores the sprite; `get` turns a missing file into an
 * error, and `frames` builds numbered sequences with both. They share one Library, whose folder is
 * to be set before the first lookup, since paths are built from it.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/lasting.h"
#include "engine/log.h"

namespace quarvel {
namespace {

// Far more than any picture of the game's: the largest has 100 kB.
constexpr std::uintmax_t kMaxPictureBytes = 4 << 20;

// Sprites are handed out as pointers and frame lists as references, which hold as more are added
// because a map does not move its elements.
struct Library {
  std::filesystem::path folder;
  std::map<std::string, Sprite, std::less<>> sprites;
  std::map<std::string, std::vector<const Sprite*>, std::less<>> animations;
};

// The start tag of the root element.
std::string readRootTag(std::istream& file) {
  // Each piece ends at a `>`, so an XML declaration ahead of the root is passed over as a piece of
  // its own.
  for (std::string tag; std::getline(file, tag, '>');) {
    if (tag.find("<svg") != std::string::npos) return tag;
  }
  return {};
}

// Reads as many numbers as the attribute holds, and leaves the other values as they are.
void readAttribute(const std::string& tag, std::string_view name, std::initializer_list<float*> values) {
  // The space in front keeps `width` from matching inside `stroke-width`.
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t start = tag.find(opening);
  if (start == std::string::npos) return;
  std::istringstream numbers(tag.substr(start + opening.size()));
  for (float* value : values) {
    // After a failed read the stream stays failed: `data-pivot="0.25"` sets x and leaves y at 0.5.
    if (float number = 0; numbers >> number) *value = number;
  }
}

}  // namespace

void Sprite::setFolder(std::filesystem::path folder) { lasting<Library>().folder = std::move(folder); }

std::filesystem::path Sprite::file() const { return lasting<Library>().folder / (name + ".svg"); }

const Sprite* Sprite::find(std::string_view name) {
  auto& sprites = lasting<Library>().sprites;
  if (const auto known = sprites.find(name); known != sprites.end()) return &known->second;

  Sprite sprite;
  sprite.name = name;
  const std::filesystem::path path = sprite.file();
  std::error_code error;
  const std::filesystem::file_type kind = std::filesystem::status(path, error).type();
  // Comes before the error check, because `status` may set an error for a missing file too. The
  // miss is not stored, so a later call looks at the disk again.
  if (kind == std::filesystem::file_type::not_found) return nullptr;
  if (error) throw FatalError(fmt::format("the picture {} cannot be read: {}", path.string(), error.message()));
  // A pipe or a device would hold the start for ever.
  if (kind != std::filesystem::file_type::regular) {
    throw FatalError(fmt::format("the picture {} is not a regular file", path.string()));
  }
  // It is read up to its root tag, which may be all of it, and whole when it is first drawn.
  if (const std::uintmax_t bytes = std::filesystem::file_size(path, error); !error && bytes > kMaxPictureBytes) {
    throw FatalError(fmt::format("the picture {} is {} bytes, more than the {} that a picture may have", path.string(),
                                 bytes, kMaxPictureBytes));
  }
  std::ifstream file(path);
  if (!file) {
    throw FatalError(fmt::format("the picture {} cannot be read: {}", path.string(), std::strerror(errno)));
  }
  std::string tag = readRootTag(file);
  // An attribute at the start of a line would otherwise lack the space that `readAttribute` looks
  // for.
  std::replace(tag.begin(), tag.end(), '\n', ' ');
  readAttribute(tag, "width", {&sprite.size.x});
  readAttribute(tag, "height", {&sprite.size.y});
  readAttribute(tag, "data-pivot", {&sprite.pivot.x, &sprite.pivot.y});
  readAttribute(tag, "data-slice", {&sprite.slice.left, &sprite.slice.top, &sprite.slice.right, &sprite.slice.bottom});
  readAttribute(tag, "data-density", {&sprite.density});
  // Also catches a file with no root tag, as the size then stays 0.
  if (sprite.size.x <= 0 || sprite.size.y <= 0) {
    throw FatalError(fmt::format("the picture {} has no width and height", path.string()));
  }
  sprite.index = static_cast<int>(sprites.size());
  return &sprites.emplace(name, std::move(sprite)).first->second;
}

const Sprite* Sprite::get(std::string_view name) {
  if (const Sprite* sprite = find(name)) return sprite;
  throw FatalError(fmt::format("the picture {}/{}.svg is missing", lasting<Library>().folder.string(), name));
}

const std::vector<const Sprite*>& Sprite::frames(std::string_view folder) {
  auto& animations = lasting<Library>().animations;
  if (const auto known = animations.find(folder); known != animations.end()) return known->second;

  // Frame 0 must exist; after it the first gap ends the list, so files 0, 1 and 3 give two frames.
  std::vector<const Sprite*> frames{get(fmt::format("{}/0", folder))};
  while (const Sprite* frame = find(fmt::format("{}/{}", folder, frames.size()))) frames.push_back(frame);
  return animations.emplace(folder, std::move(frames)).first->second;
}

}  // namespace quarvel
