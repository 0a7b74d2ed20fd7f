#pragma once

#include <array>
#include <string>
#include <vector>

namespace quarvel {

// The rewards ("housyu") of the timed ranking battle, by league and band of places. A league outside C to A counts as
// the nearest of them.
class TimeRankingHousyuMana {
 public:
  static constexpr int kLeagues = 3;  // 0 is C, 1 is B, 2 is A
  static constexpr int kBands = 7;

  // -1 is none.
  struct RankingHousyu {
    int crystal = -1;
    int redBox = -1;
    int goldBoxLV2 = -1;
    int goldBoxLV3 = -1;  // neither shown nor paid
    int skill1 = -1;      // blue skill crystals
    int skill2 = -1;      // red skill crystals

    std::string ToString() const;
    // Icons and counts on one line.
    std::string GetRichStr() const;
  };

  static int clampLeague(int league);

  const std::vector<RankingHousyu>& GetHousyuList(int league);
  // Null for a negative place.
  const RankingHousyu* GetHousyu(int league, int zyuni);
  // The two columns of the table, a line to each band.
  std::string GetZyuniListStr();
  std::string GetHousyuListStr(int league);

 private:
  void load();

  std::vector<int> zyuniNumList;  // the worst place of each band
  std::array<std::vector<RankingHousyu>, kLeagues> rankHousyuDict;
};

}  // namespace quarvel
