#include "engine/sdl/sdl_backend.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/log.h"
#include "engine/render/damage.h"
#include "engine/screen.h"
#include "engine/sdl/media.h"

namespace quarvel {
namespace {

constexpr int kReportFrames = 600;

}  // namespace

SdlBackend::SdlBackend(SDL_Window* window) : window_(window), sdl_(SDL_CreateRenderer(window, -1, 0)) {
  if (!sdl_) throw FatalError(fmt::format("cannot draw on the display: {}", SDL_GetError()));
}

SDL_Rect SdlBackend::letterbox() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
  const int w = std::clamp(height * Screen::kDeviceWidth / Screen::kDeviceHeight, 1, std::max(width, 1));
  const int h = std::clamp(width * Screen::kDeviceHeight / Screen::kDeviceWidth, 1, std::max(height, 1));
  return {(width - w) / 2, (height - h) / 2, w, h};
}

Vec2 SdlBackend::toDevice(int x, int y) const {
  int points = 1, pixels = 1;
  SDL_GetWindowSize(window_, &points, nullptr);
  SDL_GetRendererOutputSize(sdl_.get(), &pixels, nullptr);
  const SDL_Rect box = letterbox();
  const Vec2 pixel = (Vec2(x, y) + 0.5f) * Vec2(pixels) / Vec2(points);
  const Vec2 fraction = (pixel - Vec2(box.x, box.y)) / Vec2(box.w, box.h);
  return Vec2(fraction.x, 1 - fraction.y) * Screen::deviceSize();
}

void SdlBackend::present() {
  const SDL_Rect box = letterbox();
  SDL_RenderSetViewport(sdl_.get(), nullptr);
  SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
  SDL_RenderClear(sdl_.get());
  SDL_RenderSetViewport(sdl_.get(), &box);
  const DrawList& list = renderer_.build({box.w, box.h});
  draw(list);
  SDL_RenderPresent(sdl_.get());
  const int pixels = box.w * box.h;
  report(pixels + filledPixels(list, {Vec2(0), Vec2(box.w, box.h)}), pixels);
}

void SdlBackend::report(double filled, int pixels) {
  ++reportedFrames_;
  if (filled > 0) ++drawnFrames_;
  filledScreens_ += filled / pixels;
  if (reportedFrames_ < kReportFrames) return;
  logInfo(fmt::format("drawing: {} of {} frames drawn, {:.2f} screens filled a frame", drawnFrames_, reportedFrames_,
                      filledScreens_ / reportedFrames_));
  reportedFrames_ = drawnFrames_ = 0;
  filledScreens_ = 0;
}

void SdlBackend::warmAtlas() {
  const SDL_Rect box = letterbox();
  warmer_.work({box.w, box.h});
}

std::optional<Bitmap> SdlBackend::capture() {
  Bitmap picture(Screen::kDeviceWidth, Screen::kDeviceHeight);
  const Texture target(
      SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height));
  if (!target || SDL_SetRenderTarget(sdl_.get(), target.get()) != 0) return std::nullopt;
  renderer_.render(Screen::deviceSize());
  const bool read =
      SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4) == 0;
  SDL_SetRenderTarget(sdl_.get(), nullptr);
  return read ? std::optional(std::move(picture)) : std::nullopt;
}

void SdlBackend::dropTextures() {
  pages_.clear();
  renderer_.atlas().clear();
}

Bitmap SdlBackend::rasterise(const Sprite& sprite, int width, int height) {
  return rasteriseSvg(sprite, width, height);
}

void SdlBackend::upload(int page, int x, int y, const Bitmap& bitmap) {
  while (std::ssize(pages_) <= page) {
    Texture texture(
        SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!texture) throw FatalError(fmt::format("the display has no room for the pictures: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    pages_.push_back(std::move(texture));
  }
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(pages_[page].get(), &area, bitmap.pixels.data(), bitmap.width * 4);
}

void SdlBackend::draw(const DrawList& list) {
  SDL_Renderer* sdl = sdl_.get();
  SDL_SetRenderDrawColor(sdl, list.background.r, list.background.g, list.background.b, 255);
  SDL_RenderFillRect(sdl, nullptr);

  constexpr int kStride = sizeof(DrawList::Vertex);
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  for (const DrawList::Batch& batch : list.batches) {
    const int left = pixel(batch.clip.min.x), top = pixel(batch.clip.min.y);
    const SDL_Rect clip{left, top, pixel(batch.clip.max.x) - left, pixel(batch.clip.max.y) - top};
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(sdl, &clip);
    SDL_Texture* page = pages_[batch.page].get();
    SDL_SetTextureBlendMode(page, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const DrawList::Vertex& first = list.vertices[batch.first];
    SDL_RenderGeometryRaw(sdl, page, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.uv.x, kStride, batch.count, nullptr, 0, 0);
  }
  SDL_RenderSetClipRect(sdl, nullptr);
}

}  // namespace quarvel
