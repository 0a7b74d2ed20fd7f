#pragma once

#include <string_view>

namespace quarvel {

// The version of the app, as the log shows it and the save records it.
inline constexpr std::string_view kAppVersionText = "2.3.3";
inline constexpr int kAppVersionNumber = 233;

}  // namespace quarvel
