#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/ids.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {

inline constexpr int kSoldierKinds = SoldierID::SoldierMaxCount;

// The soldier table: row i holds the base values of soldier kind i.
struct DataMy {
  struct Param {
    int ID = 0;
    std::string Name;   // the key of the shown name
    int Gra = 0;        // picture number
    float AddTime = 0;  // seconds between two spawns
    double Hp = 0;
    double Atk = 0;
    float Speed = 0;
    double CoinP1 = 0;  // factor of the level price
    double CoinP2 = 0;  // addend of the level price
  };

  // Reads tables/soldiers.tsv.
  static DataMy load();

  std::vector<Param> param;
};

// The values of the hero or of one soldier kind at one level. New units copy theirs from here; the history fields
// keep the factors apart for the soldier detail window.
struct dataMyPrame {
  // `param` is null for the hero.
  dataMyPrame(int id, const DataMy::Param* param);

  int id;       // soldier kind, -1 for the hero
  int lv = -1;  // -1 until first computed, 0 while the kind is locked
  BigDoubleQOR hp;
  BigDoubleQOR atk;
  float speed = 0;
  float addTime = 0;          // seconds between two spawns, at least 0.5
  bool coinDataOnly = false;  // only coinNextCost is valid
  BigDoubleQOR coinNextCost;
  std::string solName;  // in the player's language; empty for the hero

  // hp = history1 x history2 x history4 x history5; history1 holds the three numbers of a big number.
  std::array<double, 3> hp_history1{};
  double hp_history2 = 0;
  double hp_history3 = 0;
  double hp_history4 = 0;
  double hp_history5 = 0;

  // atk = (history1 + history2) x history3 x history5 x history6.
  std::array<double, 3> atk_history1{};
  double atk_history2 = 0;
  double atk_history3 = 0;
  double atk_history4 = 0;
  double atk_history5 = 0;
  double atk_history6 = 0;

  // speed is the product of the three.
  float speed_history1 = 0;
  float speed_history2 = 0;
  float speed_history3 = 0;
};

}  // namespace quarvel
