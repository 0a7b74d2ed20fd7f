#pragma once

#include "engine/math.h"

namespace quarvel {

// The tint of the tower's pillars, slabs and battlements on a floor (numbered from 1): the stone changes as the tower
// climbs, from sandstone at the foot through rose, blue-grey and lilac marble to slate near the top, each change
// blended over the floors around it.
Color masonryTint(int floor);

}  // namespace quarvel
