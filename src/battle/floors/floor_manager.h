#pragma once

#include <array>
#include <vector>

#include "battle/floors/floor_info.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/task.h"

namespace quarvel {

class EnemyFloorManager;
class Sprite;
class SpriteRenderer;

// The scene object of one floor ("matome": the bundle of its parts).
class FloorMatome : public Component {
 public:
  using Digits = std::array<const Sprite*, 10>;

  GameObject* kaidanTF = nullptr;    // the stairs
  SpriteRenderer* kabeSR = nullptr;  // the wall
  std::array<SpriteRenderer*, 4> floorNum{};

  // Once: the digits that the number does not need are destroyed.
  void SetFloorNum(int floor, const Digits& numSp);
};

// Holds the records of all floors, and builds their scene objects as play reaches them: one block of 20 floors a frame,
// the nearest to the camera first.
class FloorMana : public Component {
 public:
  // By floor index; empty until firstInit.
  static inline std::vector<FloorInfo> FloorInfos;

  EnemyFloorManager* eneFloorMana = nullptr;
  Prefab<FloorMatome> PFloor;
  // The wall of an ordinary floor and of a fifth one, and the same under heavenly light ("ten no hikari").
  const Sprite* floor1Sp = nullptr;
  const Sprite* floor2Sp = nullptr;
  const Sprite* floorTenNoHikari1Sp = nullptr;
  const Sprite* floorTenNoHikari2Sp = nullptr;
  FloorMatome::Digits numSp{};

  // Builds the records over two frames. The table must outlive the task.
  static Task<> firstInit(const DataFloor& dataFloor);
  // The same at once.
  static void buildRecords(const DataFloor& dataFloor);
  void FirstInit2FromEneFloorMana();

  // Have the floors up to index `max` built: at once, or over the coming frames.
  void SetFloorFast(int max);
  void SetFloor(int max);
  void MakeFloor(int block);
  void UPD();

 private:
  void buildFloor(int floorIndex);

  GameObject* floorObjLayer = nullptr;
  int makedFloor20 = 0;           // blocks built or queued
  std::vector<int> notMakeFloor;  // the queued ones, lowest first
};

}  // namespace quarvel
