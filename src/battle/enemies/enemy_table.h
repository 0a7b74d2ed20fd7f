#pragma once

#include <string>
#include <vector>

namespace quarvel {

// Which monster lives on which floors. A monster takes a whole group of five floors, named by the number of the
// group's last floor; -1 names none.
struct DataEnemy {
  static constexpr int kGroupFloors = 5;
  static constexpr int kGroupsPerHundred = 20;

  struct Param {
    int ID = 0;
    std::string Sprites;  // the folder of its pictures
    int a = 0;            // ordinary pictures
    int b = 0;            // boss pictures
    std::string Mode;  // on a fifth floor: "b" one boss picture to a slot, "rb" a random one, "big" the ordinary ones
    int Every1 = -1;   // this group and the same one in every following hundred floors
    int Every2 = -1;
    int Every3 = -1;
    int Kotei1 = -1;  // kotei, fixed: just this group, whatever else claims it
    int Kotei2 = -1;
    int Kotei3 = -1;

    // The names of its pictures, from 0.
    std::string ordinaryPicture(int index) const;
    std::string bossPicture(int index) const;
  };

  // Reads tables/enemies.tsv, in which every group of the first hundred floors must have its monster and every
  // monster its pictures.
  static DataEnemy load();

  std::vector<Param> param;
};

}  // namespace quarvel
