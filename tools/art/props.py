"""Things that many icons share. Each is centred on the origin and about 60 across; weapons point straight up."""

from draw import *
from palette import *

DARK_STEEL = "#5a5484"


def icon(*parts, size=96, density=None):
    """The parts, fitted into a square sprite."""
    return sprite(size, size, fitted(group(parts), size * 0.03, size * 0.03, size * 0.94, size * 0.94), density=density)


def put(art, x, y, scale=1, rotate=0):
    return group(art, at=(x, y), scale=scale, rotate=rotate)


def tilt(*parts):
    """Lays a weapon along the diagonal, where it can be longest."""
    return group(parts, rotate=45)


def flat(d, colour, opacity=1):
    return path(d, colour, line=0, opacity=opacity)


def jewel(x, y, radius, colour):
    return group(circle(x, y, radius, colour, line=1.5), dot(x - radius * 0.3, y - radius * 0.35, radius * 0.3, WHITE))


def glints(*places, colour=YELLOW):
    return group([sparkle(x, y, radius, colour, line=1.2) for x, y, radius in places])


def plus(x, y, colour=LIME, size=6):
    return tube(f"M{x - size} {y}H{x + size}M{x} {y - size}V{y + size}", colour, size * 0.75)


def arrow(colour=LIME):
    return group(solid("M0-16 15 1H7V15H-7V1H-15Z", colour), stroke("M-1-10-7-3", WHITE, 1.8, 0.7))


def flame(outer=RED, middle=ORANGE, core=YELLOW):
    return group(path("M2-30Q4-18 12-12Q15-15 15-20Q25-6 22 8Q19 26 0 26T-22 8Q-23-2-16-13Q-14-7-11-6Q-12-20 2-30Z", outer),
                 flat("M1-16Q4-5 11-1L14-5Q20 22 0 23Q-18 22-15 3L-9 6Q-8-8 1-16Z", middle),
                 flat("M0 1Q11 12 7 19Q0 25-7 19Q-10 11 0 1Z", core))


def heart(colour=RED):
    return group(solid("M0-12C8-30 30-22 27-3Q24 12 0 26Q-24 12-27-3C-30-22-8-30 0-12Z", colour), shine(-16, -11, 6, 3.4, -45))


def drop(colour):
    return group(solid("M0-14Q11 1 10 6Q9 14 0 14T-10 6Q-11 1 0-14Z", colour), shine(-4, 4, 3.4, 1.7, -70))


def bolt(colour=YELLOW):
    return group(path("M0-30H18L7-8H19L-11 31-3 4H-16Z", colour), stroke("M2-25-8-1", WHITE, 2))


def wing(colour=WHITE, ink=INK):
    """Its root is the origin; it opens up and to the right."""
    return group(solid("M0 0Q-3-18 12-24Q24-28 31-35Q34-24 25-18Q29-18 31-19Q29-9 19-8Q21-6 24-6Q17 4 0 0Z", colour, ink=ink),
                 stroke("M25-18Q18-14 12-14M19-8Q14-6 9-7", ink, 1.3))


def bat_wing(colour=PLUM):
    return group(path("M0 0Q2-20 16-28Q30-22 34-6Q27-12 23-3Q16-9 12 2Q7-3 0 0Z", colour),
                 stroke("M16-27 23-4M16-27 12 0", INK, 1.2))


def halo(colour=YELLOW):
    return group(ellipse(0, 0, 13, 4.5, None, line=6.5), ellipse(0, 0, 13, 4.5, None, line=3, ink=colour))


GUARDS = {
    "bar": "M-13 12H13Q16 15 13 18H-13Q-16 15-13 12Z",
    "swept": "M0 13-15 6Q-19 9-16 12L-4 19H4L16 12Q19 9 15 6Z",
    "wing": "M0 11Q-9 13-19 4Q-19 12-14 13Q-14 18-8 18L0 21 8 18Q14 18 14 13Q19 12 19 4Q9 13 0 11Z",
    "droop": "M0 10Q-14 10-17 22Q-10 17 0 19Q10 17 17 22Q14 10 0 10Z",
    "spike": "M0 10-9 11-13 2-15 13-21 17-6 19 0 22 6 19 21 17 15 13 13 2 9 11Z",
}
# The right edge of each blade, from the tip at (0, -42) down to the guard.
BLADES = {
    "plain": [(6, -32), (6, 14)],
    "broad": [(9, -30), (7.5, 14)],
    "leaf": [(6, -34), (9, -22), (5, -2), (7, 14)],
    "notched": [(8, -29), (6, -4), (10, 0), (5, 5), (6, 14)],
    "jagged": [(7, -31), (5, -24), (10, -21), (5, -12), (10, -9), (5, 0), (10, 3), (5, 14)],
    "thin": [(2.6, -32), (3, 14)],
}


