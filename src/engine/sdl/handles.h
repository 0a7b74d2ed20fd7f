#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/bitmap.h"

namespace quarvel {

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

// Owns a resource of a C library: Owned<SDL_Window, SDL_DestroyWindow>.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// A surface over the bitmap's own pixels, for reading only.
inline Surface surfaceOver(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width,
                                                    bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

inline Bitmap bitmapOf(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.pixels.data(), surface.w * 4);
  return bitmap;
}

}  // namespace quarvel
