"""Soldier skills: a light emblem on a dark tile, so that a skill still reads when it is shown in grey.

The tile's colour tells the kind of skill.
"""

from props import *

STATUS, STRIKE, SUPPORT, FIELD, ITEM = "#3a6fc4", "#b8384a", "#2c8a66", "#6c45b5", "#8a5226"


def tile(colour, emblem, corner=None):
    backdrop = radial(48, 44, 58, (0, mix(colour, INK, 0.12)), (1, mix(colour, INK, 0.62)))
    return sprite(96, 96, rect(2, 2, 92, 92, light(colour, 0.45), 16, line=3), rect(7, 7, 82, 82, backdrop, 11, line=1.5),
                  fitted(group(emblem), 12, 12, 72, 72), corner)


def raised(rank=None):
    """The corner mark of an item skill: an arrow, or the chevrons of its rank."""
    if rank:
        return [tube(f"M66 {84 - 10 * i}l10-7 10 7", YELLOW, 5, 2.5) for i in range(rank)]
    return put(arrow(YELLOW), 76, 74, 0.95)


def streaks(x, y, length=16, gap=11):
    return stroke(f"M{x} {y - gap}h{-length * 0.7}M{x - 3} {y}h{-length}M{x} {y + gap}h{-length * 0.7}", WHITE, 3)


def burst(colour=YELLOW, radius=31):
    return star(0, 0, radius, radius * 0.58, 10, colour)


def comet(tail, core, head):
    return put([path("M-17 8Q-22-12-14-30L-8-20 0-44 8-22 15-32Q22-12 17 8Z", tail),
                flat("M-12 6-10-15-5-8 0-28 5-10 11-17 12 6Z", core), head], 0, 0, 1, 45)


def rock(colour):
    return group(ball(0, 10, 17, 17, colour), [dot(x, y, r, shade(colour, 0.5)) for x, y, r in ((-6, 6, 4), (7, 13, 3), (-2, 19, 2.4))])


def dagger():
    return put(sword(guard="droop", metal=STEEL, blade="broad"), 0, 0, (1, 0.75))


def ghost(colour):
    return group(solid("M-18 24V-4Q-18-24 0-24T18-4V24L9 18 0 25-9 18Z", colour), mirrored(ellipse(7, -4, 3, 4.5, INK, line=0)))


def doll():
    return group(tube("M-19 8 0 4 19 8M-9 27 0 12 9 27", LIME, 8), ball(0, 9, 11, 12, LIME), ball(0, -13, 17, 15, LIME),
                 circle(-7, -13, 4.5, WHITE, line=1.4), dot(-7, -13, 1.6, INK), stroke("M4-16 10-10M10-16 4-10M-5-5H5M0 5V15M-3 8H3M-3 12H3", INK, 1.6))


def fist(colour):
    knuckles = [block(x, y, 11, 22, colour, 5) for x, y in ((-20, -18), (-10, -22), (0, -22), (10, -18))]
    return group(rect(-13, 14, 26, 14, RED, 2), solid("M-20-4H21Q22 12 12 18H-12Q-22 12-20-4Z", colour), knuckles,
                 solid("M-22-2Q-12-3 3 1Q7 8 0 10H-17Q-24 6-22-2Z", colour))


def swallow():
    return group(solid("M26-8 19-4Q14 8-2 11L-24 27-15 11-31 13-10 1Q-20-10-22-29Q-2-22 7-9Q14-16 20-10Z", WHITE),
                 flat("M-19-25Q-3-18 4-7L-7-1Q-16-10-19-25Z", SKY), dot(15, -8, 1.6, INK), dot(15, -1, 3, RED))


def cloud(y, colour=WHITE):
    return puffs([(-17, y + 3, 8), (-6, y - 2, 11), (8, y - 1, 10), (19, y + 3, 7), (0, y + 4, 8)], colour)


def shuriken():
    blade = path("M0 0-9-8 4-30 8-8Z", SILVER)
    return group([put(blade, 0, 0, 1, angle) for angle in range(0, 360, 90)], circle(0, 0, 8, STEEL), dot(0, 0, 3.5, INK))


