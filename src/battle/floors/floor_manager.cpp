/*
 * Creates the records of all floors first and their scene objects later. `SetFloorFast` builds
 * blocks at once, while `SetFloor` queues them and `UPD` builds one per call. Both advance the
 * same block counter, so a block is built or queued once. The records must be complete and the
 * layer created before floors are built.
 */
#include "battle/floors/floor_manager.h"

#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "engine/render/sprite_renderer.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

constexpr int kBlockFloors = 20;
// A block reaches this far into the next one, so that the floors just above are there when a unit arrives.
constexpr int kBlockOverlap = 5;
constexpr float kDigitSpacing = 32;
constexpr float kFifthFloorLight = 0.3f;

// Rounds up to whole blocks: index 19 needs 1 block, index 20 needs 2.
int blocksUpTo(int floorIndex) { return (floorIndex + kBlockFloors) / kBlockFloors; }

void readTableFloors(const DataFloor& table) {
  std::vector<FloorInfo>& floors = FloorMana::FloorInfos;
  floors.clear();
  // Room for all floors at once, so no record moves while upper floors are built from references
  // to lower ones.
  floors.reserve(FloorInfo::kCount);
  for (int i = 0; i < FloorInfo::floorMaxTimes_dataFloorCount; ++i) floors.emplace_back(table.param.at(i));
}

// Attack and coins fall ever further behind the hit points.
void extrapolateUpperFloors() {
  std::vector<FloorInfo>& floors = FloorMana::FloorInfos;
  double atkBai = 0.005025;
  double coinBai = 2.93e-19;
  for (int i = FloorInfo::floorMaxTimes_dataFloorCount; i < FloorInfo::kCount; ++i) {
    const double bai = FloorInfo::GetBai(i);
    floors.emplace_back(floors[i - 50], floors[i - 1], i, bai, atkBai, coinBai);
    // The ratios change after use, so index 1300 still gets the starting values. Its factor of
    // 0.06825 then multiplies the coin ratio by about 0.982.
    if (i < 2000) {
      coinBai *= bai * -0.045 + 0.985;
      atkBai *= 0.999;
    } else {
      // The lower limit matters at number 2500: with a factor of about 21 the term would be
      // negative, and so would the coins of later fifth floors.
      coinBai *= std::max(0.01, bai * (i < 2400 ? -0.046 : -0.048) + 0.98);
      atkBai *= 0.9992;
    }
  }
}

}  // namespace

void FloorMatome::SetFloorNum(int floor, const Digits& numSp) {
  const std::string digits = std::to_string(floor);
  // Centres the number: three digits stand at -32, 0 and 32.
  const float left = -0.5f * kDigitSpacing * static_cast<float>(digits.size() - 1);
  for (std::size_t place = 0; place < floorNum.size(); ++place) {
    if (place < digits.size()) {
      floorNum[place]->setSprite(numSp[digits[place] - '0']);
      floorNum[place]->object().setLocalX(left + kDigitSpacing * static_cast<float>(place));
    } else {
      std::exchange(floorNum[place], nullptr)->object().destroy();
    }
  }
}

Task<> FloorMana::firstInit(const DataFloor& dataFloor) {
  // Until the next frame only the 1300 table floors exist, so higher indexes must not be used
  // before the task ends.
  readTableFloors(dataFloor);
  co_await nextFrame();
  extrapolateUpperFloors();
  co_await nextFrame();
}

void FloorMana::buildRecords(const DataFloor& dataFloor) {
  readTableFloors(dataFloor);
  extrapolateUpperFloors();
}

void FloorMana::FirstInit2FromEneFloorMana() { floorObjLayer = &object().addChild("FloorObjs"); }

void FloorMana::SetFloorFast(int max) {
  for (; makedFloor20 < blocksUpTo(max); ++makedFloor20) MakeFloor(makedFloor20);
}

void FloorMana::SetFloor(int max) {
  for (; makedFloor20 < blocksUpTo(max); ++makedFloor20) notMakeFloor.push_back(makedFloor20);
}

void FloorMana::UPD() {
  if (notMakeFloor.empty()) return;
  const auto queued = static_cast<float>(notMakeFloor.size());
  // The clamp keeps the position on an entry: with 8 blocks queued, 0.5 picks entry 4 and 1 picks
  // entry 7.
  const float position = std::clamp(GameCamera::inst->GetWariaiY() * queued, 0.0f, queued - 1);
  const auto nearest = notMakeFloor.begin() + static_cast<int>(position);
  MakeFloor(*nearest);
  notMakeFloor.erase(nearest);
}

void FloorMana::MakeFloor(int block) {
  const int first = block * kBlockFloors;
  const int end = std::min(first + kBlockFloors + kBlockOverlap, FloorInfo::kCount);
  for (int i = first; i < end; ++i) {
    // Blocks overlap: block 0 covers indexes 0 to 24 and block 1 starts at 20, so floors already
    // built are passed over.
    if (!eneFloorMana->floorA[i]) buildFloor(i);
  }
}

void FloorMana::buildFloor(int floorIndex) {
  FloorMatome& floor = PFloor.instantiate(*floorObjLayer);
  // This entry is what `MakeFloor` checks, and it keeps the floor from being built twice.
  eneFloorMana->floorA[floorIndex] = &floor.object();
  floor.object().setLocalPosition({0, EnemyFloorManager::GetFloorY(floorIndex)});
  floor.kaidanTF->setLocalX(kStairsX * static_cast<float>(walkDirection(floorIndex)));

  const bool heavenlyLight = SoldierSkillMana::Is兵士スキル_天女_天の光();
  if (isFifthFloor(floorIndex)) {
    Color& tint = floor.kabeSR->color;
    tint = {tint.r + kFifthFloorLight, tint.g + kFifthFloorLight, tint.b + kFifthFloorLight, tint.a};
    floor.kabeSR->setSprite(heavenlyLight ? floorTenNoHikari2Sp : floor2Sp);
  } else {
    floor.kabeSR->setSprite(heavenlyLight ? floorTenNoHikari1Sp : floor1Sp);
  }
  floor.SetFloorNum(floorIndex + 1, numSp);
  // A floor that is not yet open lies flat until it grows in.
  floor.object().setScaleY(floorIndex < EnemyFloorManager::ActiveFloorNumMax.GetValue() ? 1 : 0);
}

}  // namespace quarvel
