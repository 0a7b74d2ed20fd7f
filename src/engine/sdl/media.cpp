/*
 * Joins SDL's picture code to the engine: bitmaps become PNG bytes, SVG files become bitmaps, and
 * setUpMedia hands over the folders, the font source and the PNG writer.
 */
#include "engine/sdl/media.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"
#include "engine/render/capture.h"
#include "engine/render/sprite.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/noto_glyphs.h"

namespace quarvel {
namespace {

using Stream = Owned<SDL_RWops, SDL_RWclose>;

// Gives an empty string on failure. The memory stream cannot grow, so the buffer is sized
// beforehand: 100 by 100 pixels are 40,000 bytes raw and get 54,096.
std::string encodePng(const Bitmap& bitmap) {
  // Room for a picture that does not compress at all.
  std::string bytes(bitmap.pixels.size() * 5 + 4096, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  const Surface surface = surfaceOver(bitmap);
  if (!stream || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
  // The stream's position after writing is the length of the PNG.
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}

}  // namespace

void setUpMedia(const std::filesystem::path& assets) {
  Sprite::setFolder(assets / "art");
  AudioClip::setFolder(assets / "audio");
  Fonts::setSource(makeNotoGlyphs());
  Capture::encodePng = encodePng;
}

Bitmap rasteriseSvg(const Sprite& sprite, int width, int height) {
  const Stream stream(SDL_RWFromFile(sprite.file().c_str(), "rb"));
  // A file that does not open and one that does not decode both end in the error below.
  const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, height) : nullptr);
  if (!surface) {
    throw FatalError(fmt::format("the picture {} cannot be read: {}", sprite.file().string(), SDL_GetError()));
  }
  return bitmapOf(*surface);
}

}  // namespace quarvel
