#include "standins/rivals.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/device/settings.h"

namespace quarvel {

std::vector<int> madeUpResults(std::string_view name, int count, int highest) {
  const double median = platform::settings().number(fmt::format("standins.rivals.{}.median", name));
  const double spread = platform::settings().number(fmt::format("standins.rivals.{}.spread", name));
  // A player at the upper quartile has three times as many others below as above.
  const double exponent = std::log(spread) / std::log(3.0);
  std::vector<int> results;
  for (int player = 0; player < count; ++player) {
    const double odds = (player + 0.5) / (count - player - 0.5);
    results.push_back(static_cast<int>(std::fmin(std::fmax(median * std::pow(odds, exponent), 1), highest)));
  }
  return results;
}

}  // namespace quarvel
