"""The tower: walls, masonry, ladder, floor numbers and the marker at its top."""

import random

from draw import *
from lettering import GLYPHS, stretched
from palette import *

FOOT = (0.5, 0)
# The pillars, slabs and battlements are pale and nearly grey: the game tints them, sandstone at the foot of the tower
# and other stones higher up.
MASONRY = "#faf6f0"


def _bricks(left, top, width, height, colour, size=(38, 16), contrast=1):
    """Courses of slightly uneven stones over darker mortar."""
    chance, (w, h) = random.Random(7), size
    tones = [
        colour,
        colour,
        light(colour, 0.22 * contrast),
        mix(colour, ORANGE, 0.1 * contrast),
        shade(colour, 0.05 * contrast),
    ]
    stones = [rect(left, top, width, height, shade(mix(colour, ORANGE, 0.15), 0.15 * contrast), line=0)]
    for row in range(round(height / h)):
        for x in range(left - w // 2 * (row % 2), left + width, w):
            start, end = max(x, left - 2), min(x + w, left + width + 2)
            stones.append(
                rect(start + 0.7, top + row * h + 0.7, end - start - 1.4, h - 1.4, chance.choice(tones), 2.6, line=0)
            )
    return stones


def _arch(x, top, bottom, r):
    return f"M{x - r} {bottom}V{top + r}C{x - r} {top - r / 3} {x + r} {top - r / 3} {x + r} {top + r}V{bottom}Z"


def _window(x, colour, glass):
    frame = shade(colour, 0.5)
    return [
        path(_arch(x, -99, -54, 16), light(colour, 0.5), line=1.2, ink=frame),
        path(_arch(x, -94, -56, 11), linear(0, -94, 0, -56, (0, glass), (1, WHITE)), line=1.4, ink=frame),
        stroke(f"M{x}-93V-57M{x - 10}-76h20", frame, 1.6),
        rect(x - 19, -56, 38, 5, light(colour, 0.5), 2, line=1.2, ink=frame),
    ]


def _torch(x):
    return [
        glow(x, -84, 30, YELLOW, 0.9),
        path(f"M{x - 4}-76h8l-2.5 15h-3Z", WOOD, line=1, ink=BROWN),
        rect(x - 5.5, -78, 11, 4, IRON, 1.5, line=1, ink=COAL),
        path(f"M{x}-78q-9-2-5-10q3-3 4-9q11 9 6 17Z", ORANGE, line=0),
        path(f"M{x}-79q-5-2 0-10q6 7 0 10Z", YELLOW, line=0),
    ]


def _banner(x, colour):
    return [
        path(f"M{x - 14}-107h28v50l-14 11l-14-11Z", colour, line=1.2),
        stroke(f"M{x - 10.5}-104v45l10.5 8l10.5-8v-45", GOLD, 1.3),
        path(f"M{x - 7}-76l-1-12l4.5 4l3.5-7l3.5 7l4.5-4l-1 12Z", GOLD, line=0),
        tube(f"M{x - 17}-107h34", GOLD, 2, line=1.1),
    ]


def _ivy(x, length):
    leaves = [
        group(
            path("M0 0Q7-4 10 2Q4 7 0 0Z", LIME if i % 3 else "#6fe07a", line=0.8, ink=FOREST),
            at=(x, -113 + 4.5 * i),
            scale=(1 if i % 2 else -1, 1),
            rotate=20 if i % 2 else -20,
        )
        for i in range(length)
    ]
    return [stroke(f"M{x}-116v{4.5 * length}", FOREST, 1.2), leaves]


def _wall(colour, ornaments, heavenly=False):
    gloom = linear(0, -116, 0, -88, (0, PLUM, 0.3), (1, PLUM, 0))
    beams = linear(0, -128, 0, 0, (0, WHITE, 0.85), (1, YELLOW, 0.1))
    art = [
        _bricks(-152, -128, 304, 128, colour),
        rect(-152, -10, 304, 10, shade(colour, 0.2), line=0),
        rect(-152, -11, 304, 1.6, light(colour), line=0),
        ornaments,
    ]
    if heavenly:
        art += [
            path(f"M{x}-128h{w}l-24 128h{-w - 12}Z", beams, line=0)
            for x, w in ((-100, 16), (-36, 26), (40, 14), (108, 24))
        ]
        art += [sparkle(x, y, 5) for x, y in ((-108, -36), (-54, -98), (58, -42), (110, -102))]
    else:
        art.append(rect(-152, -128, 304, 40, gloom, line=0))
    art += [
        mirrored(
            rect(130, -128, 22, 128, linear(130, 0, 150, 0, (0, PLUM, 0), (1, PLUM, 0.25)), line=0),
            rect(150.4, -128, 2, 128, INK, line=0),
        )
    ]
    return sprite(304, 128, art, view=(-152, -128, 304, 128), pivot=FOOT)


def _side():
    stones = [
        [rect(-9.2, y, 18.4, 16, colour, 2, line=1.3), stroke(f"M-6 {y + 3}H3", light(colour, 0.6), 1.5)]
        for y, colour in zip(
            range(-128, 0, 16), [MASONRY, shade(MASONRY, 0.1), light(MASONRY, 0.2), mix(MASONRY, TAN, 0.4)] * 2
        )
    ]
    return sprite(
        20,
        128,
        rect(-9, -128, 18, 128, INK, line=0),
        stones,
        rect(4, -128, 4.6, 128, PLUM, line=0, opacity=0.16),
        view=(-10, -128, 20, 128),
        pivot=FOOT,
    )


def _slab():
    return [
        rect(-167.2, 0.7, 334.4, 12.6, MASONRY, 3, line=0),
        rect(-167, 1, 334, 3.6, light(MASONRY, 0.7), line=0),
        rect(-167, 9.5, 334, 3.6, shade(MASONRY, 0.2), line=0),
        stroke("".join(f"M{x} 4.6V13" for x in range(-140, 141, 28)), shade(MASONRY, 0.45), 1),
        rect(-167.2, 0.7, 334.4, 12.6, None, 3, line=1.4),
    ]


def _battlement():
    merlons = [
        [block(x - 14, -23, 28, 26, MASONRY, 2.5, line=1.4), stroke(f"M{x - 10}-19.5h13", light(MASONRY, 0.7), 1.6)]
        for x in range(-153, 154, 51)
    ]
    return sprite(
        336,
        40,
        rect(-160, -10, 320, 12, shade(MASONRY, 0.2), line=1.4),
        merlons,
        _slab(),
        view=(-168, -26, 336, 40),
        pivot=FOOT,
    )


def _ladder():
    rungs = "".join(f"M-10 {y}H10" for y in range(-122, 0, 14))
    return sprite(
        30,
        132,
        tube(rungs, TAN, 3, line=1.1),
        # The rails end under the next floor's slab, so that nothing of them shows on the floor above.
        tube("M-10.5-125V-2M10.5-125V-2", WOOD, 3.6, line=1.2),
        stroke("M-11.2-124V-4M9.8-124V-4", TAN, 1.1),
        view=(-15, -132, 30, 132),
        pivot=FOOT,
    )


def _top_marker(text, advance, scale, weight):
    letters = [
        group(tube(GLYPHS[glyph], CREAM, weight, line=0.6), at=((i - (len(text) - 1) / 2) * advance - 3, -5))
        for i, glyph in enumerate(text)
        if glyph != " "
    ]
    wing = [
        solid("M22-22Q48-62 100-60Q98-46 84-42L92-38Q86-26 70-26L75-20Q52-6 22-22Z", WHITE),
        path("M92 12H127L116 34L127 58H92Z", CRIMSON),
    ]
    return sprite(
        260,
        150,
        glow(0, -8, 128, YELLOW, radius_y=66),
        mirrored(wing),
        star(0, -30, 41, 21, 5, GOLD, cel=True),
        shine(-8, -40, 6, 3),
        path("M-108 2Q0-6 108 2V52Q0 44-108 52Z", RED),
        stroke("M-104 6Q0-2 104 6M-104 47.5Q0 39.5 104 47.5", GOLD, 1.6),
        group(letters, scale=scale, at=(0, 23)),
        view=(-130, -75, 260, 150),
    )


# In the stretched numerals' units: they span about -2.3 to 8.3, about the box's middle at 3.
_FLOOR_ONE = "M-0.6 2.9L3.2 0V10M-1 10H7.4"


def sprites():
    plain, grand = "#ffd6a0", "#c3b8ee"
    windows = [_window(x, plain, "#5fe0ff") for x in (-88, 88)] + [
        _ivy(-106, 8),
        _ivy(-66, 3),
        _ivy(52, 2),
        _ivy(68, 5),
        _ivy(108, 3),
    ]
    hall = [[_banner(x, CRIMSON), _torch(x * 1.5)] for x in (-86, 86)] + [
        rect(-152, -5, 304, 5, RED, line=0),
        rect(-152, -6, 304, 1.4, GOLD, line=0),
    ]
    yield "floors/wall", _wall(plain, windows)
    yield "floors/wall_fifth", _wall(grand, hall)
    yield "floors/wall_light", _wall("#fff3b8", windows, heavenly=True)
    yield "floors/wall_light_fifth", _wall("#e6cfe0", hall, heavenly=True)
    yield "floors/side", _side()
    yield "floors/base", sprite(336, 14, _slab(), view=(-168, 0, 336, 14), pivot=(0.5, 1))
    yield "floors/battlement", _battlement()
    yield "floors/stairs", _ladder()
    for digit in "0123456789":
        # Squat, wide numerals in the top of the box, so that the digits of a number, 32 apart, read as one: the
        # enemies' gauges reach up to 94 units above the floor, and the number, centred 97 up at scale 0.72, then
        # starts just clear of them and ends under the ceiling. Widening the centre line rather than the drawing keeps
        # the strokes as thick across as along. A bare stem would leave a gap on either side ("1 999"), so the one
        # has a flag and a foot and fills its box as the others do.
        line = _FLOOR_ONE if digit == "1" else stretched(GLYPHS[digit], 1.76)
        numeral = group(stroke(line, BROWN, 3.5), stroke(line, CREAM, 2.3))
        yield f"floors/digits/{digit}", sprite(32, 44, group(numeral, scale=1.8, at=(10.6, 3.9)), view=(0, 0, 32, 44))
    yield "floors/top_ja", _top_marker("最上階", 14, 2.7, 1)
    yield "floors/top_en", _top_marker("TOP FLOOR", 9.6, 2.25, 2)
