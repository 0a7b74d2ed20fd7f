/*
 * Compares the pointer with what PointerState remembers from earlier frames and turns the
 * difference into handler calls. dispatch hit-tests the position, updates the hover chain, and
 * then presses, drags or releases. press settles which objects take the press and the drag, and
 * the later steps keep to those wherever the pointer goes. Objects are remembered as Refs because
 * they may be destroyed between frames.
 */
#include "engine/ui/pointer.h"

#include <cmath>

#include "engine/input.h"
#include "engine/lasting.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"

namespace quarvel {
namespace {

constexpr float kDragThreshold = 10;  // Screen pixels.

using Takes = bool (PointerHandler::*)() const;

struct PointerState {
  std::vector<Ref<GameObject>> hovered;  // From the object under the pointer up to the root.
  Ref<GameObject> pressed;
  Ref<GameObject> dragged;
  Vec2 pressPosition{0};
  Vec2 lastPosition{0};
  bool dragging = false;
  bool mayClick = false;
};

// Null `takes` accepts any live handler, as hovering does; otherwise the handler itself must
// agree.
PointerHandler* asHandler(Component& component, Takes takes) {
  auto* handler = component.isLive() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
  return handler && (!takes || (handler->*takes)()) ? handler : nullptr;
}

GameObject* nearestTaking(GameObject* object, Takes takes) {
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (asHandler(*component, takes)) return object;
    }
  }
  return nullptr;
}

template <class Call>
void send(GameObject* object, Takes takes, Call call) {
  // The size is read again each round, since a call may add or remove components.
  for (size_t i = 0; object && i < object->components().size(); ++i) {
    if (PointerHandler* handler = asHandler(*object->components()[i], takes)) runGuarded([&] { call(*handler); });
  }
}

void hover(PointerState& state, GameObject* hit) {
  if (hit ? !state.hovered.empty() && state.hovered.front() == hit : state.hovered.empty()) return;
  // The new chain is complete before any handler is called. Only objects found in just one of the
  // two chains are told, so moving between two siblings sends nothing to their parent.
  const std::vector<Ref<GameObject>> before = std::exchange(state.hovered, {});
  for (GameObject* object = hit; object; object = object->parent()) state.hovered.emplace_back(object);

  const auto lacks = [](const auto& list, const auto& object) {
    return std::find(list.begin(), list.end(), object) == list.end();
  };
  for (const auto& object : before) {
    if (lacks(state.hovered, object)) send(object.get(), nullptr, [](auto& handler) { handler.onPointerExit(); });
  }
  for (const auto& object : state.hovered) {
    if (lacks(before, object)) send(object.get(), nullptr, [](auto& handler) { handler.onPointerEnter(); });
  }
}

void press(PointerState& state, GameObject* hit, Vec2 position) {
  state.pressed = Pointer::pressTarget(hit);
  // Sought apart from the press: with a button inside a list that takes drags, the button hears
  // the press and the list can take over later.
  state.dragged = nearestTaking(hit, &PointerHandler::takesDrags);
  state.pressPosition = position;
  state.dragging = false;
  state.mayClick = true;
  // A press on anything but the focused field, empty space included, takes its focus away before
  // the pressed handlers run.
  if (TextInput* field = TextInput::focused(); field && state.pressed != &field->object()) field->blur();
  send(state.pressed.get(), &PointerHandler::takesPresses, [&](auto& handler) { handler.onPointerDown(position); });
}

void letGo(PointerState& state) {
  // Emptied before the calls, so each press is let go once: after a drag has taken over, release
  // finds nothing left to let go or click.
  send(std::exchange(state.pressed, {}).get(), &PointerHandler::takesPresses,
       [](auto& handler) { handler.onPointerUp(); });
}

void drag(PointerState& state, Vec2 position) {
  if (!state.dragged) return;
  if (!state.dragging) {
    const Vec2 moved = position - state.pressPosition;
    // A move of (6, 7) is about 9.2 pixels long and still waits; (6, 8) is exactly 10 and starts
    // the drag.
    if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
    state.dragging = true;
    // An object that takes both the press and the drag keeps its press, and can still be clicked
    // after dragging.
    if (state.pressed != state.dragged) letGo(state);
  }
  // The delta covers this frame alone, so movement from earlier frames, spent in reaching the
  // threshold, is not made up for.
  send(state.dragged.get(), &PointerHandler::takesDrags,
       [&](auto& handler) { handler.onDrag(position, position - state.lastPosition); });
}

void release(PointerState& state, GameObject* hit) {
  // Worked out before letGo, which empties `pressed`. The handlers then hear the release, the
  // click and the end of the drag, in that order.
  GameObject* clicked = state.pressed == Pointer::pressTarget(hit) ? state.pressed.get() : nullptr;
  letGo(state);
  if (state.mayClick) send(clicked, &PointerHandler::takesPresses, [](auto& handler) { handler.onPointerClick(); });
  if (std::exchange(state.dragging, false)) {
    send(state.dragged.get(), &PointerHandler::takesDrags, [](auto& handler) { handler.onDragEnd(); });
  }
  state.dragged = nullptr;
}

}  // namespace

bool Pointer::isOverUi() { return Canvas::topHit(Input::pointerPosition()) != nullptr; }

// Lasts until the next press, which allows clicks again.
void Pointer::cancelClick() { lasting<PointerState>().mayClick = false; }

GameObject* Pointer::pressTarget(GameObject* hit) { return nearestTaking(hit, &PointerHandler::takesPresses); }

void Pointer::dispatch() {
  PointerState& state = lasting<PointerState>();
  const Vec2 position = Input::pointerPosition();
  // Like a finger, a pointer at rest is not hit-tested again.
  if (position == state.lastPosition && !Input::pointerHeld() && !Input::pointerUp()) return;

  GameObject* hit = Canvas::topHit(position);
  // A finger arrives anew with every press, so whatever is under it hears that it has entered.
  if (Input::pointerDown()) hover(state, nullptr);
  hover(state, hit);
  if (Input::pointerDown()) {
    press(state, hit, position);
  } else if (Input::pointerUp()) {
    // A flick may do all its moving within the frame of its release.
    if (position != state.lastPosition) drag(state, position);
    release(state, hit);
  } else if (Input::pointerHeld()) {
    drag(state, position);
  }
  // Comes last because drag measures its delta from the previous position.
  state.lastPosition = position;
}

}  // namespace quarvel
