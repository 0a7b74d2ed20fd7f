#pragma once

#include "drive/commands.h"

namespace quarvel {

// `monkey S`: S seconds of random input, pauses, network cuts and clock jumps. It fails when the game logs an error,
// when coins or crystals are negative or not finite, and when Back and taps do not lead back to the battle, which it
// tries every two minutes and at its end. If the game quits, the time that is left stays in the World, and the script
// runner repeats the command in a new launch.
void monkey(Driver& driver, Arguments& arguments);

}  // namespace quarvel
