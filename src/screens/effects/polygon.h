#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace quarvel::CustomUI {

// A regular polygon with a radius of its own for each corner, filled or as a ring.
class UIPolygon : public Graphic {
 public:
  explicit UIPolygon(int sides = 3) { setSides(sides); }

  int Sides() const { return static_cast<int>(verticesDistance.size()); }
  // Another number of sides starts afresh: filled, and every corner at full radius.
  void setSides(int sides);
  // The corners' radii, as fractions of the rectangle's half size.
  void SetValue(std::span<const float> values);
  // Turns it further by that many degrees.
  void SetRotation(float degrees) { rotation += degrees; }
  // The ring's width as a fraction of the radius; 1 fills the polygon.
  void SetFilled(float fraction) { filled = fraction; }

  void populate(UiMesh& mesh) const override;

 private:
  Vec2 corner(int index) const;

  std::vector<float> verticesDistance;
  float rotation = 0;
  float filled = 1;
};

}  // namespace quarvel::CustomUI
