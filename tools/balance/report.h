#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace quarvel {

// What the climbs of all seeds have measured, as trials.h gives it.
using Climbs = std::span<const nlohmann::json>;

// Markdown: each milestone with its aim, and the median and the range of the real game and of the model.
std::string paceTable(Climbs real, Climbs model);

// SVG: the best floor against hours of play, a line to a seed.
std::string pacePlot(Climbs real, Climbs model);

}  // namespace quarvel
