#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/commands.h"

namespace quarvel {

void tapCloudChest(Driver& driver, Arguments& arguments);
// The cloud chest, the videos and the timed battle.
void addVideoState(nlohmann::json& state, const GameScene& scene);

}  // namespace quarvel
