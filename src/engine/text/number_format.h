#pragma once

#include <string>

namespace quarvel {

// The patterns "0" to "0.000": that many decimals, halves rounded away from zero. The value counts as its first 15
// significant digits (7 for a float), so 1.005 gives "1.01".
std::string formatFixed(double value, int decimals);
std::string formatFixed(float value, int decimals);

// Up to 15 significant digits (7 for a float) and no trailing zeros: "0.1", "1500", "1E+15", "1E-05".
std::string formatNumber(double value);
std::string formatNumber(float value);

}  // namespace quarvel
