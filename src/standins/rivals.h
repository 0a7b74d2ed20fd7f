#pragma once

#include <string_view>
#include <vector>

namespace quarvel {

// The results of `count` made-up players, in rising order and from 1 to `highest`. They are spread evenly over a
// log-logistic curve that the settings describe under [standins.rivals] `name`, so they are the same on every call.
std::vector<int> madeUpResults(std::string_view name, int count, int highest);

}  // namespace quarvel
