"""Flashes and rewards that appear in the battle."""

import math

from draw import *
from palette import *
from props import chest, coin, crystal, gold_chest, red_chest, shard
from topics.items import guild_hat, lamp, veteran_hat

FOOT = (0.5, 0)
GAUGE = 5.4  # of the eight units of an enemy's gauge that its bar fills


def _beam(half, top, bottom, colour, opacity):
    fade = linear(0, top, 0, bottom, (0, colour, 0), (0.55, colour, 0.8 * opacity), (1, colour, opacity))
    return path(f"M{-half} {top}H{half}V{bottom}Q0 {bottom + half * 0.5} {-half} {bottom}Z", fade, line=0)


def _summon(t):
    """A golden circle opens at the feet and a pillar of light leaps from it; t runs from 0 to 1."""
    fade, radius, swell = min(1, 2.2 * (1 - t)), 12 + 21 * math.sqrt(t), math.sin(math.pi * t**0.6)
    sparks = [
        sparkle(x * (0.5 + 0.7 * t), -6 - rise * t, 6.5 * fade * size, colour)
        for x, rise, size, colour in (
            (-22, 48, 1, WHITE),
            (20, 62, 0.8, YELLOW),
            (-9, 74, 0.7, YELLOW),
            (24, 28, 0.9, WHITE),
            (7, 44, 0.6, WHITE),
        )
    ]
    return [
        glow(0, -12, 34, YELLOW, 0.8 * fade, 20),
        ellipse(0, 0, radius, radius * 0.2, None, line=3.4, ink=GOLD, opacity=fade),
        ellipse(0, 0, radius, radius * 0.2, None, line=1.3, ink=WHITE, opacity=fade),
        _beam(19 * swell, -40 - 46 * t**0.5, 0, YELLOW, 0.85 * fade),
        _beam(10 * swell, -34 - 46 * t**0.5, 0, WHITE, fade),
        sparks,
    ]


def _warp(t):
    """Blue hoops rise around a thinning beam."""
    fade = min(1, 2 * (1 - t))
    hoops = [
        [
            ellipse(0, -4 - rise * t, r, r * 0.24, None, line=width, ink=colour, opacity=fade)
            for width, colour in ((3.2, SKY), (1.2, WHITE))
        ]
        for rise, r in ((8, 14 + 11 * t), (38, 19 - 3 * t), (68, 17 - 9 * t))
    ]
    return [
        _beam(17 * (1 - t) + 1, -90, -4, SKY, 0.85 * fade),
        _beam(8 * (1 - t), -84, -4, WHITE, fade),
        hoops,
        [sparkle(x, y - 34 * t, 5 * fade) for x, y in ((-18, -22), (17, -42), (11, -12))],
    ]


def _sweep(t):
    """A crescent cut that flies along the floor, trailing streaks."""
    fade, x, h = min(1, 2.6 * (1 - t)), 34 + 92 * t**0.6, 22 + 12 * t**0.5
    trail = linear(x * t * 0.5, 0, x, 0, (0, PURPLE, 0), (1, MAGENTA, 0.75 * fade))

    def crescent(depth, colour):
        return path(
            f"M{x - 28} {-h}Q{x + 28} 0 {x - 28} {h}Q{x + 28 - depth} 0 {x - 28} {-h}Z", colour, line=0, opacity=fade
        )

    return [
        path(f"M0 0L{x - 28} {-h}Q{x + 20} 0 {x - 28} {h}Z", trail, line=0),
        crescent(34, PINK),
        crescent(17, WHITE),
        [
            stroke(f"M{x * start} {y}H{x * 0.8 - 8}", WHITE, 1.4, 0.8 * fade)
            for start, y in ((0.4, -11), (0.2, 1), (0.45, 12))
        ],
    ]


def _cloud_chest():
    cloud = [(-27, 19, 11), (-11, 22, 11), (9, 22, 11), (27, 19, 11)]
    return [
        glow(0, -4, 40, YELLOW, 0.9, 32),
        puffs([(-23, 8, 10), (23, 8, 10)], ICE, 1.3),
        group(chest(BLUE, GOLD), scale=0.78, at=(0, -5), rotate=-6),
        puffs(cloud, ICE, 1.3),
        puffs([(x, y - 1.8, r - 1.8) for x, y, r in cloud], WHITE, 0),
        sparkle(-31, -20, 7),
        sparkle(31, -25, 6, YELLOW),
        sparkle(36, -8, 4),
    ]


def _fit(width, height, art, **options):
    return sprite(width, height, fitted(art, 0.2, 0.2, width - 0.4, height - 0.4), **options)


def _centred(width, height, art):
    return sprite(width, height, art, view=(-width / 2, -height / 2, width, height))


def sprites():
    for frame in range(10):
        yield f"effects/summon/{frame}", sprite(
            72, 96, _summon((frame + 0.6) / 10.4), view=(-36, -88, 72, 96), pivot=(0.5, 0.25)
        )
    for frame in range(9):
        t = (frame + 0.5) / 9.4
        yield f"effects/warp/{frame}", sprite(56, 96, _warp(t), view=(-28, -92, 56, 96), pivot=FOOT)
        yield f"effects/sweep/{frame}", sprite(128, 72, _sweep(t), view=(0, -36, 128, 72), pivot=(0, 0.5))
    yield "effects/coin", _fit(16, 16, coin(), density=3)
    yield "effects/chest", _fit(28, 24, red_chest())
    yield "effects/chest_gold", _fit(28, 24, gold_chest())
    yield "effects/chest_red", _fit(28, 24, red_chest(), density=4)
    yield "effects/drop_chest", _fit(22, 19, red_chest(), pivot=FOOT)
    yield "effects/drop_chest_gold", _fit(22, 19, gold_chest(), pivot=FOOT)
    yield "effects/drop_crystal", _fit(14, 20, shard(BLUE), density=3)
    yield "effects/crystal", _fit(12, 10, crystal(), density=6)
    yield "effects/crystal_big", _centred(
        130,
        150,
        [
            glow(0, 0, 65, ICE, 1, 75),
            group(crystal(), scale=1.8, at=(0, -2)),
            sparkle(46, -42, 12),
            sparkle(-48, 34, 9),
            sparkle(-42, -52, 6),
        ],
    )
    yield "effects/cloud_chest", _centred(84, 72, _cloud_chest())
    yield "effects/lamp", _centred(84, 64, [glow(0, 4, 41, YELLOW, 0.7, 28), fitted(lamp(), -38, -30, 76, 60)])
    yield "effects/hat_guild", _fit(180, 140, guild_hat())
    yield "effects/hat_veteran", _fit(180, 140, veteran_hat())
    # Slim bars, so that the gauges of a crowded floor stay apart from the floor number. The game stretches a gauge to
    # eight units times its scale; the bar takes the middle GAUGE of them (the scene places both pictures there), so
    # that neighbours 45 apart keep a gap even when both are as long as they get.
    yield "effects/gauge_back", sprite(8, 5, rect(-1, 0.8, GAUGE + 1, 3.4, INK, line=0), pivot=(0, 0.5), density=4)
    yield "effects/gauge_fill", sprite(
        8,
        5,
        rect(-1, 1.5, GAUGE + 1, 2, GREEN, line=0),
        rect(-1, 1.5, GAUGE + 1, 0.8, LIME, line=0),
        pivot=(0, 0.5),
        density=4,
    )
