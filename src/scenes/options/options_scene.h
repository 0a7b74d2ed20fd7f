#pragma once

namespace quarvel {

struct GameScene;

// The options window with its pages, the ranking window, the request for a review, and sharing. The heads-up display
// and the economy's windows must have been built.
void buildOptions(GameScene& scene);

}  // namespace quarvel
