/*
 * Turns the renderer's draw list into SDL calls and shows it centred between black bars. `present`
 * takes one of three paths: it repaints the damaged parts in the back buffer, repaints them in a
 * texture that it then copies to the window, or, when neither can be kept, draws the whole list.
 * The path can change during a run, as the back buffer is tested now and then. `exposed_` asks for
 * a showing even without damage, and whatever loses the kept pixels must also lead to `damage_`
 * being invalidated, or stale parts would stay.
 */
#include "engine/sdl/sdl_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/render/damage.h"
#include "engine/screen.h"
#include "engine/sdl/media.h"

namespace quarvel {
namespace {

constexpr int kReportFrames = 600;
constexpr int kCheckedFrames = 600;  // One shown frame in so many checks that the back buffer is still kept.

// Mesa's software OpenGL copies its back buffer out when a frame is shown, and keeps it: there, and only there, the
// next frame can start from the last one. A graphics card may hand out any of several buffers.
bool drawsInSoftware(SDL_Renderer* sdl) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdl, &info) != 0 || std::string_view(info.name) != "opengl") return false;
  constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  if (!name) return false;
  const std::string_view renderer(name);
  return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

// A rectangle of whole pixels, as SDL takes it.
SDL_Rect pixelsOf(const Rect& rect) {
  const auto pixel = [](float value) { return static_cast<int>(std::lround(value)); };
  // The edges are rounded, not the size, so that neighbours still meet: 0.4 to 10.6 becomes 0 to
  // 11, and a rectangle that begins at 10.6 begins at 11.
  const int left = pixel(rect.min.x), top = pixel(rect.min.y);
  return {left, top, pixel(rect.max.x) - left, pixel(rect.max.y) - top};
}

}  // namespace

SdlBackend::SdlBackend(SDL_Window* window) : window_(window), sdl_(SDL_CreateRenderer(window, -1, 0)) {
  if (!sdl_) throw FatalError(fmt::format("cannot draw on the display: {}", SDL_GetError()));
  // A first guess from the driver's name: `presentChecked` can take it back, and nothing sets it
  // again.
  keepsBackBuffer_ = drawsInSoftware(sdl_.get());
}

// The side that would overflow the output is clamped to it. If the device were 9 by 16, an output
// of 1920 by 1080 would give a width of 607, a height of 3413 cut to 1080, and a left edge at 656.
// No side is less than 1, so that dividing by the box works even for an empty output.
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
  // The mouse comes in window points, which may be larger than pixels: with 800 points over 1600
  // pixels, the middle of point 10 is at pixel 21.
  const Vec2 pixel = (Vec2(x, y) + 0.5f) * Vec2(pixels) / Vec2(points);
  const Vec2 fraction = (pixel - Vec2(box.x, box.y)) / Vec2(box.w, box.h);
  // The window's y runs down and the device's up. A point on the bars comes out below 0 or beyond
  // the device's size, by which a caller can tell it.
  return Vec2(fraction.x, 1 - fraction.y) * Screen::deviceSize();
}