def sword(steel=SILVER, guard="bar", metal=GOLD, gem=None, blade="plain", grip=BROWN, core=None):
    if blade == "wavy":
        left, right = ([(side * 5.5 + 2.4 * math.sin(y * 0.4), y) for y in range(-34, 16, 2)] for side in (-1, 1))
    else:
        right = BLADES[blade]
        left = [(-x, y) for x, y in right]
    outline = [*reversed(left), (0, -42), *right]
    return group(rect(-3, 16, 6, 16, grip), stroke("M-3 23 3 25M-3 27 3 29", INK, 1), circle(0, 34, 4.2, metal),
                 polygon(outline, steel, line=0), polygon([(0, 14), (0, -42), *right], shade(steel, 0.22), line=0),
                 core and stroke("M0-26V9", core, 3), polygon(outline, None),
                 guard and solid(GUARDS[guard], metal), gem and jewel(0, 15, 3.8, gem))


def katana(steel=SILVER, grip=CRIMSON):
    return group(path("M-3 14Q-3-22 7-43Q10-36 7-26Q4-8 4 14Z", steel), rect(-2.5, 16, 6, 20, grip, 2),
                 stroke("M-2 21 3 24-2 27 3 30", CREAM, 1.2), ellipse(0.5, 15, 8, 3, GOLD))


SPEARHEADS = {
    "leaf": "M0-44Q11-27 7-20L2-13H-2L-7-20Q-11-27 0-44Z",
    "barbed": "M0-45 9-27 4-29 11-16 4-19 3-11H-3L-4-19-11-16-4-29-9-27Z",
    "winged": "M0-46 7-26 4-20Q11-20 14-29Q17-13 3-11H-3Q-17-13-14-29Q-11-20-4-20L-7-26Z",
}


def spear(head="leaf", steel=SILVER, shaft=WOOD, metal=GOLD):
    return group(tube("M0-14V36", shaft, 3.6), path("M0 42-4 34H4Z", metal), solid(SPEARHEADS[head], steel),
                 stroke("M0-37V-18", light(steel, 0.7), 1.5), rect(-5, -13, 10, 5, metal, 2))


def lance(steel=SILVER, stripe=BLUE):
    return group(tube("M0 16V34", BROWN, 4), circle(0, 36, 4, GOLD), solid("M0-45 9 12H-9Z", steel),
                 path("M-6.5-3 5-13 6.3-5-8 6ZM-3.3-23 2.6-28 3.7-21-4.6-15Z", stripe, line=1.2),
                 solid("M-9 9H9L15 19Q0 24-15 19Z", GOLD))


def axe(steel=SILVER):
    return group(tube("M0-28V32", WOOD, 4.5), stroke("M-2 18 2 20M-2 23 2 25", CREAM, 2),
                 solid("M5-24V-13H-4Q-12-12-16-1Q-30-16-19-34Q-12-24-4-24Z", steel), path("M5-23 15-18 5-14Z", STEEL),
                 stroke("M-20-27Q-24-17-17-8", WHITE, 2), tube("M3-8Q9-7 10-3", RED, 1.5, 1.2),
                 solid("M9-4Q20 0 19 14Q7 10 9-4Z", RED))


