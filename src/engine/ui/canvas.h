#pragma once

#include <span>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace quarvel {

// The root of a tree of UI objects. It is 720 x 1280 canvas units and covers the screen; its descendants are drawn in
// tree order, later siblings on top. Canvases do not nest, and the objects above one must not be moved or scaled.
class Canvas : public Component {
 public:
  // Sprites with a higher sorting order are drawn over a canvas.
  static constexpr int kUiOrder = 1000;

  explicit Canvas(int order = kUiOrder) : sortingOrder_(order) {}

  int sortingOrder() const { return sortingOrder_; }

  // The live canvases, back to front.
  static std::span<Canvas* const> all();
  // Fills `hits` with the objects of all hit targets under a screen point, front to back, transparent ones included.
  static void hitTest(Vec2 screenPoint, std::vector<GameObject*>& hits);
  static GameObject* topHit(Vec2 screenPoint);
  // Follows a change of the render resolution.
  static void fitAllToScreen();

 private:
  void onAttach() override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fitToScreen();

  int sortingOrder_;
};

// Fades its object and everything under it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // False lets the pointer pass through the whole group.
  bool blocksRaycasts = true;
};

// Cuts what is under its object to the object's rectangle, for drawing and for the pointer.
class ClipMask : public Component {};

}  // namespace quarvel
