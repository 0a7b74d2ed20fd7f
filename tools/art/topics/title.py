"""The title scene, and the other large pictures that are made of its parts."""

import random

from figures import brutes, creatures
from figures.monster_kit import Look
from figures.rig import POSES, STANDING, posed
from props import *
from topics.logo import latin
from topics.units import HEROES, SOLDIERS

WIDTH, HEIGHT = 472, 840
WALL = "#f0d5a4"
# (half width, height) of the tower's storeys from the ground up.
STOREYS = [(104, 90), (88, 76), (73, 66), (59, 57), (46, 48)]


def fall(top, bottom, *colours):
    return linear(0, top, 0, bottom, *((i / (len(colours) - 1), colour) for i, colour in enumerate(colours)))


def sky():
    return rect(0, 0, WIDTH, HEIGHT, fall(0, 640, "#2f6fdc", "#58aaf5", "#a5defc", "#fff0cc"), line=0)


def monster(drawing, colour, accent, x, y, height, facing=1):
    art = group(drawing(Look(colour, accent, 0, fierce=False)).art)
    scale = height / -art.bounds()[1]
    return put(art, x, y, (scale * facing, scale))


def soldier(number, x, y, scale, pose=STANDING):
    return standing(list(SOLDIERS.values())[number], x, y, scale, pose)


def standing(figure, x, y, scale, pose=STANDING):
    return put([ellipse(0, 0, 24, 5, INK, line=0, opacity=0.25), posed(figure, pose)], x, y, scale)


def arch(x, y, width, height, fill, **style):
    r = width / 2
    return path(f"M{x - r} {y}V{y - height + r}Q{x - r} {y - height} {x} {y - height}T{x + r} {y - height + r}V{y}Z", fill, **style)


def band(half, top, bottom, fill, **style):
    """A slice of a round wall, seen from a little below."""
    bow = half * 0.16
    return path(f"M{-half} {top}Q0 {top - bow} {half} {top}V{bottom}Q0 {bottom - bow} {-half} {bottom}Z", fill, **style)


def rounded(half, colour):
    return linear(-half, 0, half, 0, (0, colour), (0.1, colour), (0.11, light(colour)), (0.3, light(colour)), (0.31, colour), (0.74, colour),
                  (0.75, shade(colour)), (1, shade(colour, 0.34)))


def storey(number, half, height):
    """Its wall and windows, standing on y = 0."""
    rng = random.Random(number)
    bricks = [rect(rng.uniform(-half + 3, half - 17), -rng.uniform(14, height - 4), 14, 6, BROWN, 2, line=0, opacity=0.16) for _ in range(int(half / 4))]
    lamplight = fall(-height * 0.8, -14, ORANGE, YELLOW)
    windows = [[arch(x * half, -height * 0.3, half * w + 7, height * 0.46 + 4, STONE, line=1.5), arch(x * half, -height * 0.3, half * w, height * 0.46, lamplight, line=1.5)]
               for x, w in ((-0.66, 0.17), (0.66, 0.17), (0, 0.3))[:3 if number else 2]]
    return group(band(half, -height, 16, rounded(half, WALL)), bricks, band(half - 1, -height + 4, -height + 16, PLUM, line=0, opacity=0.22), windows)


def parapet(half):
    merlons = [block(x * half - 7, -19 - half * 0.08 * (1 - x * x), 14, 14, SAND if x < 0.5 else shade(SAND), 2) for x in
               [-0.9 + 1.8 * i / round(half / 14) for i in range(round(half / 14) + 1)]]
    return group(merlons, band(half, -8, 6, rounded(half, SAND)))


def pennant(colour):
    return group(path("M-9 0H9V34L0 27-9 34Z", colour, line=1.5), star(0, 13, 6, 2.8, 5, YELLOW, line=0))


