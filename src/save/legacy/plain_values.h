#pragma once

namespace quarvel {

// The oldest versions kept every value under a plain identifier of its own. These conversions use such values where
// the numbered files gave nothing, and delete them at a later start, once the save records hold them. With nothing
// stored, their defaults are what a new game starts with.
void convertPlainValues();

}  // namespace quarvel
