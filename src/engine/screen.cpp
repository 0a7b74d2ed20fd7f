/*
 * Stores a render resolution of at least 1 by 1, then refits the canvases.
 */
#include "engine/screen.h"

#include "engine/ui/canvas.h"

namespace quarvel {

void Screen::setResolution(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  Canvas::fitAllToScreen();
}

}  // namespace quarvel
