#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace quarvel {

class Sprite;

// Points sprites and sounds at the assets folder and sets up the font and the PNG writer. It needs no display.
void setUpMedia(const std::filesystem::path& assets);

// A broken file is a FatalError.
Bitmap rasteriseSvg(const Sprite& sprite, int width, int height);

}  // namespace quarvel