def armour(plate=STEEL, trim=GOLD, emblem=None, spikes=None):
    pauldron = group(spikes and path("M17-24 31-35 29-17Z", spikes), path("M18-12H31Q35-4 31 1Q22 0 18-12Z", shade(plate)),
                     solid("M11-22Q17-31 26-26Q35-20 33-8Q16-7 11-22Z", light(plate, 0.2)), tube("M12-20Q17-9 32-9", trim, 2.2, 1.5),
                     shine(23, -22, 4, 1.8, 30))
    fauld = group(path("M-17 20H17L21 26Q0 35-21 26Z", shade(plate)), path("M-13 14H13L18 21Q0 28-18 21Z", plate))
    return group(fauld, ellipse(0, -22, 10, 5, INK), solid("M-9-22Q0-14 9-22L19-16Q24 0 12 14H-12Q-24 0-19-16Z", plate),
                 flat("M0-16 18-14Q22 0 11 13H0Z", shade(plate, 0.18)), stroke("M-16 6Q0-1 16 6M0-16V2", INK, 1.4),
                 tube("M-9-22Q0-13 9-22", trim, 2.5, 1.5), rect(-14, 11, 28, 6, trim, 2), rect(-4, 10, 8, 8, light(trim), 2, line=1.6),
                 mirrored(pauldron), shine(-10, -4, 4, 2, -70), emblem and put(emblem, 0, -2))


def helm(steel=STEEL, plume=RED):
    return group(solid("M-3-19Q-6-35 10-33Q26-31 27-12Q17-22 6-17Z", plume),
                 solid("M-20 22V-2Q-20-22 0-22T20-2V22L0 29Z", steel), path("M-21-6Q0-1 21-6V7Q0 14-21 7Z", GOLD),
                 stroke("M-15 1-5 3.5M15 1 5 3.5", INK, 3.6), stroke("M0-21V-4M0 12V28M-12 15V19M-7 16V21M12 15V19M7 16V21", INK, 1.5),
                 shine(-10, -13, 5, 2.4, -40))


def shield(face=BLUE, rim=GOLD, emblem=None):
    outline = "M0-29Q12-22 25-23Q28 15 0 30Q-28 15-25-23Q-12-22 0-29Z"
    return group(solid(outline, rim), group(solid(outline, face), scale=0.78), shine(-12, -12, 5, 2, -50, 0.4), emblem)


def cross(colour=GOLD):
    return path("M-4-17H4V-8H13V0H4V17H-4V0H-13V-8H-4Z", colour, line=1.6)


def boot(leather=WOOD, cuff=CREAM):
    return group(solid("M-12-20H10V2Q28 5 27 21H-14Z", leather), rect(-16, 19, 45, 6, shade(leather, 0.55), 3),
                 block(-16, -26, 30, 11, cuff, 4), stroke("M3-8H9M3-2H9", cuff, 2), shine(18, 10, 4, 2, 30))


def gauntlet(colour, cuff, gem):
    fingers = [block(x, y, 9, 26, colour, 4.5) for x, y in ((-15, -25), (-6.5, -30), (2, -28), (10.5, -21))]
    return group(fingers, stroke("M-14-15H-7M-5-19H2M3-18H10M12-12H18", INK, 1.2),
                 solid("M-15-7H20Q21 9 13 17H-10Q-22 8-27-4Q-25-12-19-7L-15-1Z", colour),
                 solid("M-12 15H15L19 29H-16Z", cuff), jewel(2, 4, 5.5, gem))


def book(cover, emblem=None, trim=GOLD):
    return group(rect(-21, -20, 44, 48, shade(cover, 0.4), 5), rect(-18, 18, 39, 7, CREAM, 2, line=1.4),
                 path("M5 21H13V33L9 30 5 33Z", RED, line=1.4), block(-22, -28, 45, 47, cover, 4), stroke("M-14-27V18", INK, 1.4),
                 path("M23-17V-25L20-28H12ZM23 8V16L20 19H12Z", trim, line=1.4), stroke("M-20-18H-16M-20 9H-16", trim, 3),
                 emblem and put(emblem, 4, -4))


def scroll(*content, paper=CREAM):
    return group(block(-19, -22, 38, 44, paper), content, block(-24, -29, 48, 10, SAND, 5), block(-24, 19, 48, 10, SAND, 5),
                 stroke("M-19-25H-4M-19 23H-4", WHITE, 1.6, 0.7))


