#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/commands.h"

namespace quarvel {

// `give skill KIND INDEX LEVEL` and `give skill-crystals COLOUR N`, after their first two words.
void giveSkill(Arguments& arguments);
void giveSkillCrystals(Arguments& arguments);

void addSkillState(nlohmann::json& state);

}  // namespace quarvel
