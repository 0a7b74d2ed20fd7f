#include "foundation/scene/touch.h"

#include "engine/input.h"

namespace quarvel {

const AppTouch* AppTouchUtil::GetTouch(int /*i*/) {
  static AppTouch shared;
  if (Input::pointerDown()) {
    IsMouseTouch = true;
    shared.Info = TouchInfo::Began;
  } else if (Input::pointerUp()) {
    IsMouseTouch = false;
    shared.Info = TouchInfo::Ended;
  } else if (Input::pointerHeld()) {
    shared.Info = TouchInfo::Moved;
  } else if (std::exchange(IsMouseTouch, false)) {
    // Nobody asked in the frame of the release. Without this the finger would stay down until the next press.
    shared.Info = TouchInfo::Ended;
  } else {
    return nullptr;
  }
  shared.Vec2(Input::pointerPosition());
  return &shared;
}

}  // namespace quarvel
