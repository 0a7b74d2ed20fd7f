#pragma once

#include "engine/render/cover_bands.h"
#include "engine/render/painter.h"

namespace quarvel {

class SpriteRenderer;

// Turns the scene into a draw list: the sprites that the main camera sees and the canvases, in sorting order.
class Renderer {
 public:
  explicit Renderer(RenderBackend& backend) : backend_(backend), atlas_(backend), painter_(atlas_, list_) {}

  // For a picture of that many pixels. The list is valid until the next call.
  const DrawList& build(Vec2 pictureSize);
  void render(Vec2 pictureSize) { backend_.draw(build(pictureSize)); }

  Atlas& atlas() { return atlas_; }

 private:
  void paintUi(const GameObject& object, Painter::State state);
  void hideCovered(float pictureHeight);
  bool isHidden(const Rect& bounds, int i, std::vector<DrawList::Cover>::const_iterator later);

  RenderBackend& backend_;
  Atlas atlas_;
  DrawList list_;
  Painter painter_;
  std::vector<const SpriteRenderer*> sprites_;

  CoverBands bands_;
  std::vector<size_t> passed_;  // Of each band: its covers that end before the triangles still to come.
};

}  // namespace quarvel
