#pragma once

#include <string>
#include <string_view>

namespace quarvel {

// What a game reset leaves in MainParameMana::errorCheckStr214 when every step has run.
inline constexpr std::string_view kExpectedResetTrace =
    "ABCDabcdefEabcFabcdez1z2z3z4z5z6z7z8z9fghiGabHabIabcdefghiJabcKabLMabdNO";

// Tells the server of a reset that left another trace, once for each such trace on this device. The report has facts
// about the device and, for all but the most advanced players, an archive of the data folder. Nothing is retried.
void reportResetTrace(const std::string& trace, bool stepFailed);

}  // namespace quarvel
