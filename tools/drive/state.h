#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quarvel {

class Driver;

// What `state` prints and `expect` checks.
nlohmann::json gameState(Driver& driver);

}  // namespace quarvel
