/*
 * Builds the ranking window: tabs for the ranking types and, below them, a bar chart beside a
 * record card. The builders keep no state of their own; they store pointers to the markers and
 * labels in the RankingWindow component. That component is added before the contents, because the
 * close button and the tabs call back into it by reference.
 */
#include "scenes/kit/kit.h"
#include "scenes/options/option_pages.h"
#include "screens/options/ranking_window.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

constexpr float kTabsHeight = 152;
constexpr float kChartWidth = 304;
constexpr float kBarWidth = 36;

// The line is 12 wider than the bar, so it sticks out 6 on either side, and it starts at the bar's
// centre. The caller keeps its transform for moving it; the label is a child of the line and goes
// along.
RectTransform* quartileMarker(GameObject& bar, std::string_view text) {
  GameObject& line = image(bar, "", centred(kBarWidth + 12, 3), kText).object();
  label(line, "quartile", left(-56, 50, 26), kCaption.right()).setText(text);
  return &line.rect();
}

void buildChart(RankingWindow& ranking, GameObject& area) {
  // From the first place down.
  constexpr Color kBands[] = {kGold, kGreen, kSky, Color::rgb(0x6B7BD0)};
  constexpr int kBandCount = std::size(kBands);

  GameObject& chart =
      well(area, {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .size = {kChartWidth, 0}, .pivot = {0, 0.5f}}).object();
  // The right margin is what remains beside the bar: 304 - 72 - 36 = 196, so the bar comes out 36
  // wide, from 72 to 108.
  GameObject& bar = group(chart, "bar", fill(72, 84, kChartWidth - 72 - kBarWidth, 52));
  for (int i = 0; i < kBandCount; ++i) plate(bar, cell(i, 1, kBandCount, 2), kBands[i]);
  icon(bar, "icons/ranking", top(-70, 60, 60));
  ranking.line25RTF = quartileMarker(bar, "25%");
  ranking.line75RTF = quartileMarker(bar, "75%");

  // The flag, the arrow and the portrait are children of this group, so moving lineMyRTF carries
  // the three of them along the bar together.
  GameObject& marker = group(bar, "player", centred(kBarWidth, 0));
  ranking.lineMyRTF = &marker.rect();
  GameObject& flag = card(marker, left(kBarWidth + 32, 152, 76)).object();
  caption(flag, "上位", acrossTop(6, 24, 8), kCaption);
  ranking.myNumTMP = &label(flag, "ranking.percent", acrossBottom(10, 38, 8), kTitle.in(kGold));
  icon(marker, "ui/arrow_left", left(kBarWidth + 8, 32, 32));
  framedIcon(marker, "units/hero/10", centred(56, 56));
}

void buildRecord(RankingWindow& ranking, GameObject& area) {
  constexpr float kTotalHeight = 150;
  GameObject& side = group(area, "side", fill(kChartWidth + kGap, 0, 0, 0));
  GameObject& record = card(side, fill(0, 0, 0, kTotalHeight + kGap)).object();
  image(record, "ui/rays", top(8, 168, 168), kGold.withAlpha(0.35f));
  icon(record, "icons/floor", top(40, 104, 104));
  ranking.setumeiTMP = &label(record, "ranking.record", fill(14, 168, 14, 16), kTitle);
  GameObject& total = well(side, acrossBottom(0, kTotalHeight)).object();
  ranking.setumei2TMP = &label(total, "ranking.total", fill(14), kTitle.in(kGold));
}

}  // namespace

RankingWindow& buildRankingWindow(GameObject& parent) {
  const Window frame = window(parent, "ranking", {660, 880});
  auto& ranking = frame.root.add<RankingWindow>();
  frame.addClose([&ranking] { ranking.BUTTON_Close(); });
  ranking.titleText = &frame.title;
  ranking.tabs = tabs(frame.body, "ranking.tab", acrossTop(4, kTabsHeight), RankingWindow::kTypeCount, 3,
                      [&ranking](int type) { ranking.BUTTON_Type(type); });

  GameObject& area = group(frame.body, "standing", fill(0, kTabsHeight + 4 + kGap, 0, 4));
  buildChart(ranking, area);
  buildRecord(ranking, area);
  return ranking;
}

}  // namespace quarvel