def great_tower():
    """Stands on the origin; a monster waits on each gallery."""
    guards = [
        monster(brutes.goblin, LIME, WOOD, 62, -12, 50),
        monster(brutes.skeleton, BONE, WOOD, -50, -11, 48),
        monster(creatures.mushroom, RED, CREAM, 44, -11, 42),
        monster(brutes.imp, PURPLE, MAGENTA, -36, -10, 42),
        None,
    ]
    walls, galleries, y = [], [], 0
    for number, ((half, height), guard) in enumerate(zip(STOREYS, guards)):
        walls.insert(0, put(storey(number, half, height), 0, y))
        y -= height
        flags = number < 3 and [put(pennant((RED, BLUE)[number % 2]), side * half * 0.36, -2, 1 - number * 0.14) for side in (-1, 1)]
        galleries.append(put([guard, flags, parapet(half + 8)], 0, y))
    roof = put([tube("M0-60V-80", CREAM, 1.5, 1.5), path("M1-81Q12-84 25-75Q12-72 1-68Z", GOLD, line=1.5),
                path("M-42-8Q-14-30 0-64Q14-30 42-8Z", rounded(36, RED))], 0, y)
    door = [arch(0, 8, 62, 74, STONE), arch(0, 8, 46, 65, fall(-56, 8, PLUM, ORANGE, YELLOW)), stroke("M-12-52V-36M0-56V-32M12-52V-36M-20-42H20", INK, 2.5)]
    shrubs = mirrored(puffs([(104, 6, 14), (88, 2, 15), (72, 8, 10), (96, 12, 10), (82, 12, 9)], GREEN, 1.5), flower(92, 0, PINK), flower(78, 9, WHITE))
    return group(roof, walls, galleries, door, shrubs)


def peak(x, y, half, height, colour):
    return put([flat("M-100 0-38-66-26-60 0-100 34-52 46-58 100 0Z", colour), flat("M0-100 34-52 46-58 100 0H16L-6-40 8-62Z", shade(colour, 0.14)),
                flat("M0-100 22-69 10-73 3-62-6-73-20-69Z", WHITE, 0.9)], x, y, (half / 100, height / 100))


def pine(x, y, scale, colour=FOREST):
    return put([rect(-3, -8, 6, 10, BROWN, line=1.5), solid("M0-58 13-36H8L19-19H12L23-5H-23L-12-19H-19L-8-36H-13Z", colour, line=1.5)], x, y, scale)


def cloud_bank(x, y, scale):
    lumps = [(-52, 4, 13), (-30, -4, 20), (0, -10, 25), (30, -2, 19), (52, 5, 12)]
    return put([puffs([(u, v + 5, r) for u, v, r in lumps], "#cfe6fb", 0), puffs(lumps, WHITE, 0)], x, y, scale)


def flower(x, y, colour):
    return put([puffs([(*polar(3.2, angle), 2.4) for angle in range(0, 360, 72)], colour, 0), dot(0, 0, 1.8, GOLD)], x, y)


def landscape():
    return group(peak(400, 600, 190, 210, "#8fa9e6"), peak(30, 600, 170, 170, "#9db8ee"), peak(300, 610, 130, 120, "#7f9fdc"),
                 cloud_bank(440, 560, 1.1), cloud_bank(20, 560, 1),
                 flat("M0 580Q70 545 170 580T340 570T472 566V700H0Z", "#63bd8c"),
                 [pine(x, y, s, "#3f9f74") for x, y, s in ((330, 584, 0.6), (356, 578, 0.75), (452, 584, 0.8), (425, 580, 0.55), (14, 590, 0.8), (44, 592, 0.6))],
                 path("M-5 615Q120 585 260 602T477 598V845H-5Z", fall(590, 720, LIME, GREEN)))


def foreground():
    rng = random.Random(4)
    blades = "".join(f"M{rng.randrange(10, 460)} {rng.randrange(730, 835)}l-3-7m7 7 1-9m3 9 4-6" for _ in range(16))
    return group(path("M-5 700Q90 684 200 704T477 696V845H-5Z", fall(690, 840, FOREST, "#173f4a")), stroke(blades, GREEN, 1.6, 0.3),
                 puffs([(-2, 694, 26), (28, 700, 19), (52, 708, 12), (470, 704, 20), (446, 712, 12)], "#2a7a55"),
                 [flower(x, y, c) for x, y, c in ((10, 684, WHITE), (32, 696, PINK), (14, 704, PINK), (462, 698, WHITE), (446, 711, PINK))])


