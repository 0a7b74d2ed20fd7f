#pragma once

#include "engine/text/layout.h"

namespace quarvel {

// The glyph that draws a character at that many picture pixels to a canvas unit: its fill, or with an `outline` above
// 0 (in canvas units) its outline.
GlyphKey glyphKeyOf(const PlacedCharacter& character, float pixelsPerUnit, float outline);

// How much larger than its canvas a text is drawn, given how much larger its object is, in steps: so that a scaling
// animation needs few glyph sizes.
float steppedTextZoom(float zoom);

}  // namespace quarvel
