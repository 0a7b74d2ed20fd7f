#pragma once

#include "engine/render/damage.h"
#include "engine/render/renderer.h"

namespace quarvel {

// Draws the scene in memory, filtered and blended as a graphics card would. SDL's software renderer does not filter
// triangles, so its pictures would not show what a player sees.
class PictureBackend : public RenderBackend {
 public:
  // At the device's size.
  Bitmap takePicture();
  void buildDrawList();
  // What the last `draw` made.
  const Bitmap& picture() const { return picture_; }
  // Draws only the pieces of `target`, as a window that keeps its last picture does.
  void drawPieces(const DrawList& list, const std::vector<DamagePiece>& pieces, Bitmap& target);

  Bitmap rasterise(const Sprite& sprite, int width, int height) override;
  void upload(int page, int x, int y, const Bitmap& bitmap) override;
  void draw(const DrawList& list) override;

 private:
  struct Patch {
    int page, x, y;
    Bitmap bitmap;
  };

  void applyPatches();
  void drawTriangle(const DrawList::Vertex* corners, const DrawList::Batch& batch, Bitmap& target);

  std::vector<Bitmap> pages_;   // Each grows downwards as it fills.
  std::vector<Patch> patches_;  // Uploads wait here, since most runs never take a picture.
  Bitmap picture_;
  Renderer renderer_{*this};
};

}  // namespace quarvel
