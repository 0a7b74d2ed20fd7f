#pragma once

#include <vector>

#include "engine/render/backend.h"

namespace quarvel {

// The pixels that drawing the list's triangles within `area` writes, each layer counted: a triangle's share of its
// bounds, times the part of them that its clip and the area leave. Exact for upright rectangles.
double filledPixels(const DrawList& list, const Rect& area);

}  // namespace quarvel
