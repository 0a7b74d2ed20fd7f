#include "engine/input.h"

#include <deque>

#include "engine/lasting.h"
#include "engine/screen.h"
#include "engine/ui/text_input.h"

namespace quarvel {

using Queue = std::deque<InputEvent>;

Vec2 Input::pointerPosition() { return devicePosition_ * Screen::size() / Screen::deviceSize(); }

void Input::post(InputEvent event) { lasting<Queue>().push_back(std::move(event)); }

// Takes events up to the first press, release or back key; the rest wait, so that each of those has its own frame.
void Input::beginFrame() {
  down_ = up_ = back_ = false;
  Queue& queue = lasting<Queue>();
  while (!queue.empty() && !down_ && !up_ && !back_) {
    const InputEvent event = std::move(queue.front());
    queue.pop_front();
    switch (event.kind) {
      case InputEvent::Kind::Move:
        devicePosition_ = event.position;
        break;
      case InputEvent::Kind::Press:
        devicePosition_ = event.position;
        down_ = !std::exchange(held_, true);
        break;
      case InputEvent::Kind::Release:
        devicePosition_ = event.position;
        up_ = std::exchange(held_, false);
        break;
      case InputEvent::Kind::Back:
        back_ = true;
        break;
      default:
        if (TextInput* field = TextInput::focused()) field->handleKey(event);
    }
  }
}

}  // namespace quarvel
