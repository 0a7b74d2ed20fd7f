#pragma once

namespace quarvel {

class FisrtStartSceenCamera;
class GameObject;

// The dimming wall, and over it the language window and the pop-up. All start hidden, and are entered in `look`.
void buildTitleWindows(GameObject& canvas, FisrtStartSceenCamera& look);

}  // namespace quarvel
