#pragma once

#include <optional>

#include "engine/render/atlas_warmer.h"
#include "engine/render/damage.h"
#include "engine/render/renderer.h"
#include "engine/sdl/handles.h"

namespace quarvel {

// Draws the scene into a window, letterboxed, at the window's own pixel size. The picture is kept, in the back buffer
// or a texture, and each frame redraws only what changed in it; a frame that changes nothing is not shown again.
class SdlBackend : public RenderBackend {
 public:
  explicit SdlBackend(SDL_Window* window);

  void present();
  // The window must be shown again, though its picture has not changed.
  void expose() { exposed_ = true; }
  // Between frames: rasterises a little of what has not been drawn yet. With --verbose, says when it has done.
  void warmAtlas();
  std::optional<Bitmap> capture();
  // After the graphics device was reset.
  void dropTextures();
  // After the graphics device lost what was drawn into textures.
  void dropPicture();
  // From a point of the window to device pixels.
  Vec2 toDevice(int x, int y) const;

  Bitmap rasterise(const Sprite& sprite, int width, int height) override;
  void upload(int page, int x, int y, const Bitmap& bitmap) override;
  // Each page takes 16 MB of the graphics memory, or of the process's in a software renderer.
  void releasePages() override { pages_.clear(); }
  void draw(const DrawList& list) override;

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  SDL_Rect letterbox() const;
  // The kept picture at that size: false when the device cannot draw into textures.
  bool keepPicture(int width, int height);
  void presentChecked(const SDL_Rect& box);
  // The parts of the list within the rectangles: the pixels that it filled.
  double drawWithin(const DrawList& list, const std::vector<Rect>& rects);
  // Every few seconds, with --verbose: how much drawing the frames took.
  void report(double filled, int pixels);

  SDL_Window* window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl_;
  std::vector<Texture> pages_;
  Texture picture_;
  int pictureWidth_ = 0, pictureHeight_ = 0;
  Damage damage_;
  int atlasClears_ = 0;
  bool exposed_ = true;
  bool keepsBackBuffer_ = false;  // Else the picture is kept in `picture_`.
  int shownFrames_ = 0;
  std::vector<DrawList::Vertex> within_;
  std::vector<DamagePiece> pieces_;
  Renderer renderer_{*this};
  AtlasWarmer warmer_{renderer_.atlas()};
  bool warming_ = false;  // Logged with --verbose as it ends.
  int reportedFrames_ = 0, drawnFrames_ = 0;
  double filledScreens_ = 0;
};

}  // namespace quarvel
