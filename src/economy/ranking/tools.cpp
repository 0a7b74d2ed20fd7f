/*
 * Converts times to day numbers and ranks to percentages, and keeps the one delayed call that the
 * ranking screens share.
 */
#include "economy/ranking/tools.h"

#include <algorithm>

#include "foundation/system/clock.h"
#include "online/web/reply.h"

namespace quarvel {
namespace {

// These numbers come from a server or a clock, and may be anything.
int truncated(double value) { return static_cast<int>(std::clamp(value, -1e9, 1e9)); }

}  // namespace

// The value is limited before the cast, since converting a double that doesn't fit an int is
// undefined.
int TRankTool::getDayID(double unixTime) { return truncated(unixTime / kSecondsPerDay); }

double TRankTool::getUnixTime(std::string_view text) { return parseNumber(text).value_or(0); }

int TRankTool::deviceDayID() { return getDayID(QORTime::getNowTime()); }

int TRankTool::getZyuni(int rank, int sumPlayer) {
  // Rank 50 of 200 gives 25.75, cut to 25.
  return truncated(static_cast<float>(rank) / static_cast<float>(sumPlayer) * 99 + 1);
}

void TRankTool::delay(const Trackable& owner, float seconds, std::function<void()> callback) {
  dlay_Tween.kill();
  dlay_Tween = delayedCall(owner, seconds, std::move(callback));
}

}  // namespace quarvel
