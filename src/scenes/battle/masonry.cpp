#include "scenes/battle/masonry.h"

#include <algorithm>
#include <iterator>

namespace quarvel {
namespace {

struct Band {
  int firstFloor;  // the floor number where the band's stone is reached
  Color tint;      // of the pale masonry art
};
constexpr Band kBands[] = {
    {1, Color::rgb(0xf5d6a8)},     // sandstone
    {300, Color::rgb(0xf2bbb0)},   // rose
    {700, Color::rgb(0xc6d3e6)},   // blue-grey
    {1200, Color::rgb(0xd0b8f2)},  // lilac marble
    {2000, Color::rgb(0x8f95b6)},  // slate
};
// Floors over which one stone turns into the next, centred on the band's first floor.
constexpr int kBlendFloors = 40;

}  // namespace

Color masonryTint(int floor) {
  floor = std::max(floor, 1);
  const auto next = std::ranges::find_if(kBands, [floor](const Band& band) { return band.firstFloor > floor; });
  // The nearest step is the one above or the one at or below; blend within half the blend on either side of it.
  const Band* below = std::prev(next);
  if (next != std::end(kBands) && next->firstFloor - floor <= kBlendFloors / 2) {
    const float t = 0.5f - static_cast<float>(next->firstFloor - floor) / kBlendFloors;
    return blend(below->tint, next->tint, t);
  }
  if (below != std::begin(kBands) && floor - below->firstFloor < kBlendFloors / 2) {
    const float t = 0.5f + static_cast<float>(floor - below->firstFloor) / kBlendFloors;
    return blend(std::prev(below)->tint, below->tint, t);
  }
  return below->tint;
}

}  // namespace quarvel
