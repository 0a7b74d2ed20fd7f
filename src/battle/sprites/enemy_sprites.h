#pragma once

#include <array>
#include <vector>

#include "battle/enemies/enemy_table.h"
#include "engine/scene/component.h"

namespace quarvel {

class Sprite;

// Decides which monster picture an enemy shows. Boss pictures are loaded at the start, the others on first use.
class EnemyGraMane : public Component {
 public:
  // The row for floors that no other row claims.
  static constexpr int kDefaultRow = 13;

  DataEnemy dataEnemy;
  const Sprite* takarabako = nullptr;  // the treasure-chest monster

  const Sprite* getSprite(int floor, int eneNum);
  const Sprite* getTakarabakoSprite() const { return takarabako; }

 private:
  struct Pictures {
    std::vector<const Sprite*> ordinary;
    std::vector<const Sprite*> bosses;
  };

  void start() override;
  void assignFloors();
  // Loads ordinary picture `r` of row `mlID`.
  void setSprite(int mlID, int r);

  std::array<int, 600> monListIDFromFloor{};  // the row of each group of five floors
  std::vector<Pictures> pictures_;            // by row
};

}  // namespace quarvel
