#pragma once

#include "drive/commands.h"

namespace quarvel {

// `spoil-save PERCENT`, before a launch's first frame: replaces that share of the values in both save files by extreme,
// negative, non-finite or missing ones, chosen by the seed. The files still decode, and claim no newer version.
void spoilSave(Driver& driver, Arguments& arguments);

}  // namespace quarvel
