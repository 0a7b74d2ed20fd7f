"""Monster families that crawl, fly or grow."""

from draw import *
from figures.monster_kit import *
from palette import *


def slime(look):
    c = look.colour
    toppings = (
        [
            tube("M-2-56Q-2-64 1-68", FOREST, 2),
            path("M1-66Q4-80 19-76Q16-63 1-66Z", LIME),
            path("M0-65Q-6-76-15-71Q-11-62 0-65Z", LIME),
        ],
        [circle(-8, -67, 6, light(c)), circle(5, -76, 3.6, light(c))],
        [stroke("M1-68Q3-77 10-79", FOREST, 2.5), ball(0, -63, 8, 8, RED), shine(-3, -66, 2.4, 1.5)],
        None,
        None,
    )
    return Monster(
        [
            solid(
                "M-36-12C-38-42-22-58 1-58C24-58 38-42 37-12Q47-8 42-2Q36 1 26-1Q18 2 6 0Q-10 2-22-1Q-36 2-42-2Q-46-9-36-12Z",
                c,
            ),
            shine(-17, -44, 9, 4.5, -42),
            dot(-27, -31, 2.4, WHITE, 0.6),
            dot(-21, -13, 3.6, light(c)),
            dot(-12, -8, 2, light(c)),
            eyes(10, -32, 11, 7, look),
            cheeks(10, -21, 19, c),
            mouth(11, -20, 8, look),
            toppings[look.rank],
        ],
        (0, -54, 1),
    )


def mushroom(look):
    spots = [
        ellipse(x, y, r, r * 0.75, look.accent, line=0)
        for x, y, r in ((-22, -62, 8), (3, -72, 8), (25, -58, 7), (-2, -55, 4.5), (-35, -51, 3.5))
    ]
    return Monster(
        [
            feet(TAN),
            tube("M-17-24L-27-18M19-24L29-28", CREAM, 5),
            solid("M-17-48Q-27-14-16-7Q0-2 18-7Q28-14 19-48Z", CREAM),
            eyes(5, -31, 9, 5.6, look),
            cheeks(4, -22, 14, CREAM),
            mouth(5, -20, 6, look),
            solid("M-43-49C-40-92 40-92 43-49Q42-41 28-42Q0-47-28-42Q-42-41-43-49Z", look.colour),
            spots,
        ],
        (0, -77, 0.9),
        (0, -40),
    )


def bat(look):
    c = look.colour
    return Monster(
        [
            ellipse(0, -2.5, 16, 2.5, INK, line=0, opacity=0.25),
            mirrored(group(bat_wing(look.accent, shade(look.accent, 0.4)), at=(15, -40))),
            mirrored(
                tube("M8-20V-13", shade(c), 3),
                path("M5-58L20-77Q27-62 21-49Z", c),
                path("M12-58L19-68L20-55Z", PINK, line=0),
            ),
            ball(0, -40, 24, 22, c),
            shine(-11, -53, 5, 2.6),
            eyes(4, -43, 9.5, 6.5, look),
            mouth(4, -32, 7, look),
        ],
        (0, -60, 0.75),
    )


def bee(look):
    c = look.colour
    wings = [
        group(ball(0, -18, 10, 19, ICE), stroke("M0-4V-26", SKY, 1.6), at=(-4, -50), rotate=angle)
        for angle in (-50, -12)
    ]
    return Monster(
        [
            ellipse(0, -2.5, 18, 2.5, INK, line=0, opacity=0.25),
            wings,
            path("M-36-38L-51-25L-34-24Z", SILVER),
            stroke("M-8-16l-2 7M3-18l1 8", INK, 3),
            ball(-14, -33, 25, 19, c),
            path(
                "M-28-48Q-35-33-28-18L-20-15Q-27-33-20-51ZM-11-52Q-18-33-11-14L-3-16Q-10-33-3-50Z", look.accent, line=1
            ),
            stroke("M13-60Q10-72 4-74M25-60Q29-71 36-72", INK, 2.4),
            circle(4, -74, 3.6, c),
            circle(36, -72, 3.6, c),
            ball(18, -42, 21, 20, c),
            shine(8, -54, 5, 2.4),
            eyes(22, -44, 8, 6, look),
            mouth(22, -33, 6, look),
        ],
        (17, -59, 0.75),
    )


def wolf(look):
    c, pale = look.colour, look.accent
    return Monster(
        [
            solid("M-28-26Q-52-28-47-64Q-40-56-36-58Q-24-46-22-36Z", c),
            [tube(f"M{x}-20V-5h3", shade(c), 7) for x in (-15, 19)],
            ball(-7, -28, 27, 16, c),
            [tube(f"M{x}-22V-5h3", c, 8) for x in (-25, 7)],
            path("M2-38L0-24L8-26L12-15L18-23L25-19L28-36Z", pale),
            path("M20-66L31-83L36-60Z", shade(c)),
            solid("M-4-58L0-83L14-68Q34-70 37-52Q48-51 51-45Q50-30 26-29Q10-28 0-33L-11-35L-5-42L-13-48Z", c),
            path("M1-62L3-74L9-66Z", PINK, line=0),
            path("M19-41Q26-50 38-50Q47-50 50-45Q49-31 28-30Q19-31 19-41Z", pale, line=0),
            ellipse(48, -48, 4.4, 3.6, INK),
            path("M30-38l3 7l3-6M39-37l2 5l3-6", WHITE, line=1.2),
            stroke("M24-41Q32-35 46-39", INK, 2),
            eyes(21, -54, 8.5, 5.4, look),
        ],
        (16, -67, 0.8),
    )


