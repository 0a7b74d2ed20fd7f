#pragma once

#include <vector>

#include "engine/render/tinted.h"
#include "engine/ui/rect_transform.h"

namespace quarvel {

class Painter;

struct UiVertex {
  Vec2 position{0};  // In the object's own coordinates.
  Color color;
  Vec2 uv{0};  // Within the sprite, from (0, 0) at its bottom left.
};

// A list of triangles: three vertices to each.
using UiMesh = std::vector<UiVertex>;

// Appends the two triangles of a quad whose corners are given in order around it.
void addQuad(UiMesh& mesh, const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);

class Sprite;

// Something in a canvas that fills its object's rectangle. The base draws nothing, so by itself it is an invisible hit
// area. Meshes are built anew for every frame drawn: a change needs no notice.
class Graphic : public Tinted {
 public:
  // Whether the pointer hits the rectangle.
  bool raycastTarget = true;

  RectTransform& rect() const { return object().rect(); }

  // Builds the mesh, lets the object's vertex effects change it, and draws it.
  virtual void paint(Painter& painter) const;
  virtual void populate(UiMesh& /*mesh*/) const {}

 protected:
  void onAttach() override { object().rect(); }
  // What the mesh is textured with; null is plain white.
  virtual const Sprite* texture() const { return nullptr; }
  virtual bool isGreyscale() const { return false; }
};

// Changes the mesh of the graphic on the same object while it is enabled. Texts have no mesh.
class VertexEffect : public Component {
 public:
  virtual void modify(UiMesh& mesh) const = 0;
};

}  // namespace quarvel
