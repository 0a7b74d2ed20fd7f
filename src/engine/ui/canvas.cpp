/*
 * Keeps the enabled canvases sorted by their order and finds what lies under a screen point. Both
 * public hit tests walk that list from its end, and each tree from its last child, so what is in
 * front is reported first. The answer of the callback decides whether the search goes on: hitTest
 * collects everything, topHit stops at the first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/lasting.h"
#include "engine/screen.h"
#include "engine/ui/graphic.h"

namespace quarvel {
namespace {

using Canvases = std::vector<Canvas*>;

bool covers(const GameObject& object, Vec2 screenPoint) {
  const Affine& world = object.world();
  // An axis of zero length leaves the transform without an inverse, so an object scaled to nothing
  // is never hit.
  const bool collapsed = world.xAxis == Vec2(0) || world.yAxis == Vec2(0);
  return !collapsed && object.rectIfAny() && object.rectIfAny()->bounds().contains(world.inverse().point(screenPoint));
}

// Calls `report` for the hit targets, front to back, until it answers true.
template <class Report>
bool findHits(GameObject& object, Vec2 screenPoint, const Report& report) {
  bool isTarget = false;
  for (const auto& owned : object.components()) {
    const Component* component = owned.get();
    if (!component->isLive()) continue;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
      isTarget |= graphic->raycastTarget;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
      // Returning here skips the object and all its children, but false lets the search go on
      // among the siblings behind.
      if (!group->blocksRaycasts) return false;
    } else if (dynamic_cast<const ClipMask*>(component) && !covers(object, screenPoint)) {
      return false;
    }
  }
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
    if ((*child)->activeSelf() && findHits(**child, screenPoint, report)) return true;
  }
  // The object comes after its children because they are drawn over it.
  return isTarget && covers(object, screenPoint) && report(object);
}

template <class Report>
void findHits(Vec2 screenPoint, const Report& report) {
  for (auto canvas = Canvas::all().rbegin(); canvas != Canvas::all().rend(); ++canvas) {
    if (findHits((*canvas)->object(), screenPoint, report)) return;
  }
}

}  // namespace

std::span<Canvas* const> Canvas::all() { return lasting<Canvases>(); }

void Canvas::hitTest(Vec2 screenPoint, std::vector<GameObject*>& hits) {
  hits.clear();
  findHits(screenPoint, [&](GameObject& hit) {
    hits.push_back(&hit);
    return false;
  });
}

GameObject* Canvas::topHit(Vec2 screenPoint) {
  GameObject* top = nullptr;
  findHits(screenPoint, [&](GameObject& hit) {
    top = &hit;
    return true;
  });
  return top;
}

void Canvas::fitAllToScreen() {
  for (Canvas* canvas : all()) canvas->fitToScreen();
}

void Canvas::fitToScreen() {
  // The size stays in canvas units and the scale makes up the difference: with 720 x 1280 units on
  // a screen of 1440 x 2560, the scale is 2 and the centre lies at (720, 1280).
  object().rect().setSizeDelta(Screen::deviceSize());
  object().setLocalPosition(Screen::size() * 0.5f);
  object().setLocalScale(Screen::size() / Screen::deviceSize());
}

void Canvas::onAttach() { fitToScreen(); }

void Canvas::awake() { fitToScreen(); }

void Canvas::onEnable() {
  fitToScreen();
  Canvases& canvases = lasting<Canvases>();
  // Goes in behind any canvases of equal order, so among equals the one enabled last is in front.
  canvases.insert(std::ranges::upper_bound(canvases, sortingOrder_, {}, &Canvas::sortingOrder_), this);
}

void Canvas::onDisable() { std::erase(lasting<Canvases>(), this); }

}  // namespace quarvel
