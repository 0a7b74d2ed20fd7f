#pragma once

// The fixed-size arrays of the cloud record as a new game has them.
namespace quarvel {

class SaveV2Data_OnCloud;

inline constexpr int kUnsetCounter = -1;

inline constexpr int kGeiSlots = 32;
inline constexpr int kBfo25Slots = 25;
inline constexpr int kPto15Slots = 20;
inline constexpr int kSin50Slots = 50;
inline constexpr int kAppRunTimeSlots = 3;
inline constexpr int kNidSlots = 4;

// Lengthens the arrays that are too short with a new game's values, so that the game can index them unchecked.
// Arrays without a value are left to the migration.
void padFixedArrays(SaveV2Data_OnCloud& record);

}  // namespace quarvel
