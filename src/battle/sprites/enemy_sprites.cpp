/*
 * Chooses enemy pictures in two steps. At the start, the rows of the monster table are spread over
 * groups of five floors; getSprite then looks up the group's row and picks one of its pictures.
 * start must therefore have run before the first enemy asks.
 */
#include "battle/sprites/enemy_sprites.h"

#include "battle/floors/geometry.h"
#include "engine/random.h"
#include "engine/render/sprite.h"

namespace quarvel {
namespace {

constexpr int kGroupFloors = DataEnemy::kGroupFloors;
constexpr int kGroupsPerHundred = DataEnemy::kGroupsPerHundred;
// The table describes the first 400 floors; above them the last hundred repeats.
constexpr int kDesignedGroups = 80;
constexpr int kNone = -1;

// The group that ends with a floor number, if it is one of the designed ones.
std::optional<int> groupOf(int floorNumber) {
  // Floor number 5 gives group 0, 400 gives 79, and 405 is already past the designed ones.
  const int group = floorNumber / kGroupFloors - 1;
  if (group < 0 || group >= kDesignedGroups) return std::nullopt;
  return group;
}

}  // namespace

void EnemyGraMane::start() {
  for (const DataEnemy::Param& row : dataEnemy.param) {
    Pictures& pictures = pictures_.emplace_back();
    pictures.ordinary.resize(row.a);
    for (int i = 0; i < row.b; ++i) pictures.bosses.push_back(Sprite::get(row.bossPicture(i)));
  }
  assignFloors();
}

void EnemyGraMane::assignFloors() {
  const auto assign = [this](int DataEnemy::Param::*first, int DataEnemy::Param::*second, int stride) {
    for (int r = 0; r < std::ssize(dataEnemy.param); ++r) {
      for (const int floorNumber : {dataEnemy.param[r].*first, dataEnemy.param[r].*second}) {
        // A row without a first floor number has its second ignored too.
        if (floorNumber == kNone) break;
        for (int group = groupOf(floorNumber).value_or(kDesignedGroups); group < kDesignedGroups; group += stride) {
          monListIDFromFloor[group] = r;
        }
      }
    }
  };

  monListIDFromFloor.fill(kDefaultRow);
  assign(&DataEnemy::Param::Every1, &DataEnemy::Param::Every2, kGroupsPerHundred);
  // Fixed floors come after the repeating ones so that they overwrite them; a stride of 80 groups
  // sets just one.
  assign(&DataEnemy::Param::Kotei1, &DataEnemy::Param::Kotei2, kDesignedGroups);
  // Ascending order matters: group 100 copies group 80, which itself was copied from group 60
  // before.
  for (std::size_t group = kDesignedGroups; group < monListIDFromFloor.size(); ++group) {
    monListIDFromFloor[group] = monListIDFromFloor[group - kGroupsPerHundred];
  }
}

const Sprite* EnemyGraMane::getSprite(int floor, int eneNum) {
  const int r = monListIDFromFloor.at(floor / kGroupFloors);
  const DataEnemy::Param& row = dataEnemy.param[r];
  const Pictures& pictures = pictures_[r];
  if (isFifthFloor(floor) && row.Mode != "big") {
    // With three bosses, enemies 0, 1 and 2 get pictures 2, 1 and 0, and later ones stay at 0.
    return pictures.bosses[row.Mode == "rb" ? Random::range(0, row.b) : std::max(0, row.b - 1 - eneNum)];
  }

  const int i = Random::range(0, row.a);
  if (!pictures.ordinary[i]) setSprite(r, i);
  return pictures.ordinary[i];
}

void EnemyGraMane::setSprite(int mlID, int r) {
  pictures_[mlID].ordinary[r] = Sprite::get(dataEnemy.param[mlID].ordinaryPicture(r));
}

}  // namespace quarvel