void SdlBackend::present() {
  SDL_Renderer* sdl = sdl_.get();
  const SDL_Rect box = letterbox();
  const int pixels = box.w * box.h;
  const DrawList& list = renderer_.build({box.w, box.h});
  // No texture is made while the back buffer is kept. When `keepPicture` fails there is no last
  // frame to start from, so the bars and the whole list are drawn each time.
  if (!keepsBackBuffer_ && !keepPicture(box.w, box.h)) {
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderSetViewport(sdl, &box);
    draw(list);
    SDL_RenderPresent(sdl);
    return report(pixels + filledPixels(list, {Vec2(0), Vec2(box.w, box.h)}), pixels);
  }

  if (keepsBackBuffer_) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    if (std::exchange(pictureWidth_, width) != width || std::exchange(pictureHeight_, height) != height)
      exposed_ = true;
    // The clearing further down wipes the picture together with the bars, so all of it must count
    // as damaged.
    if (exposed_) damage_.invalidate();
  }
  if (std::exchange(atlasClears_, renderer_.atlas().clears()) != atlasClears_) damage_.invalidate();
  const std::vector<Rect>& damaged = damage_.update(list, {box.w, box.h});
  if (damaged.empty() && !exposed_) return report(0, pixels);
  double filled = 0;
  if (keepsBackBuffer_) {
    if (exposed_) {
      SDL_RenderSetViewport(sdl, nullptr);
      SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
      SDL_RenderClear(sdl);
    }
    SDL_RenderSetViewport(sdl, &box);
    filled = drawWithin(list, damaged);
  } else {
    // The texture outlives a mere exposure: it is repainted only where there is damage, and copied
    // out either way.
    if (!damaged.empty()) {
      SDL_SetRenderTarget(sdl, picture_.get());
      SDL_RenderSetViewport(sdl, nullptr);
      filled = drawWithin(list, damaged);
      SDL_SetRenderTarget(sdl, nullptr);
    }
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_RenderCopy(sdl, picture_.get(), nullptr, &box);
    filled += pixels;
  }
  // Cleared before the showing, because `presentChecked` sets it again when it finds that the
  // buffer was not kept.
  exposed_ = false;
  if (keepsBackBuffer_ && shownFrames_++ % kCheckedFrames == 0) {
    presentChecked(box);
  } else {
    SDL_RenderPresent(sdl);
  }
  report(filled, pixels);
}

// Reads a row across the middle of the picture before and after showing it: a back buffer that changed in between is
// not kept, and the picture moves to a texture. The reading waits for the drawing, so it is done only now and then.
void SdlBackend::presentChecked(const SDL_Rect& box) {
  SDL_Renderer* sdl = sdl_.get();
  SDL_RenderSetViewport(sdl, nullptr);
  const SDL_Rect row{box.x, box.y + box.h / 2, box.w, 1};
  std::vector<uint32_t> before(box.w), after(box.w);
  const bool read = SDL_RenderReadPixels(sdl, &row, SDL_PIXELFORMAT_ARGB8888, before.data(), box.w * 4) == 0;
  SDL_RenderPresent(sdl);
  if (read && SDL_RenderReadPixels(sdl, &row, SDL_PIXELFORMAT_ARGB8888, after.data(), box.w * 4) == 0 &&
      before == after) {
    return;
  }
  logInfo("the back buffer is not kept between frames: the picture is kept in a texture");
  // This frame is already shown. The next one goes through `keepPicture`, whose new texture has to
  // be painted whole.
  keepsBackBuffer_ = false;
  exposed_ = true;
  damage_.invalidate();
}

bool SdlBackend::keepPicture(int width, int height) {
  if (picture_ && width == pictureWidth_ && height == pictureHeight_) return true;
  // Let go first, so that a failure leaves no picture of the wrong size; the next frame then tries
  // again.
  picture_.reset();
  if (!SDL_RenderTargetSupported(sdl_.get())) return false;
  picture_.reset(SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!picture_) return false;
  SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
  pictureWidth_ = width;
  pictureHeight_ = height;
  damage_.invalidate();
  return true;
}

