"""What lies behind the tower: skies, sun, moon, clouds, mountains, forest and ground."""

import random

from draw import *
from palette import *

FOOT = (0.5, 0)


def _sky(colours, *parts, density=0.5):
    stops = [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]
    return sprite(480, 848, rect(-4, -4, 488, 856, linear(0, 0, 0, 848, *stops), line=0), parts, density=density)


def _stars():
    chance = random.Random(3)

    def place():
        return chance.uniform(0, 480), chance.uniform(0, 848)

    return [
        glow(40, 260, 190, PURPLE, 0.35),
        glow(450, 560, 210, TEAL, 0.2),
        [
            dot(*place(), chance.uniform(0.6, 1.5), chance.choice([WHITE, ICE, YELLOW]), chance.uniform(0.4, 1))
            for _ in range(220)
        ],
        [sparkle(*place(), chance.uniform(3, 6.5), chance.choice([WHITE, YELLOW])) for _ in range(44)],
    ]


def _moon():
    """Off centre, because the middle of this sprite is kept behind the tower."""
    crescent = path("M6-31C-38-34-42 30 2 31Q22 30 30 12C0 26-18-12 6-31Z", "#ffffa0", line=0)
    face = stroke("M-22-3q4 4 8 0M-15 13q5 5 10 2", NAVY, 1.8)
    return sprite(380, 380, group(glow(0, 0, 56, SKY, 0.5), crescent, face, sparkle(16, -8, 8), at=(323, 58)))


def _sun_rays():
    fade = radial(0, 0, 200, (0, WHITE, 0.9), (0.4, CREAM, 0.45), (1, CREAM, 0))
    rays = "".join(
        "M0 0L{} {}L{} {}Z".format(*polar(200, angle), *polar(200, angle + 11)) for angle in range(4, 360, 24)
    )
    return sprite(400, 400, path(rays, fade, line=0), view=(-200, -200, 400, 400), density=1)


CLOUDS = [
    [(-46, 14, 15), (-22, 0, 22), (10, -6, 27), (40, 10, 19), (58, 19, 10)],
    [(-56, 19, 10), (-34, 9, 19), (-4, 5, 17), (26, -1, 25), (53, 15, 14)],
    [(-34, 16, 13), (-8, 2, 24), (22, 12, 17), (42, 20, 9)],
    [(-60, 20, 9), (-42, 14, 14), (-16, 8, 18), (12, 13, 14), (36, 12, 16), (58, 20, 9)],
    [(-48, 13, 16), (-20, -7, 25), (12, 4, 22), (42, 14, 15)],
]


def _cloud(bumps):
    """One path, so that a half-transparent cloud shows no seams."""
    outline = "".join(f"M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0a{r} {r} 0 0 1 {-2 * r} 0Z" for x, y, r in bumps)
    outline += f"M{bumps[0][0]} 12H{bumps[-1][0]}V29H{bumps[0][0]}Z"
    return sprite(
        150,
        70,
        path(outline, linear(0, 4, 0, 30, (0, WHITE), (1, "#d6e6ff")), line=0),
        view=(-75, -35, 150, 70),
        density=1.5,
    )


def _peak(x, top, half, height, colour, snow):
    drop = height - top

    def at(across, down):
        return x + across * half * 62 / drop, top + down * 62

    return [
        polygon([(x - half, height), (x, top), (x + half, height)], colour, line=6, ink=colour),
        polygon(
            [
                (x, top),
                at(0.15, 1),
                at(-0.25, 1.7),
                at(0.1, 2.6),
                (x - half / 5, height),
                (x + half + 4, height),
                (x + 3, top - 1),
            ],
            shade(colour, 0.13),
            line=0,
        ),
        snow
        and polygon(
            [(x, top), at(1, 1), at(0.5, 0.8), at(0.15, 1.2), at(-0.3, 0.8), at(-0.65, 1.1), at(-0.9, 0.9)],
            WHITE,
            line=6,
            ink=WHITE,
        ),
        snow and polygon([(x + 2, top - 2), at(1.1, 1.04), at(0.5, 0.88), at(0.15, 1.28)], "#d8e2fa", line=0),
    ]


