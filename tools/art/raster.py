"""Turns sprites into PIL images with SDL2_image, the rasteriser of the game, so that previews show what players see."""

import ctypes
import re
import subprocess

from make import ART

# What the art tools need of Debian, as listed in tools/packages.txt: installed first where missing.
INSTALL = 'source scripts/common.sh && install_missing_packages "$@"'
subprocess.run(["bash", "-c", INSTALL, "-", "python3-pil"], cwd=ART.parents[1], check=True)

from PIL import Image  # noqa: E402

PIXELS_PER_WORLD_UNIT = 1280 / 840


class _Surface(ctypes.Structure):
    _fields_ = [
        ("flags", ctypes.c_uint32),
        ("format", ctypes.c_void_p),
        ("w", ctypes.c_int),
        ("h", ctypes.c_int),
        ("pitch", ctypes.c_int),
        ("pixels", ctypes.c_void_p),
    ]


_sdl = ctypes.CDLL("libSDL2-2.0.so.0")
_sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
_sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
_load_svg = ctypes.CDLL("libSDL2_image-2.0.so.0").IMG_LoadSizedSVG_RW
_load_svg.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_load_svg.restype = ctypes.POINTER(_Surface)


def _rasterise(data, width, height):
    stream = _sdl.SDL_RWFromConstMem(data, len(data))
    pointer = _load_svg(stream, width, height)
    _sdl.SDL_RWclose(stream)
    if not pointer:
        raise ValueError("SDL2_image cannot read this SVG")
    surface = pointer.contents
    pixels = ctypes.string_at(surface.pixels, surface.pitch * surface.h)
    image = Image.frombytes("RGBA", (surface.w, surface.h), pixels, "raw", "RGBA", surface.pitch)
    _sdl.SDL_FreeSurface(pointer)
    return image


def load(name, scale):
    """(image, pivot) of a sprite: rasterised at its atlas density, then resized to `scale` pixels a unit."""
    data = (ART / f"{name}.svg").read_bytes()
    root = dict(re.findall(r'([\w-]+)="([^"]*)"', re.search(r"<svg[^>]*>", data.decode()).group()))

    def size(factor):
        return tuple(max(1, round(float(root[side]) * factor)) for side in ("width", "height"))

    image = _rasterise(data, *size(float(root.get("data-density", 2))))
    pivot = tuple(float(value) for value in root.get("data-pivot", "0.5 0.5").split())
    return image.resize(size(scale), Image.BICUBIC), pivot
