#pragma once

namespace quarvel {

// Floors are indexed from 0 (the player sees index + 1) and stacked in world units.
inline constexpr float kFloorHeight = 128;
// The stairs stand this far from the middle: on the left of even floors and on the right of odd ones.
inline constexpr float kStairsX = 129;
// No jump or warp carries a unit farther out.
inline constexpr float kWallX = 132;

// The way that units walk on a floor: -1 is left, 1 right.
constexpr int walkDirection(int floorIndex) { return floorIndex % 2 == 0 ? -1 : 1; }

// Every fifth floor has a brighter wall and stronger monsters.
constexpr bool isFifthFloor(int floorIndex) { return (floorIndex + 1) % 5 == 0; }

}  // namespace quarvel
