#pragma once

#include <vector>

namespace quarvel {

// The designed floors: row k describes floor index k. Floors above the table follow a rule (see FloorInfo).
struct DataFloor {
  struct Param {
    int ID = 0;
    double BaseHP = 0;
    double BaseATK = 0;
    double BaseCoin = 0;
    int EnemyTimes = 1;  // enemy slots, 1 to 5; the last one is the boss
    double BaseHpSc = 1;
    double BaseAtkSc = 1;
  };

  // Reads tables/floors.tsv.
  static DataFloor load();

  std::vector<Param> param;
};

}  // namespace quarvel
