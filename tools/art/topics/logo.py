"""The name of the game, lettered in both scripts."""

from props import *

# (advance, outline) of Q, u, a, r, v, e and an l that is a tower, on the baseline y = 0.
LATIN = [
    (143, "M68-142C112-142 136-110 136-68S112 6 68 6 0-26 0-68 24-142 68-142ZM68-114C46-114 37-94 37-68S46-22 68-22 99-42 99-68 90-114 68-114Z"),
    (91, "M-4-84H32V-34Q32-23 41-23Q51-23 51-36V-64H45V-84H79V-18H85V0H54V-9Q45 3 30 3Q4 3 4-28V-64H-4Z"),
    (90, "M6-78Q22-87 41-87Q75-87 75-54V-18H82V0H51V-8Q41 3 26 3Q0 3 0-23Q0-51 47-52Q48-66 35-66Q22-66 12-58Z"
         "M47-37Q27-37 27-26Q27-18 35-18Q47-18 47-37Z"),
    (76, "M-2-84H33V-71Q42-89 66-85V-55Q35-63 35-36V-18H45V0H-2V-18H6V-64H-2Z"),
    (87, "M-4-84H37V-66H33L44-32 55-66H50V-84H88V-66H82L57 2H30L3-66H-4Z"),
    (90, "M78-35H28Q31-19 47-19Q59-19 70-26L76-8Q62 3 42 3Q0 3 0-42Q0-87 41-87Q80-87 78-35ZM28-52H52Q51-67 40-67Q30-67 28-52Z"),
    (46, "M-7-146H5V-134H14V-146H26V-134H35V-146H47V-119L38-111V-18H46V0H-6V-18H2V-111L-7-119Z"),
]
# (x, strokes, weight) of the katakana; the long vowel between them is the sword.
KANA = [
    (0, "M38-108Q30-76 8-60M35-90H82Q78-24 24 0", 23),
    (106, "M6-98H88Q84-72 68-60M42-64Q44-20 16 0", 23),
    (338, "M44-112V-88M8-54V-86H80Q80-20 30 0", 23),
    (338, "M82-128 87-114M103-132 108-118", 12),
    (436, "M12-56H58M35-56V-3M4-3H66", 20),
    (528, "M24-98Q28-28 2-2M60-104V-2Q86-12 100-42", 23),
]
GILT = linear(0, -120, 0, 4, (0, "#fffbe0"), (0.4, YELLOW), (0.62, GOLD), (1, ORANGE))
DEPTH = 9


def embossed(letters):
    """Gold letters on a crimson edge, cut out together from navy and white. A letter is (x, path, weight); weight 0 fills it."""
    def layer(colour, spread, drop):
        return [put(path(d, None if weight else colour, line=weight + spread, ink=colour), x, drop) for x, d, weight in letters]

    return group(layer(WHITE, 31, 0), layer(WHITE, 31, DEPTH), layer(PANEL, 23, 0), layer(PANEL, 23, DEPTH), layer(CRIMSON, 6, DEPTH),
                 layer(CRIMSON, 6, DEPTH / 2), layer(INK, 7, 0), layer(GILT, 0, 0))


def latin_letters():
    x, letters = 0, []
    for advance, outline in LATIN:
        letters.append((x, outline, 0))
        x += advance
    return letters


def hero_sword():
    return sword(WHITE, "wing", GOLD, RED, "broad", BLUE)


def initial():
    """The Q alone, whose tail is a sword."""
    return group(embossed(latin_letters()[:1]), put(hero_sword(), 104, -10, 1.9, 135))


def latin():
    letters = latin_letters()
    tower_x = letters[-1][0] + 20
    windows = [put(path("M-6 0V-12Q0-24 6-12V0Z", PANEL, line=0), tower_x, y) for y in (-84, -44)]
    flag = put([solid("M0-44Q-14-50-24-42T-48-42L-38-32-48-20Q-36-16-24-22T0-24Z", RED, line=4), tube("M0 0V-46", CREAM, 3, 3)], tower_x, -148)
    return group(embossed(letters), windows, flag, put(hero_sword(), 104, -10, 1.9, 135),
                 sparkle(26, -120, 22, line=3), sparkle(330, -122, 13, line=3), sparkle(362, -140, 8, line=2.5))


def japanese():
    long_vowel = (222, "M0-54H88", 14)
    return group(embossed([*KANA, long_vowel]), put(hero_sword(), 266, -52, 1.6, 90), sparkle(14, -108, 18, line=3),
                 put(embossed(latin_letters()), 192, 88, 0.4), put(hero_sword(), 234, 84, 0.76, 135))


def sprites():
    yield "title/logo_en", sprite(640, 260, fitted(latin(), 6, 4, 628, 252), density=1.5)
    yield "title/logo_ja", sprite(640, 260, fitted(japanese(), 6, 4, 628, 252), density=1.5)
