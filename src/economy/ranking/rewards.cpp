/*
 * Holds the reward table of the timed battle and answers which row a league and place earn. The
 * table is read on first use, and each query goes through load before it touches the two fields.
 * The first league's rows set the bounds of the bands, and the other leagues must repeat them, so
 * one list of bounds serves all three.
 */
#include "economy/ranking/rewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/text/localisation.h"
#include "foundation/text/table_file.h"

namespace quarvel {

using RankingHousyu = TimeRankingHousyuMana::RankingHousyu;

std::string RankingHousyu::ToString() const {
  return fmt::format("crystal:{} redBox:{} goldBoxLV2:{} goldBoxLV3:{} skill1:{} skill2:{}", crystal, redBox,
                     goldBoxLV2, goldBoxLV3, skill1, skill2);
}

// Counts of 0 and -1 are both skipped, and a space goes in front of each entry after the first. If
// nothing is left, the localised word for none is returned.
std::string RankingHousyu::GetRichStr() const {
  const std::pair<std::string, int> entries[] = {
      {L::GetIcoクリスタル(), crystal}, {L::GetIco赤宝箱(), redBox},   {L::GetIco金宝箱Lv2(), goldBoxLV2},
      {L::GetIcoスキル青(), skill1},    {L::GetIcoスキル赤(), skill2},
  };
  std::string text;
  for (const auto& [icon, count] : entries) {
    if (count > 0) text += fmt::format("{}{}<size=90%>x</size>{}", text.empty() ? "" : " ", icon, count);
  }
  return text.empty() ? L::gTMP("なし") : text;
}

int TimeRankingHousyuMana::clampLeague(int league) { return std::clamp(league, 0, kLeagues - 1); }

void TimeRankingHousyuMana::load() {
  // The list of bounds doubles as the mark that the table is loaded, which is why it is filled at
  // the very end.
  if (!zyuniNumList.empty()) return;
  const TableFile table = TableFile::asset("tables/ranking_rewards.tsv");
  if (std::ssize(table) != std::ptrdiff_t{kLeagues} * kBands)
    table.refuse("each of the three leagues needs seven rows");

  constexpr int kNone = -1;
  constexpr int kLastPlace = 100;  // percent
  // A count of a reward, or -1 for none.
  const auto count = [](const TableFile::Row& row, std::string_view column) { return row.integer(column, kNone); };

  std::vector<int> places;
  decltype(rankHousyuDict) rewards;
  for (int index = 0; const auto& row : table) {
    // Row 9 is league 1, band 2. The league must be worked out first, since the next line advances
    // the index.
    const int league = index / kBands;
    const int band = index++ % kBands;
    // A place takes the first band whose bound it does not pass, so the bounds rise.
    const int place = row.integer("place", 0, kLastPlace);
    // Equal bounds are refused too: the later of two such bands could not be reached.
    if (league == 0 && band > 0 && place <= places.back()) row.refuse("the places must rise");
    if (league == 0) places.push_back(place);
    if (row.integer("league") != league || place != places[band]) {
      row.refuse("the leagues must be in order and have the same places");
    }
    rewards[league].push_back({count(row, "crystal"), count(row, "redBox"), count(row, "goldBoxLV2"),
                               count(row, "goldBoxLV3"), count(row, "skill1"), count(row, "skill2")});
  }
  // Reading goes into locals first, so the fields don't hold a half-read table.
  zyuniNumList = std::move(places);
  rankHousyuDict = std::move(rewards);
}

const std::vector<RankingHousyu>& TimeRankingHousyuMana::GetHousyuList(int league) {
  load();
  // The clamp keeps the array index within 0 to 2 for whatever league the caller passes.
  return rankHousyuDict[clampLeague(league)];
}

const RankingHousyu* TimeRankingHousyuMana::GetHousyu(int league, int zyuni) {
  if (zyuni < 0) return nullptr;
  // This call loads the table, so it must stay ahead of the loop that reads zyuniNumList.
  const std::vector<RankingHousyu>& rows = GetHousyuList(league);
  // The bound itself belongs to its band: with bounds 10 and 20, place 10 gets the first row and
  // 11 the second. The search stops at the last band, so a place beyond all bounds still earns
  // that row.
  int band = 0;
  while (band < kBands - 1 && zyuni > zyuniNumList[band]) ++band;
  // Points into the table, which is not reloaded once filled, so it holds as long as this object
  // does.
  return &rows[band];
}

std::string TimeRankingHousyuMana::GetZyuniListStr() {
  load();
  std::string text;
  for (const int place : zyuniNumList) text += L::percent(std::to_string(place)) + "\n";
  return text;
}

std::string TimeRankingHousyuMana::GetHousyuListStr(int league) {
  std::string text;
  for (const RankingHousyu& row : GetHousyuList(league)) text += row.GetRichStr() + "\n";
  return text;
}

}  // namespace quarvel
