#pragma once

namespace quarvel {

// Brings every value of the two records that no play can produce back within the limits that the game's arithmetic
// relies on, so that a save which decodes can be played. Real saves stay exactly as they are, and so does one from a
// newer version, whose limits are unknown. The migration must have filled the records.
void repairImpossibleValues();

}  // namespace quarvel