def tower_scene():
    road = path("M150 622Q140 660 230 676Q290 690 300 712H470Q420 660 290 650Q210 644 198 622Z", SAND, ink=TAN)
    dragon = [monster(creatures.dragon, RED, YELLOW, 372, 392, 118, -1), cloud_bank(378, 402, 1.15)]
    return group(landscape(), glow(174, 330, 190, CREAM, 0.5), cloud_bank(66, 356, 0.95), cloud_bank(40, 486, 0.7), road, put(great_tower(), 174, 622), dragon,
                 monster(creatures.bat, PURPLE, PLUM, 62, 342, 56), monster(creatures.ghost, LILAC, SKY, 40, 480, 50),
                 pine(40, 648, 1.1), monster(creatures.slime, TEAL, None, 92, 688, 54), put(gold_chest(), 152, 676, 0.6, -6), glints((136, 656, 6), (174, 660, 4)),
                 [flower(x, y, WHITE) for x, y in ((66, 668), (206, 686), (306, 624))],
                 soldier(1, 366, 614, 0.72), soldier(26, 432, 616, 0.72, POSES[2]), soldier(5, 364, 698, 1.02, POSES[0]), soldier(3, 434, 696, 1.02),
                 standing(HEROES["hero"], 262, 706, 1.75, POSES[0]), put(posed(HEROES["fairy1"], STANDING), 340, 520, 0.8, -12), foreground())


def sun_rays(turn, opacity):
    fade = radial(200, 200, 200, (0, CREAM, opacity), (1, CREAM, 0))
    wedges = "".join("M200 200L{} {} {} {}Z".format(*polar(200, a, 200, 200), *polar(200, a + 8, 200, 200)) for a in range(turn, 360, 24))
    return path(wedges, fade, line=0)


def video_card():
    party = [soldier(number, x, y, 1.25) for number, x, y in ((13, 62, 560), (8, 410, 560), (2, 128, 610), (12, 346, 610))]
    coins = [put(coin(), x, y, (0.45, 0.55), x) for x, y in ((92, 400), (150, 350), (330, 352), (388, 410), (120, 456), (358, 462))]
    return group(rect(0, 0, WIDTH, HEIGHT, fall(0, HEIGHT, PANEL_DARK, PLUM, PURPLE, PANEL, PANEL_DARK), line=0),
                 put(sun_rays(0, 0.7), -64, 140, 1.5), glow(236, 440, 190, GOLD, 0.7), glow(236, 600, 250, INK, 0.6, 50),
                 fitted(latin(), 56, 165, 360, 150), coins, put(royal_chest(), 236, 440, 2.3), put(crystal(), 52, 340, 0.7, -18),
                 put(crystal(), 424, 336, 0.6, 18), party, standing(HEROES["hero"], 240, 636, 1.6))


def app_icon():
    return group(rect(3, 3, 122, 122, GOLD, 26, line=4), rect(9, 9, 110, 110, fall(9, 119, BLUE, ICE), 20),
                 put(tower(), 92, 54, (1, 1.35)), path("M10 96Q64 80 118 96Q120 118 98 118H30Q8 118 10 96Z", GREEN),
                 fitted(posed(HEROES["hero"], STANDING), 10, 22, 92, 92))


def loading():
    return group(glow(120, 120, 120, BLUE, 0.45), put(moon(), 190, 52, 0.6), put(tower(), 96, 112, (2.2, 2.7)),
                 path("M26 204Q120 164 214 204Q120 226 26 204Z", FOREST, line=4), standing(HEROES["hero"], 166, 206, 1.15, POSES[0]),
                 sparkle(28, 70, 8, YELLOW), sparkle(214, 104, 6, YELLOW))


def sprites():
    yield "title/sky", sprite(WIDTH, HEIGHT, sky(), density=0.5)
    fogs = [glow(200, 200, 200, CREAM, 0.5), glow(200, 200, 90, WHITE, 0.95), sun_rays(0, 0.4), sun_rays(11, 0.22)]
    for number, fog in enumerate(fogs, 1):
        yield f"title/fog{number}", sprite(400, 400, fog, density=0.5 if number < 3 else 1.2)
    yield "title/tower", sprite(WIDTH, HEIGHT, tower_scene())
    yield "title/loading", sprite(240, 240, loading())
    yield "ui/video_card", sprite(720, 1280, video_card(), view=(0, 0, WIDTH, WIDTH * 1280 / 720), density=1)
    yield "ui/app_icon", sprite(128, 128, app_icon())