# Glass, and the liquid in it.
FLASKS = {
    "round": ("M-6-20H6V-11Q21-5 21 9Q20 29 0 29T-21 9Q-21-5-6-11Z", "M-17 2Q-8-2 0 2T17 2Q21 25 0 26Q-21 25-17 2Z"),
    "cone": ("M-6-20H6V-7L22 21Q24 29 16 29H-16Q-24 29-22 21L-6-7Z", "M-8 2H8L19 22Q20 26 15 26H-15Q-20 26-19 22Z"),
    "tall": ("M-6-20H6V-14Q15-12 15-5V23Q15 29 9 29H-9Q-15 29-15 23V-5Q-15-12-6-14Z", "M-12-3Q-6-6 0-3T12-3V23L9 26H-9L-12 23Z"),
    "gem": ("M-6-20H6V-13L20-3 0 30-20-3-6-13Z", "M-15-2H15L0 24Z"),
}


def flask(liquid, shape="round", stopper=TAN):
    glass, contents = FLASKS[shape]
    return group(block(-5, -30, 10, 10, stopper, 2), path(glass, ICE), solid(contents, liquid, line=0),
                 rect(-9, -23, 18, 5, WHITE, 2.5), dot(4, 8, 2.2, WHITE, 0.6), dot(0, 16, 1.5, WHITE, 0.6),
                 shine(-8, 6, 5.5, 2, -75, 0.8))


def black_extract():
    return group(flask("#33264d", "tall", PURPLE), put(skull(), 0, 11, 0.36))


def skull(bone=BONE, eyes=INK):
    return group(solid("M-22-4Q-22-25 0-25T22-4Q22 9 13 12V23H-13V12Q-22 9-22-4Z", bone), dot(-9, -2, 6, eyes),
                 dot(9, -2, 6, eyes), flat("M0 5 3 11H-3Z", INK), stroke("M-5 16V22M5 16V22", INK, 2))


def key(metal, bow, gem):
    return tilt(path("M2 18H15V24H10V28H15V34H2Z", metal), block(-3.5, -10, 7, 47, metal, 3), rect(-7, -6, 14, 5, metal, 2.5),
                put(bow, 0, -21), jewel(0, -21, 5, gem))


def pot(clay, band, *contents):
    return group(contents, mirrored(tube("M13-5Q29-8 25 4Q24 9 18 11", band, 2.6, 1.8)),
                 solid("M-11-10H11Q10-4 16 0Q27 14 11 29H-11Q-27 14-16 0Q-10-4-11-10Z", clay), rect(-15, -14, 30, 6, band, 3),
                 stroke("M-17 11-11 16-6 11 0 16 6 11 11 16 17 11", band, 2.5), shine(-11, 4, 4, 2, -50))


def coin():
    return group(ball(0, 0, 26, 26, GOLD, line=3), circle(0, 0, 18.5, "#ffdb5c", ink="#d98f24"),
                 star(0, 1, 13, 6.2, 5, "#e89b26", ink="#e89b26"), shine(-13, -16, 7, 2.8, -38, 0.85))


def coin_stack(x, y, count):
    layers = [group(rect(-11, -3, 22, 7, "#e8a22c", 3.5, line=1.6), at=(x, y - 5 * i)) for i in range(count)]
    return group(layers, ellipse(x, y - 5 * count + 2.5, 11, 4, YELLOW, line=1.6))


def crystal(colour=SKY):
    """The cut gem that the shop takes."""
    outline = "M-15-21H15L28-6 0 26-28-6Z"
    return group(flat(outline, colour), flat("M-15-21H0L-10-6H-28ZM0-21H15L10-6Z", light(colour, 0.55)),
                 flat("M-10-6H10L0 26Z", light(colour, 0.25)), flat("M10-6H28L0 26Z", mix(colour, NAVY, 0.4)),
                 flat("M0-21 10-6H-10Z", WHITE, 0.85), path(outline, None, line=3))


def shard(colour):
    """A soldier-skill crystal: long, so that it is never taken for the shop's gem."""
    outline = "M0-30 17-15V15L0 30-17 15V-15Z"
    return group(flat(outline, colour), flat("M0-30-17-15V15L-9 10V-11L0-19Z", light(colour, 0.5)),
                 flat("M17-15V15L0 30V20L9 10V-11Z", shade(colour, 0.4)), path(outline, None, line=3),
                 flat("M0-12 9 0H3.5V11H-3.5V0H-9Z", WHITE))


