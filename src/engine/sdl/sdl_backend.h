#pragma once

#include <optional>

#include "engine/render/atlas_warmer.h"
#include "engine/render/renderer.h"
#include "engine/sdl/handles.h"

namespace quarvel {

// Draws the scene into a window, letterboxed, at the window's own pixel size.
class SdlBackend : public RenderBackend {
 public:
  explicit SdlBackend(SDL_Window* window);

  void present();
  // Between frames: rasterises a little of what has not been drawn yet.
  void warmAtlas();
  std::optional<Bitmap> capture();
  // After the graphics device was reset.
  void dropTextures();
  // From a point of the window to device pixels.
  Vec2 toDevice(int x, int y) const;

  Bitmap rasterise(const Sprite& sprite, int width, int height) override;
  void upload(int page, int x, int y, const Bitmap& bitmap) override;
  void draw(const DrawList& list) override;

 private:
  using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

  SDL_Rect letterbox() const;
  // Every few seconds, with --verbose: how much drawing the frames took.
  void report(double filled, int pixels);

  SDL_Window* window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> sdl_;
  std::vector<Texture> pages_;
  Renderer renderer_{*this};
  AtlasWarmer warmer_{renderer_.atlas()};
  int reportedFrames_ = 0, drawnFrames_ = 0;
  double filledScreens_ = 0;
};

}  // namespace quarvel
