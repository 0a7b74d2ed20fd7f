#pragma once

#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace quarvel {

// Pictures of the screen, for sharing. The window and the driver each supply the means.
struct Capture {
  // The scene as it stands now, at the device's size; nothing when it cannot be drawn.
  static std::optional<Bitmap> screen() { return grab ? grab() : std::nullopt; }
  // The bytes of a PNG file; empty on failure.
  static std::string png(const Bitmap& bitmap) { return encodePng ? encodePng(bitmap) : std::string(); }

  static inline std::optional<Bitmap> (*grab)() = nullptr;
  static inline std::string (*encodePng)(const Bitmap&) = nullptr;
};

}  // namespace quarvel
