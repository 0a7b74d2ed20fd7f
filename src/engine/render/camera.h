#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace quarvel {

// An orthographic view of the world, centred on its object. Viewport points run from (0, 0) at the bottom left to
// (1, 1) at the top right.
class Camera : public Component {
 public:
  // The live camera that was enabled last, or null.
  static Camera* main();

  float orthographicSize = 420;  // Half the view's height, in world units.
  Color background = Color::black();

  Rect view() const;
  Vec2 viewportToWorld(Vec2 point) const;
  Vec2 worldToViewport(Vec2 point) const;
  Vec2 screenToWorld(Vec2 point) const;
  Vec2 worldToScreen(Vec2 point) const;
  Vec2 screenToViewport(Vec2 point) const;
  Vec2 viewSize() const;

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace quarvel
