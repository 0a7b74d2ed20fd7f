#pragma once

#include <cstdint>
#include <vector>

namespace quarvel {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Pixels with straight alpha, in rows from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

  Rgba& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0, height = 0;
  std::vector<Rgba> pixels;
};

}  // namespace quarvel