def _mountains(height, colour, peaks, snow):
    return sprite(
        480, height, [_peak(x, top, half, height, colour, snow) for x, top, half in peaks], pivot=FOOT, density=1.5
    )


def _hills():
    far, near = mix(GREEN, ICE, 0.5), mix(GREEN, ICE, 0.3)
    return sprite(
        480,
        280,
        path("M0 30Q50-8 130 50Q240 90 350 40Q430-14 480 24V280H0Z", far, line=0),
        path("M0 62Q70 56 150 96Q300 110 380 70Q430 48 480 66V280H0Z", near, line=0),
        [
            _pine(x, y, 0.32, shade(near, 0.14), 0)
            for x, y in ((16, 28), (30, 24), (56, 28), (424, 20), (446, 18), (460, 22))
        ],
        pivot=FOOT,
        density=1.5,
    )


def _pine(x, y, size, colour, line=1.2):
    return group(
        solid("M0-62L14-38H8L20-17H12L25 4H-25L-12-17H-20L-8-38H-14Z", colour, line=line, ink=shade(FOREST, 0.45)),
        at=(x, y),
        scale=size,
    )


def _oak(x, y, size, colour):
    edge = shade(FOREST, 0.45)
    return group(
        path("M-4-24H4L6 4H-6Z", WOOD, line=1.2, ink=edge),
        puffs(
            [(-15, -28, 13), (15, -28, 13), (0, -26, 12), (-8, -44, 14), (9, -43, 14)], shade(colour, 0.16), 1.2, edge
        ),
        puffs([(-16, -31, 10), (-8, -45, 12.5), (7, -45, 11), (0, -35, 10)], colour, 0),
        stroke("M-16-48q3-7 10-6", light(colour), 2.4),
        at=(x, y),
        scale=size,
    )


def _forest():
    chance = random.Random(5)
    back = [
        _pine(x, 84 + chance.uniform(-8, 6), chance.uniform(0.9, 1.15), mix(FOREST, TEAL, 0.3))
        for x in range(4, 490, 26)
    ]
    front = [
        _oak(x, 108, chance.uniform(0.8, 1.05), chance.choice([GREEN, mix(GREEN, LIME, 0.6)]))
        for x in range(14, 490, 41)
    ]
    return sprite(480, 210, back, rect(0, 84, 480, 126, shade(FOREST, 0.15), line=0), front, pivot=FOOT)


def _burrow():
    """A mole asleep under its quilt."""
    hollow = shade(BROWN, 0.45)
    return group(
        stroke("M-30 4Q-62 6-64-18T-92-44", hollow, 15),
        path("M-42 20Q-48-28 0-28Q48-28 42 20Z", hollow, line=0),
        glow(24, -4, 24, GOLD, 0.7),
        ellipse(-20, 14, 13, 6, CREAM, line=1.2),
        ball(-15, 5, 11, 10, IRON, line=1.2),
        circle(-18, 9, 2.6, PINK, line=1),
        stroke("M-24 3q2 2.4 4 0M-15 3q2 2.4 4 0", INK, 1.1),
        solid("M-8 20Q-10 0 4 1Q20 2 21 20Z", TEAL, line=1.2),
        dot(2, 8, 2, CREAM),
        dot(12, 13, 2, CREAM),
        dot(0, 16, 2, CREAM),
        rect(28, 9, 5, 11, CREAM, 1, line=1),
        path("M30.5 8q-5-3 0-9q5 6 0 9Z", YELLOW, line=0),
        stroke("M-12-13h4l-4 5h4M-3-21h5l-5 6h5", CREAM, 1.2),
    )


def _fossil():
    colour = mix(BONE, BROWN, 0.25)
    ribs = "".join(
        f"M{x} {y}q-5 {length / 2} 1 {length}"
        for x, y, length in ((-22, -4, 11), (-12, -8, 18), (-2, -9, 21), (8, -8, 19), (17, -6, 13))
    )
    return group(
        stroke("M-58-12Q-46 8-26-2Q0-16 30-3", colour, 4),
        stroke(ribs, colour, 3),
        path("M28-12L22-24L36-16Q48-17 50-9L64-6V1H44L60 7L57 11L31 6Z", colour, line=1, ink=colour),
        dot(41, -8, 3.4, BROWN),
        rotate=-8,
    )


