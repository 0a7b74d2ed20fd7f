#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/commands.h"

namespace quarvel {

// "give WHAT ...": hands the player something through the game's own mediator.
void give(Driver& driver, Arguments& arguments);

// Adds the purse, the levels and the chests. The save must be loaded.
void addEconomyState(nlohmann::json& state);

}  // namespace quarvel