// Each piece comes with the index of the first vertex that matters in it: those before it are
// hidden behind a cover. The batches are drawn in list order and clipped to the piece, since a
// triangle that reached past the edge would blend a second time onto pixels that were not painted
// afresh.
double SdlBackend::drawWithin(const DrawList& list, const std::vector<Rect>& rects) {
  SDL_Renderer* sdl = sdl_.get();
  double filled = 0;
  constexpr int kStride = sizeof(DrawList::Vertex);
  piecesBehindCovers(list, rects, pieces_);
  for (const auto& [rect, hiddenBefore] : pieces_) {
    const SDL_Rect area = pixelsOf(rect);
    // A cover that holds the whole piece paints over the background, so the fill is spared.
    const bool covered = std::any_of(list.covers.begin(), list.covers.end(), [&](const DrawList::Cover& cover) {
      return cover.rect.intersection(rect) == rect;
    });
    if (!covered) {
      SDL_RenderSetClipRect(sdl, &area);
      SDL_SetRenderDrawColor(sdl, list.background.r, list.background.g, list.background.b, 255);
      SDL_RenderFillRect(sdl, &area);
      filled += area.w * area.h;
    }
    for (DrawList::Batch batch : list.batches) {
      // With `hiddenBefore` at 48, a batch of 12 vertices from 30 is skipped, and one of 60 from
      // 30 becomes 42 from 48.
      if (batch.first + batch.count <= hiddenBefore) continue;
      if (batch.first < hiddenBefore) {
        batch.count -= hiddenBefore - batch.first;
        batch.first = hiddenBefore;
      }
      const Rect within = batch.scissor().intersection(rect);
      if (within.empty()) continue;
      const SDL_Rect clip = pixelsOf(within);
      within_.clear();
      filled += trianglesWithin(list, batch, within, within_);
      if (within_.empty()) continue;
      SDL_RenderSetClipRect(sdl, &clip);
      SDL_Texture* page = pages_[batch.page].get();
      SDL_SetTextureBlendMode(page, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      const DrawList::Vertex& first = within_.front();
      SDL_RenderGeometryRaw(sdl, page, &first.position.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                            kStride, &first.uv.x, kStride, static_cast<int>(within_.size()), nullptr, 0, 0);
    }
  }
  // The clip outlasts this call and would cut whatever is drawn next, such as the clearing of the
  // bars.
  SDL_RenderSetClipRect(sdl, nullptr);
  return filled;
}

// Frames that showed nothing count too: 30 drawn frames of 2 screens each among 600 give 60 / 600,
// or 0.10 screens a frame.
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
  const bool warming = warmer_.work({box.w, box.h});
  if (std::exchange(warming_, warming) && !warming) logInfo("the atlas is warm");
}

std::optional<Bitmap> SdlBackend::capture() {
  Bitmap picture(Screen::kDeviceWidth, Screen::kDeviceHeight);
  const Texture target(
      SDL_CreateTexture(sdl_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height));
  if (!target || SDL_SetRenderTarget(sdl_.get(), target.get()) != 0) return std::nullopt;
  renderer_.render(Screen::deviceSize());
  const bool read =
      SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4) == 0;
  // Put back whether or not the reading worked, as `present` expects to draw to the window.
  SDL_SetRenderTarget(sdl_.get(), nullptr);
  return read ? std::optional(std::move(picture)) : std::nullopt;
}

void SdlBackend::dropTextures() {
  renderer_.atlas().clear();  // It lets the pages go.
  dropPicture();
}

void SdlBackend::dropPicture() {
  picture_.reset();
  // This also leads `present` to invalidate the damage: directly when the back buffer is kept,
  // else through `keepPicture`, which finds no texture.
  exposed_ = true;
}

Bitmap SdlBackend::rasterise(const Sprite& sprite, int width, int height) {
  return rasteriseSvg(sprite, width, height);
}

void SdlBackend::upload(int page, int x, int y, const Bitmap& bitmap) {
  // Makes the pages in order up to the one asked for, and makes them anew after `releasePages` has
  // emptied the list.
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

// Paints into the viewport that the caller has set: the null rectangle fills that viewport alone,
// so the bars stay black.
void SdlBackend::draw(const DrawList& list) {
  SDL_Renderer* sdl = sdl_.get();
  SDL_SetRenderDrawColor(sdl, list.background.r, list.background.g, list.background.b, 255);
  SDL_RenderFillRect(sdl, nullptr);

  constexpr int kStride = sizeof(DrawList::Vertex);
  for (const DrawList::Batch& batch : list.batches) {
    const SDL_Rect clip = pixelsOf(batch.scissor());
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