def _foundation():
    colour = mix(STONE, BROWN, 0.25)
    return [
        block(240 + 42 * (i - count / 2), y, 41, 19, colour, 4, line=1.2, ink=shade(BROWN))
        for y, count in ((12, 8), (32, 7))
        for i in range(count)
    ]


def _ground():
    chance = random.Random(11)
    soil = linear(0, 0, 0, 360, (0, "#b57b48"), (1, "#5f3c3c"))
    strata = [path(f"M0 {y}q60-16 120 0t120 0t120 0t120 0V360H0Z", PLUM, line=0, opacity=0.1) for y in (74, 150, 236)]
    pebbles = [
        ball(
            x + chance.uniform(0, 44),
            y + chance.uniform(0, 40),
            r := chance.uniform(3.5, 9),
            r * 0.7,
            mix(STONE, BROWN, chance.uniform(0.15, 0.6)),
            line=1,
            ink=BROWN,
        )
        for y in range(36, 330, 58)
        for x in range(0, 480, 68)
        if y != 94
    ]
    roots = stroke(
        "M24 14q6 22-4 40M26 32l12 12M50 14q-4 12 4 22M452 14q-8 24 4 44M449 34l-13 12", shade(BROWN, 0.1), 2.4
    )
    bone = group(
        puffs([(-11, -3, 3.4), (-11, 3, 3.4), (11, -3, 3.4), (11, 3, 3.4)], BONE, 1, BROWN),
        rect(-11, -2.4, 22, 4.8, BONE, line=0),
        at=(410, 216),
        rotate=-24,
    )
    gems = [
        group(path("M0-9L6-2L0 9L-6-2Z", colour, line=1.2), sparkle(-3, -4, 4), at=place, rotate=20)
        for colour, place in ((SKY, (440, 84)), (PINK, (236, 172)), (GOLD, (50, 208)))
    ]
    turf = "M-6 0.7H490V15" + "q-8 12-16 0q-7 8-15 0" * 16 + "Z"
    flowers = [
        [star(x, y, 3.2, 2, 5, colour, line=0), dot(x, y, 1.1, ORANGE)]
        for x, y, colour in zip(range(18, 480, 44), [9, 12, 8] * 4, [WHITE, YELLOW, PINK, WHITE] * 3)
    ]
    return sprite(
        480,
        360,
        rect(0, 2, 480, 360, soil, line=0),
        strata,
        pebbles,
        roots,
        bone,
        gems,
        _foundation(),
        group(_burrow(), at=(132, 118)),
        group(_fossil(), at=(346, 116)),
        group(path(turf, INK, line=0, opacity=0.2), at=(0, 5)),
        path(turf, GREEN, line=1.4),
        rect(0, 1.4, 480, 4, LIME, line=0),
        flowers,
        pivot=(0.5, 1),
    )


def sprites():
    yield "sky/day", _sky(["#4aa8f5", "#86d2ff", "#d4f4ff", "#fff6dc"])
    yield "sky/evening", _sky(["#6f62c8", "#d980b8", "#ffae8a", "#ffe6a0"])
    yield "sky/night", _sky(["#0f1238", "#1e2460", "#3d3684"], _stars(), density=1.5)
    yield "sky/moon", _moon()
    yield "sky/fog1", sprite(400, 400, glow(200, 200, 200, CREAM, 0.9), density=0.5)
    yield "sky/fog2", _sun_rays()
    for number, bumps in enumerate(CLOUDS):
        yield f"sky/clouds/{number}", _cloud(bumps)
    yield "sky/mountain1", _mountains(440, "#a3b8ee", [(240, 40, 300), (446, 6, 330), (30, 26, 320)], snow=True)
    yield "sky/mountain2", _mountains(350, "#7fb0d6", [(84, 14, 420), (384, 24, 420)], snow=False)
    yield "sky/mountain3", _hills()
    yield "sky/forest", _forest()
    yield "sky/ground", _ground()