def orb(colour, *inside):
    glass = radial(-6, -9, 30, (0, light(colour, 0.7)), (0.5, colour), (1, shade(colour, 0.45)))
    return group(solid("M-11 14H11L18 28H-18Z", GOLD), circle(0, -4, 23, glass), inside, shine(-10, -17, 7, 3.4, -35, 0.85))


def stone(colour, *marks):
    outline = "M-6-27 14-23 25-3 18 22-8 27-24 10-21-14Z"
    return group(flat(outline, colour), flat("M-6-27 14-23 8-13-9-13-14 6-24 10-21-14Z", light(colour, 0.35)),
                 flat("M25-3 18 22-8 27-3 16 12 12 15-2Z", shade(colour, 0.4)), path(outline, None), marks)


def philosophers_stone():
    return group(stone(RED, path("M0-10 10 8H-10Z", None, ink=YELLOW), circle(0, 2, 4, None, ink=YELLOW, line=1.5)),
                 glints((21, -20, 8), (-23, 19, 6)))


def chest(wood, band, gem=None):
    return group(block(-27, -2, 54, 26, shade(wood, 0.12), 3), solid("M-28 0V-7Q-28-23-13-23H13Q28-23 28-7V0Z", wood),
                 stroke("M-10-18H8", WHITE, 2.5, 0.5), mirrored(path("M14 24V-23Q19-23 21-20V24Z", band, line=1.6)),
                 rect(-29, -3, 58, 6, band, 2), path("M-7-6H7V7L0 13-7 7Z", light(band)),
                 jewel(0, 2, 4.2, gem) if gem else [dot(0, 0.5, 2.4, INK), stroke("M0 1V6")])


def red_chest():
    return chest(RED, GOLD)


def gold_chest():
    return chest(GOLD, CREAM)


def royal_chest():
    return group(put(crown(), 0, -29, 0.5), chest(GOLD, PURPLE, RED), glints((-26, -25, 7), (27, -26, 6), colour=WHITE))


def crown(metal=GOLD, cap=None):
    return group(cap and solid("M-21 6Q-24-19 0-19T21 6Z", cap), solid("M-22 14-27-12-12 0 0-20 12 0 27-12 22 14Z", metal),
                 [circle(x, y, 3.8, light(metal)) for x, y in ((-27, -14), (0, -22), (27, -14))],
                 block(-24, 12, 48, 9, CREAM if cap else metal, 4), jewel(0, 3, 4.6, RED), jewel(-15, 7, 2.8, SKY), jewel(15, 7, 2.8, SKY))


def spiral(radius, turns, colour, width, start=0):
    steps = int(turns * 14)
    points = [polar(radius * i / steps, start + 360 * i / 14) for i in range(1, steps + 1)]
    curve = "".join(f"Q{num(x)} {num(y)} {num((x + u) / 2)} {num((y + v) / 2)}" for (x, y), (u, v) in zip(points, points[1:]))
    return stroke("M0 0" + curve, colour, width)


def gate(masonry=STONE, inside=BLUE, swirl=ICE):
    return group(solid("M-25 25V-4Q-25-28 0-28T25-4V25Z", masonry), path("M-15 25V-3Q-15-18 0-18T15-3V25Z", inside),
                 put(spiral(14, 2.2, swirl, 2.4), 0, 4), mirrored(stroke("M15 11H25M15-2H25M11-13 19-20", INK, 1.4)),
                 path("M-6-31H6L4-17H-4Z", GOLD), rect(-29, 23, 58, 6, shade(masonry), 2))


def vault():
    spokes = "".join("M{} {}L{} {}".format(*polar(12, a), *polar(-12, a)) for a in (0, 60, 120))
    return group(mirrored(rect(12, 22, 10, 8, GOLD, 2)), block(-26, -27, 52, 52, PURPLE, 6), rect(-19, -20, 38, 38, PLUM, 4),
                 rect(-23, -14, 7, 8, GOLD, 1, line=1.4), rect(-23, 4, 7, 8, GOLD, 1, line=1.4),
                 put([tube(spokes, GOLD, 2.4, 1.4), circle(0, 0, 7.5, GOLD), jewel(0, 0, 4, MINT)], 1, -1), glints((24, -25, 8)))


