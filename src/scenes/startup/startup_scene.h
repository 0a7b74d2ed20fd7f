#pragma once

namespace quarvel {

class GameObject;
struct GameScene;

// What is active from launch: the camera, the screen set-up, the audio, the start-up sequence, its loading picture
// and the storage-full window. `loaded` is what the sequence shows at its end.
void buildStartup(GameScene& scene, GameObject& root, GameObject& loaded);

}  // namespace quarvel