def plant(look):
    c = look.colour
    leaf = [solid("M0-22Q16-46 40-32Q26-14 0-22Z", GREEN), stroke("M6-24Q20-32 32-31", FOREST, 1.6)]
    petals = [group(ball(0, -27, 9, 11, look.accent), rotate=angle, at=(2, -62)) for angle in range(-160, 21, 36)]
    return Monster(
        [
            mirrored(leaf),
            tube("M0-18Q-12-34 0-46", GREEN, 6),
            solid("M-17-18H17L13-1H-13Z", ORANGE),
            block(-21, -23, 42, 9, ORANGE, 3),
            petals,
            path("M4-60L34-69L31-49Z", "#6b1f3f"),
            path("M15-62l5 6l3-8l5 6l3-9M17-55l6-4l1 7l6-4v8", WHITE, line=1.2),
            solid("M6-59L37-68C32-94-22-94-23-62C-22-34 24-32 34-47Z", c),
            dot(-13, -58, 3.6, light(c)),
            dot(-4, -48, 2.6, light(c)),
            eyes(10, -74, 8.5, 5.4, look),
        ],
        (0, -86, 0.75),
    )


def crab(look):
    c = look.colour

    def claw(size):
        return [
            tube("M22-24Q36-26 37-40", shade(c), 5),
            group(
                solid("M0 2Q-16-2-13-18Q-11-26-4-29L0-14L8-27Q17-18 14-8Q11 2 0 2Z", c),
                shine(-8, -14, 2, 4.5, 0),
                at=(36, -38),
                scale=size,
                rotate=10,
            ),
        ]

    return Monster(
        [
            mirrored([tube(f"M{x}-16Q{x + 13}-18 {x + 13}-3", shade(c), 3.5) for x in (24, 14)]),
            claw(1.2),
            group(claw(0.85), scale=(-1, 1)),
            tube("M-7-38V-48M11-38V-48", c, 4),
            solid("M-31-22Q-29-44 0-44Q29-44 31-22Q26-7 0-7Q-26-7-31-22Z", c),
            path("M-19-13Q0-21 21-14Q0-3-19-13Z", look.accent, line=0),
            shine(-17, -34, 6, 2.6),
            eyes(2, -52, 9, 6.8, look),
            cheeks(3, -28, 15, c),
            mouth(3, -30, 8, look),
        ],
        (1, -62, 0.75),
    )


def ghost(look):
    c = look.colour
    wisp = group(path("M0 7Q-10 5-6-4Q-2-8 0-16Q13 0 0 7Z", look.accent), dot(0, 1, 2.6, WHITE))
    return Monster(
        [
            ellipse(0, -2.5, 18, 2.5, INK, line=0, opacity=0.25),
            tube("M24-40Q35-42 38-35", shade(c, 0.1), 7),
            solid(
                "M-24-50C-24-90 32-90 32-50Q33-26 24-12Q17-21 9-9Q0-20-9-10Q-16-19-26-14Q-42-14-45-32Q-26-24-24-50Z", c
            ),
            shine(-9, -69, 7, 3.4, -40, 0.8),
            [[ellipse(x, -55, 4.8, 7, INK), dot(x + 1, -58, 2.2, look.accent)] for x in (1, 20)],
            look.fierce and brows(10.5, -56, 9.5, 6.5),
            cheeks(10, -45, 16, c),
            path("M2-43Q11-39 20-43Q19-30 11-30Q3-30 2-43Z", INK),
            path("M7-36H16V-29Q11-22 7-29Z", BLUSH, line=1.5),
            stroke("M-14-40Q-3-40-4-31Q-9-28-15-32", INK, 2),
            group(wisp, at=(-37, -60)),
        ],
        (3, -76, 0.9),
    )


def eye_beast(look):
    c = look.colour
    tentacles = [
        tube(d, shade(c), 6)
        for d in ("M-20-32Q-24-12-36-16", "M-7-26Q-4-12-14-6", "M8-26Q6-8 16-6", "M20-32Q24-14 35-19")
    ]
    stalks = mirrored(tube("M22-66Q36-68 37-79", c, 3.5), circle(37, -81, 6, WHITE), dot(37, -81, 2.8, INK))
    lid = "M-14-60Q4-82 25-58Q8-52-14-60Z" if look.fierce else "M-13-62Q5-80 23-62Q5-68-13-62Z"
    return Monster(
        [
            tentacles,
            stalks,
            ball(0, -52, 32, 30, c),
            ball(5, -54, 20, 18, WHITE),
            circle(9, -53, 11, look.accent),
            ellipse(10, -53, 4, 7.5, INK, line=0),
            dot(4, -55, 3, WHITE),
            path(lid, shade(c)),
            shine(-20, -66, 5, 2.6, -50),
            path("M-3-31l3 5l3-4l4 5l3-5l4 3l2-5Z", WHITE, line=1.3),
        ],
        (0, -79, 0.85),
    )


