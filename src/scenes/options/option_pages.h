#pragma once

#include "scenes/kit/window.h"

namespace quarvel {

class InfoWindow;
class OuenWindowC;
class RankingWindow;

// The window in which the statistics are laid out.
constexpr Vec2 kStatisticsPageSize{680, 1040};

InfoWindow& buildStatisticsPage(const kit::Window& page);
RankingWindow& buildRankingWindow(GameObject& parent);
OuenWindowC& buildReviewWindow(GameObject& parent);

}  // namespace quarvel
