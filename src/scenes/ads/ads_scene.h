#pragma once

namespace quarvel {

struct GameScene;

// The ad networks, analytics, the cloud chest's offer and the extra reward's offer. It needs the heads-up display, and
// goes after the timed battle's windows, which the extra reward's offer covers.
void buildAds(GameScene& scene);

}  // namespace quarvel