def skills():
    """(tile colour, emblem[, corner mark]) in the order of SolSkillName."""
    beams = [flat(f"M{x * 0.4 - 3} -14h6L{x + 7} 28h-14Z", YELLOW) for x in (-21, 0, 21)]
    return [
        (STATUS, tilt(sword(blade="broad"))),
        (STATUS, heart("#ff8595")),
        (STATUS, [streaks(-19, 0, 12), boot(SAND, WHITE)]),
        (SUPPORT, [streaks(-20, 0, 14, 19), put(lance(WHITE, RED), 0, 0, (1.25, 0.8), 90)]),
        (SUPPORT, shield(STEEL, WHITE, path("M-13 9-3-12 3-2 6-6 13 9Z", COAL))),
        (STRIKE, [put(dagger(), 0, 0, 1, 45), put(skull(), 11, 10, 0.62)]),
        (SUPPORT, [streaks(-28, 0, 10), clock(SKY)]),
        (STRIKE, [ellipse(0, 22, 27, 8, INK, ink=LILAC), put(shuriken(), 0, -4, 0.95, 12)]),
        (STRIKE, [put(halo(), 0, 0, 1.7, 45), put(spear("winged", WHITE, YELLOW), 0, 0, (1.2, 0.95), 225)]),
        (STRIKE, [path("M-30 20Q14 34 31-16Q28 42-30 20Z", ICE, line=1.5), swallow()]),

        (STRIKE, [burst(), path("M-5-16H5L3 5H-3Z", CRIMSON), circle(0, 13, 3.8, CRIMSON)]),
        (STRIKE, [put(sword(ICE, "bar", WHITE, grip=SKY), x, y, 0.72, x * 1.1) for x, y in ((-17, 5), (17, 5), (0, -3))]),
        (STRIKE, [put(path("M0-42Q12 0 0 42Q-5 0 0-42Z", YELLOW), 0, 0, 1, -45), tilt(katana(WHITE, NAVY)), sparkle(1, -1, 15, line=1.5)]),
        (STRIKE, [path(f"M{x} -22h11l18 22-18 22h-11l16-22Z", colour) for x, colour in ((-30, SKY), (-13, ICE), (4, WHITE))]),
        (SUPPORT, [shield(SILVER, WHITE, sparkle(0, 0, 16, SKY, line=1.5)), glints((24, -24, 9), colour=WHITE)]),
        (SUPPORT, [beams, cloud(-18)]),
        (STRIKE, [put(flame(ORANGE, YELLOW, WHITE), 0, 0, 1.1), put(skull(WHITE), 0, 10, 0.56)]),
        (SUPPORT, [ellipse(0, 18, 28, 10, LILAC), ellipse(0, 18, 18, 5.5, PLUM), put(arrow(WHITE), 0, -6, (1.3, 1.5))]),
        (SUPPORT, shield(WHITE, GOLD, cross(RED))),
        (STRIKE, [mirrored(put(wing(), 9, 8, 0.72, 8)), put(heart(PINK), 0, 8, 0.62), put(halo(), 0, -17)]),

        (SUPPORT, helm(WHITE, SKY), raised()),
        (SUPPORT, [put(sword(WHITE), 0, 0, 0.8), put(crown(PINK), 0, 2, 0.9)], raised()),
        (SUPPORT, [plus(-2, 2, MINT, 18), glints((21, -19, 9), colour=WHITE)]),
        (SUPPORT, [circle(0, 0, 25, None, ink=YELLOW, line=3), plus(0, -2, WHITE, 13), plus(-22, 20, MINT, 7), plus(22, 20, MINT, 7), plus(22, -22, MINT, 5)]),
        (SUPPORT, [skull(LILAC), put(heart(PINK), 20, 17, 0.45), stroke("M20 12 17 17 23 20 20 27", INK, 2)]),
        (SUPPORT, doll()),
        (SUPPORT, [mirrored(put(wing(YELLOW), 13, 14, 0.6, 15)), put(ghost(WHITE), 0, 6, 0.9), put(halo(), 0, -24)]),
        (SUPPORT, [flask(ORANGE, "cone"), stroke("M14 9 7 14 12 18 6 25", INK, 1.6), puffs([(17, -24, 6), (24, -19, 5), (24, -28, 4)], PINK, 1.5)]),
        (SUPPORT, [put(soldier_head(colour), x, y, 0.68) for x, y, colour in ((-15, -13, IRON), (15, -13, IRON), (0, 12, SILVER))]),
        (SUPPORT, scroll(put(shuriken(), 0, 0, 0.56))),

        (SUPPORT, [circle(0, 0, 21, WHITE), dot(0, 0, 12, RED), [put(katana(), 0, 0, 0.9, angle) for angle in (-45, 45)]]),
        (SUPPORT, [flask(PINK), put(heart(), 0, 12, 0.38)]),
        (SUPPORT, banner(CREAM, star(0, 0, 10, 4.5, 5, RED, line=1.2))),
        (SUPPORT, [mirrored(put(bat_wing(LIME), 10, -4, 0.7, -12)), put(heart(ORANGE), 0, 6, 0.85), stroke("M-8 6q4 6 8 0q4 6 8 0M-4 13q4 6 8 0", INK, 1.4)]),
        (FIELD, put(flame(ORANGE, YELLOW, WHITE), 0, 0, 1, 35)),
        (FIELD, comet(ORANGE, YELLOW, rock(TAN))),
        (FIELD, [comet(SKY, WHITE, star(0, 10, 22, 13, 6, ICE)), glints((-20, -20, 7), (23, 20, 6), colour=WHITE)]),
        (FIELD, [put(bolt(), 0, 8, 0.85), cloud(-19, SILVER)]),
        (FIELD, [put(flame(ORANGE, YELLOW, WHITE), 24, 13, 0.62, 110), put(dragon_head(MINT), -8, 0, 0.9)]),
        (FIELD, [put(sparkle(0, 0, 24, SKY, line=1.5), 0, 0, 1, 45), circle(0, 0, 19, None, ink=YELLOW, line=3), sparkle(0, 0, 33, line=2)]),

        (STRIKE, wolf_head(SAND)),
        (STRIKE, devil_head(LILAC)),
        (STRIKE, dragon_head(LIME)),
        (SUPPORT, [put(flame(LILAC, PURPLE, PURPLE), 0, -3, (1.35, 1.15)), put(helm(COAL, INK), 0, 6, 0.72), mirrored(dot(7, 7.5, 2.4, WHITE))]),
        (SUPPORT, [mirrored(put(wing(), 9, 12, (0.75, 1))), put([ball(0, 4, 25, 25, YELLOW), face(), put(crown(), 0, -15, 0.6)], 0, 10, 0.7), put(halo(), 0, -21)]),
        (SUPPORT, [burst(ORANGE, 35), put(fist(YELLOW), 0, 0, 0.9)]),
        (ITEM, tilt(sword(guard="swept", metal=STEEL, blade="broad")), raised(1)),
        (ITEM, tilt(sword(SILVER, "droop", RED, None, "wavy")), raised(2)),
        (ITEM, group(axe(), rotate=30), raised(3)),
        (ITEM, armour(SAND, LIME), raised(1)),

        (ITEM, armour(SILVER, IRON), raised(2)),
        (ITEM, helm(SILVER), raised(3)),
        (ITEM, poison_arrow(), raised()),
        (ITEM, philosophers_stone(), raised()),
        (ITEM, tilt(gungnir()), raised()),
        (ITEM, vault(), raised()),
        (ITEM, gate(), raised()),
        (ITEM, training_book(), raised()),
        (ITEM, tilt(awakened_sword()), raised()),
        (ITEM, gauntlet("#ff7a70", GOLD, SKY), raised()),

        (ITEM, spear_rack(), raised()),
        (ITEM, black_extract(), raised()),
    ]


def sprites():
    for number, skill in enumerate(skills()):
        yield f"skills/{number:02}", tile(*skill)
    yield "skills/black_magic_attack", tile(SUPPORT, [skull(LILAC), put(sword(), 20, 10, 0.55, 200)])
