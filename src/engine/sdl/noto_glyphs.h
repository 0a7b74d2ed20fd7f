#pragma once

#include "engine/text/fonts.h"

namespace quarvel {

// Glyphs of Noto Sans CJK, which fontconfig finds. A face is opened when first used; a missing one is a FatalError.
std::unique_ptr<GlyphSource> makeNotoGlyphs();

}  // namespace quarvel
