/*
 * Draws a graphic by letting populate fill a mesh, passing that through the live vertex effects of
 * the same object in component order, and handing the result to the painter.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"

namespace quarvel {

void addQuad(UiMesh& mesh, const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
  // The triangles a, b, c and c, d, a share the diagonal from a to c.
  mesh.insert(mesh.end(), {a, b, c, c, d, a});
}

void Graphic::paint(Painter& painter) const {
  UiMesh& mesh = painter.scratchMesh();
  populate(mesh);
  if (mesh.empty()) return;
  for (const auto& component : object().components()) {
    if (component.get() == this || !component->isLive()) continue;
    if (const auto* effect = dynamic_cast<const VertexEffect*>(component.get())) effect->modify(mesh);
  }
  painter.mesh(mesh, painter.atlas().sprite(texture(), isGreyscale()));
}

}  // namespace quarvel
