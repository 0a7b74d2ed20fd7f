#pragma once

// The whole widget kit, for layout files. They open with `using namespace kit;` and `using namespace theme;`.

#include "scenes/kit/buttons.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"
#include "scenes/kit/widgets.h"
#include "scenes/kit/window.h"
