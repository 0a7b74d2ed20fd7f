#pragma once

namespace quarvel {

struct GameScene;

// The online clients that last for the whole run, and the title's backup flow. The title must have been built.
void buildOnline(GameScene& scene);

}  // namespace quarvel
