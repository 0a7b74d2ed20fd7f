#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/commands.h"

namespace quarvel {

// `reach N`, on the title: the run is at that best floor, with the camera on it.
void reach(Driver& driver, Arguments& arguments);

void addBattleState(nlohmann::json& state, const GameScene& scene);

}  // namespace quarvel