def poison_arrow():
    return group(tilt(mirrored(path("M0 22 9 28V41L0 34Z", PURPLE)), tube("M0-22V36", WOOD, 2.6),
                      solid("M0-43 12-18 0-23-12-18Z", LIME), tube("M-1 14Q12 8 0 2T0-10Q6-12 7-14", GREEN, 2.6, 1.5)),
                 put(drop(PURPLE), 25, 1, 0.6), put(drop(PURPLE), 17, 16, 0.4))


def training_book():
    return book(GREEN, [put(sword(), 0, 1, 0.4, angle) for angle in (-40, 40)])


def fire_sword():
    return group(put(flame(), 0, -17, (0.85, 1.15)), sword(YELLOW, "swept", CRIMSON, ORANGE, "leaf", COAL, WHITE))


def gungnir():
    return group(tube("M2-8Q14-4 11 8T16 20", SKY, 2.6, 1.5), spear("winged", YELLOW, SILVER), jewel(0, -17, 3, SKY))


def awakened_sword(steel=MINT, metal=TEAL, gem=YELLOW):
    return sword(steel, "wing", metal, gem, "notched", NAVY, WHITE)


def spear_rack():
    return group([put(spear("barbed", SILVER, RED, STEEL), 0, 0, 0.9, angle) for angle in (-32, 32, 0)],
                 rect(-8, 0, 16, 7, TAN, 2))


def hourglass(sand=GOLD):
    return group(path("M-15-23H15Q16-7 3 0Q16 7 15 23H-15Q-16 7-3 0Q-16-7-15-23Z", ICE),
                 flat("M-11-13H11Q8-6 1-2V11Q11 14 12 22H-12Q-11 14-1 11V-2Q-8-6-11-13Z", sand),
                 block(-21, -29, 42, 7, WOOD, 3), block(-21, 22, 42, 7, WOOD, 3))


def clock(rim=GOLD):
    ticks = "".join("M{} {}L{} {}".format(*polar(14.5, a), *polar(16.5, a)) for a in range(0, 360, 90))
    return group(rect(-5, -32, 10, 8, rim, 2), ball(0, 0, 25, 25, rim), circle(0, 0, 19, WHITE), stroke(ticks, IRON),
                 stroke("M0-11V0L8 5", INK, 3))


def cycle(colour):
    """Two arrows that chase each other."""
    half = group(stroke("M-23-3Q-21-22 0-23Q10-23 16-16", INK, 10), path("M24-23 25-5 7-8Z", colour),
                 stroke("M-23-3Q-21-22 0-23Q10-23 17-15", colour, 6))
    return group(half, group(half, rotate=180))


def trophy():
    return group(mirrored(tube("M15-20H26Q27-3 11 0", GOLD, 3)), rect(-4, 4, 8, 15, shade(GOLD)),
                 solid("M-18-27H18Q20 6 0 8Q-20 6-18-27Z", GOLD), block(-16, 18, 32, 10, BROWN, 3), rect(-7, 21, 14, 4, GOLD, line=0),
                 star(0, -12, 9, 4.2, 5, WHITE, line=0))


def banner(cloth=RED, emblem=None):
    return group(solid("M-18-23Q-6-29 5-23T28-23L21-9 28 6Q16 12 5 6T-18 6Z", cloth), tube("M-19-25V29", WOOD, 3.5),
                 circle(-19, -28, 4, GOLD), put(emblem or star(0, 0, 9, 4, 5, YELLOW, line=1.2), 2, -9))


def face(skin=SKIN):
    return group(ball(0, 4, 21, 20, skin), mirrored(ellipse(8.5, 7, 2.7, 4, INK, line=0), ellipse(14, 13.5, 3.4, 2, BLUSH, line=0)),
                 dot(-9.3, 5.5, 1.1, WHITE), dot(7.7, 5.5, 1.1, WHITE), stroke("M-3.5 15Q0 18.5 3.5 15", INK, 1.6))