def harpy(look):
    c, hair = look.colour, look.accent
    wing = [
        solid("M8-38Q24-64 49-64Q49-55 42-51L47-47Q44-39 36-38L39-33Q33-27 26-29L26-23Q14-22 8-30Z", c),
        stroke("M22-42L38-53M22-36L33-40", light(c), 2),
    ]
    return Monster(
        [
            mirrored(wing, tube("M7-16V-4m-5 1h11", GOLD, 2.6)),
            path("M-8-22L-26-10L-16-9L-17-3L0-14Z", hair),
            ball(0, -27, 15, 15, c),
            ellipse(3, -27, 8, 9, CREAM, line=0),
            solid("M-18-68L-28-76L-14-77L-14-88L-2-80Q24-82 24-56L22-40H-14L-26-38L-20-50Z", hair),
            ellipse(4, -54, 17, 15, SKIN),
            path("M-16-52Q-18-76 3-76Q24-76 23-54L15-65L8-60L2-67L-6-60L-9-65Z", hair, line=0),
            eyes(6, -54, 7.5, 4.8, look),
            path("M3-48L14-46L6-41Z", GOLD, line=1.5),
        ],
        (2, -76, 0.8),
    )


def dragon(look):
    c, belly = look.colour, look.accent
    return Monster(
        [
            group(bat_wing(belly, shade(c)), at=(-8, -50), scale=(-1.15, 1.25)),
            path("M-52-24L-47-42L-36-28Z", belly),
            solid("M-14-6Q-46-2-47-28L-41-30Q-36-20-16-32Z", c),
            ball(17, -5, 10, 5, shade(c)),
            ball(-1, -27, 23, 24, c),
            path("M4-44Q24-40 19-16Q12-3 0-6Q-4-24 4-44Z", belly),
            stroke("M2-31H19M1-22H19M2-13H15", shade(belly), 1.5),
            ball(-12, -14, 11, 11, c),
            ball(-8, -5, 11, 5, c),
            tube("M-5-34L5-29", c, 5.5),
            solid("M2-76Q-8-80-13-94Q4-92 11-80Z", BONE),
            solid("M16-80Q14-88 16-96Q26-88 25-77Z", BONE),
            path("M-6-70L-18-68L-10-61L-17-54L-4-52Z", belly),
            solid("M-9-62Q-8-83 13-83Q29-83 32-67Q49-70 50-55Q49-41 24-41Q-8-40-9-62Z", c),
            shine(2, -74, 5, 2.4),
            dot(44, -61, 1.8, INK),
            dot(37, -61, 1.8, INK),
            path("M24-49l3 7l3-6M37-49l3 6l3-7", WHITE, line=1.2),
            stroke("M14-53Q26-45 48-52", INK, 2),
            eyes(17, -66, 8.5, 5.8, look),
        ],
        (11, -81, 0.72),
    )


def mimic():
    teeth = "".join("l5 9l5-9" for _ in range(6))
    lid = group(
        path(f"M-26 0{teeth}Z", WHITE, line=1.5),
        solid("M-36 0Q-38-28-14-28H16Q38-28 36 0Z", WOOD),
        rect(-27, -27, 9, 27, GOLD),
        rect(-38, -5, 76, 7, GOLD, 2),
        eyes(12, -17, 10, 6.6, Look(WOOD, GOLD, 0, True), YELLOW),
        rotate=-22,
        about=(-36, 0),
        at=(0, -38),
    )
    return group(
        path("M-35-38L29-62L34-34H-35Z", "#6b1f3f"),
        [circle(x, y, 5.5, GOLD, line=1.5) for x, y in ((-10, -39), (0, -41))],
        lid,
        path("M-16-34" + teeth.replace("l5 9l5-9", "l4-9l4 9") + "Z", WHITE, line=1.5),
        block(-35, -35, 70, 34, WOOD, 4),
        stroke("M-33-17H33", BROWN, 1.6),
        rect(-28, -34, 9, 33, GOLD),
        rect(19, -34, 9, 33, GOLD),
        rect(-38, -37, 76, 7, GOLD, 2),
        rect(-7, -31, 14, 15, GOLD, 3),
        stroke("M0-26V-21", INK, 3),
        solid("M8-40Q30-52 42-38Q50-26 46-14Q36-8 33-20Q32-34 8-36Z", BLUSH),
        stroke("M28-40Q39-35 40-22", RED, 1.6),
    )