def soldier_head(steel=STEEL):
    return group(face(), solid("M-23-2Q-23-25 0-25T23-2Z", steel), block(-27, -6, 54, 7, light(steel), 3.5),
                 rect(-3.5, -28, 7, 23, GOLD, 3), shine(-12, -16, 5, 2.2, -40))


def slime(colour=GREEN):
    return group(solid("M0-22Q5-14 14-9Q28 0 25 13Q22 22 0 22T-25 13Q-28 0-14-9Q-5-14 0-22Z", colour), shine(-13, -2, 5, 2.4, -45),
                 mirrored(ellipse(8, 6, 2.6, 3.8, INK, line=0)), stroke("M-3 14Q0 16 3 14", INK, 1.6))


def talisman():
    return group(block(-11, -24, 22, 48, CREAM, 2), rect(-7.5, -20.5, 15, 41, None, ink=RED, line=1.2),
                 stroke("M-3-3V-8Q0-13 3-8V-3", RED, 2), rect(-5, -4, 10, 10, RED, 2, line=0), dot(0, 1, 1.6, CREAM),
                 stroke("M-3 11H3M-3 15H3M-3-16H3", RED, 1.6))


def tower():
    return group(solid("M-16-12H16L19 29H-19Z", STONE), solid("M-22-28H-13V-21H-5V-28H5V-21H13V-28H22V-14L16-9H-16L-22-14Z", SAND),
                 path("M-7 29V20Q0 9 7 20V29Z", BROWN), path("M-4 7V0Q0-7 4 0V7Z", YELLOW, line=1.6),
                 stroke("M-16 1H-10M10 9H17M-17 14H-11", INK, 1.2))


def wolf_head(fur=STEEL):
    return group(mirrored(path("M7-17 22-30Q27-19 22-6Z", fur), flat("M14-16 21-23 20-11Z", PINK)),
                 solid("M0-20Q18-20 23-5L29 7 22 8 24 15Q12 17 7 26H-7Q-12 17-24 15L-22 8-29 7-23-5Q-18-20 0-20Z", fur),
                 path("M0 0Q5 6 11 13Q9 27 0 27T-11 13Q-5 6 0 0Z", WHITE, line=0), path("M-4 12H4L0 17Z", INK),
                 stroke("M-6 21Q0 23 0 17Q0 23 6 21", INK, 1.4), mirrored(path("M6 1 17-6Q17 4 6 1Z", YELLOW, line=1.6), dot(11.5, 0, 1.6, INK)))


def devil_head(skin=PURPLE, horn=BONE):
    return group(mirrored(solid("M8-15Q19-18 19-32Q31-19 19-5Z", horn), path("M19-3 30-6 20 10Z", skin)),
                 solid("M0-19Q22-19 22 2Q20 19 0 28Q-20 19-22 2Q-22-19 0-19Z", skin), shine(-8, -12, 5, 2, -15, 0.4),
                 mirrored(path("M4 2 17-6Q17 6 4 2Z", YELLOW, line=1.6)), path("M-12 10Q0 16 12 10Q8 22 0 22T-12 10Z", INK, line=1),
                 mirrored(flat("M3 13 9 11 6 19Z", WHITE)))


def dragon_head(scales=GREEN):
    """In profile, facing right."""
    return group(solid("M-8-13Q-12-24-26-28Q-23-16-17-7Z", BONE), path("M-17-6-29-5-21 3-30 9-20 13-26 22-12 22Z", ORANGE),
                 path("M0 3H25L20 15 0 14Z", CRIMSON), flat("M11 5H17L14 11ZM19 5H24L22 10Z", WHITE),
                 solid("M-20 27Q-24-4-12-14Q2-21 11-10L25-8Q32-4 28 5H5Q1 9 6 12L22 14Q22 22 4 22L0 27Z", scales),
                 solid("M1-16Q2-25-5-31Q-9-22-7-14Z", BONE), path("M-5-9 7-5Q-2 2-5-9Z", YELLOW, line=1.6), dot(1, -5, 1.6, INK),
                 dot(23, -3, 1.5, INK))


def moon():
    return solid("M4-26Q-24-24-24 2Q-22 26 2 26Q18 25 24 11Q-2 16-5-6Q-6-18 4-26Z", YELLOW)
