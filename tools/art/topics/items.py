"""The seventy items, in the order of their ids."""

from props import *


def rapier():
    return tilt(tube("M6 15Q17 26 3 34", GOLD, 1.8, 1.5), sword(guard=None, blade="thin", grip=CRIMSON),
                solid("M-11 18Q-10 7 0 7T11 18Z", GOLD))


def halberd():
    return tilt(tube("M0-24V40", CRIMSON, 3.4), solid("M-2-23Q-10-23-14-32Q-28-17-14-1Q-10-11-2-11Z", SILVER),
                path("M2-22Q12-22 17-10Q9-15 2-12Z", STEEL), solid("M0-46 5-30 0-22-5-30Z", SILVER), rect(-4, -25, 8, 17, GOLD, 2))


def goblet():
    return group(solid("M-4 6H4Q4 19 16 24V28H-16V24Q-4 19-4 6Z", GOLD), solid("M-25-20H25Q25 9 0 9T-25-20Z", GOLD),
                 ellipse(0, -20, 25, 6, "#d98f24"), ellipse(0, 12, 7, 3.2, YELLOW), jewel(0, -3, 4.6, RED), jewel(-14, -6, 3, TEAL),
                 jewel(14, -6, 3, TEAL), glints((-22, -25, 7), colour=WHITE))


def coat():
    return group(mirrored(solid("M10-23Q24-21 31 10L21 13 13-6Z", GOLD), path("M20 10 31 7 32 13 22 16Z", WHITE)),
                 solid("M-13-23H13Q14 4 22 28H-22Q-14 4-13-23Z", GOLD), path("M0 4 6 28H-6Z", CRIMSON), rect(-15, 1, 30, 5, BROWN, line=1.5),
                 path("M-8-26H8L0-6Z", CRIMSON), mirrored(path("M7-28 17-21 9-10 0-5Z", WHITE)), rect(-3.5, 0, 7, 7, YELLOW, 1, line=1.5))


def solomon_staff():
    return tilt(tube("M0-12V38", PURPLE, 4), rect(-5, -10, 10, 6, GOLD, 2),
                solid("M-3-42Q-20-38-18-22Q-15-9 0-9T18-22Q20-38 3-42Q13-35 11-24Q9-16 0-16T-11-24Q-13-35-3-42Z", GOLD),
                jewel(0, -27, 7.5, MAGENTA), circle(0, 38, 3.6, GOLD))


def aegis():
    studs = [dot(*polar(24.5, angle), 1.5, INK) for angle in range(0, 360, 30)]
    return group(ball(0, 0, 28, 28, GOLD), studs, ball(0, 0, 21, 21, SILVER), star(0, 0, 19, 10, 8, BLUE, line=1.5),
                 circle(0, 0, 8.5, GOLD), jewel(0, 0, 5, TEAL))


def caduceus():
    snake = group(tube("M0 26Q-13 19 0 12T0-3Q-12-7-12-13", GREEN, 3, 1.6), ellipse(-9, -14, 5, 3.5, GREEN, line=1.6), dot(-8, -15, 1, INK))
    return group(mirrored(put(wing(), 3, -20, 0.7, 28)), tube("M0-24V33", GOLD, 3), mirrored(snake), jewel(0, -27, 5.5, RED))


def mistilteinn():
    leaves = [put(solid("M0 0Q-7-9 0-19Q7-9 0 0Z", GREEN), 0, 15, 1, angle) for angle in (-105, -60, 60, 105)]
    return tilt(sword(LIME, None, WOOD, None, "leaf", WOOD), stroke("M0 10Q6 2 0-5T0-22", FOREST, 2), leaves,
                [circle(x, y, 3.2, WHITE, line=1.5) for x, y in ((-3, 14), (3, 14), (0, 19))])


def guild_hat():
    return group(solid("M8-2Q6-24 28-29Q30-9 12 2Z", RED), stroke("M11-2 24-23", CREAM, 1.3),
                 solid("M-20 9Q-14-12-2-19Q12-14 18 9Z", GREEN), solid("M-31 16Q-10 2 24-1Q29 8 24 16Q0 21-31 16Z", FOREST),
                 jewel(11, 8, 4.2, GOLD))


def veteran_hat():
    return group(solid("M6-6Q8-30 31-26Q25-22 29-18Q22-17 25-11Q17-11 14-2Z", WHITE),
                 solid("M-31 4Q0-6 31 4Q30 14 20 17L17 12 15 18Q-26 24-31 4Z", BROWN), solid("M-17 6Q-18-20-6-19L0-16 6-19Q18-20 17 6Q0 13-17 6Z", WOOD),
                 path("M-17-1Q0 6 17-1V6Q0 13-17 6Z", CRIMSON), star(0, 5, 7.5, 3.6, 5, GOLD, line=1.4),
                 stroke("M-10-13-5-5M-10-8-6-10", INK, 1.3))


def mjolnir():
    hammer = group(tube("M0-6V26", BROWN, 5), stroke("M-2 6 2 8M-2 12 2 14M-2 18 2 20", SAND, 1.6), circle(0, 29, 4.5, GOLD),
                   solid("M-23-28-10-25H10L23-28V-1L10-4H-10L-23-1Z", STEEL), mirrored(stroke("M17-25V-4", GOLD, 3)),
                   path("M0-21 6-14.5 0-8-6-14.5Z", SKY, line=1.5))
    return group(put(hammer, 0, 0, 1, 35), put(bolt(), 22, 19, 0.42), put(bolt(), -23, -13, 0.36))


def lamp():
    return group(puffs([(-27, -15, 3), (-23, -21, 4.5), (-15, -25, 5.5)], LILAC, 1.5), tube("M18 1Q32-8 30 4Q28 12 17 12", GOLD, 2.6),
                 solid("M-4 16H8L13 25H-9Z", GOLD), solid("M-31-7H-25Q-20 2-11-1H20Q23 19 2 19Q-20 19-31-7Z", GOLD),
                 solid("M-7-1Q-5-10 4-10T15-1Z", YELLOW), jewel(4, -13, 3.2, RED), jewel(3, 9, 4, TEAL), shine(-11, 6, 4, 1.8, 25))


def devil_eye():
    return group(mirrored(put(bat_wing(PURPLE), 10, -2, 0.68, -8)), solid("M-5 18Q0 34 10 28Q4 26 5 18Z", PLUM), ball(0, 2, 20, 20, PURPLE),
                 path("M-18 2Q0-18 18 2Q0 21-18 2Z", CREAM), circle(0, 2, 8.5, RED, line=1.4), ellipse(0, 2, 2.4, 7, INK, line=0), dot(-4, -2, 1.8, WHITE))


def crystal_cluster():
    spire = group(path("M0-46 10-34 7 0H-7L-10-34Z", SKY), flat("M0-44 9-34 6-1H1Z", BLUE), stroke("M-5-32-4-14", WHITE, 2))
    return group(put(spire, -7, 22, 0.72, -32), put(spire, 7, 22, 0.8, 30), put(spire, 0, 22, 1.12), solid("M-20 28-14 19H14L20 28Z", IRON))


def prophecy():
    page = group(path("M0-2Q14-9 30-4V24Q14 20 0 27Z", PURPLE), path("M0-4Q12-13 26-8V19Q12 15 0 23Z", CREAM),
                 stroke("M6 3Q13-2 21 0M6 9Q13 4 21 6M6 15Q13 10 21 12", TAN, 1.5))
    return group(mirrored(page), path("M-15-20Q0-35 15-20Q0-7-15-20Z", WHITE), jewel(0, -20, 5.5, TEAL), glints((-23, -22, 5), (23, -22, 5)))


def ring():
    return group(circle(0, 10, 16, None, line=10), circle(0, 10, 16, None, line=6, ink=GOLD), stroke("M-16 10Q-16 18-10 22", WHITE, 1.8, 0.7),
                 mirrored(solid("M4-5Q8-19 23-15Q19-1 4-5Z", LIME)), put(crystal(TEAL), 0, -14, 0.5))


def feather():
    return tilt(solid("M0-34Q17-20 13 0L6 3 12 6Q8 19 0 21Q-12 14-13-2L-7-3-13-9Q-11-25 0-34Z", WHITE),
                flat("M0-32Q9-24 11-15Q0-21-10-15Q-7-26 0-32Z", SKY), tube("M0 18V32", CREAM, 1.5, 1.5), stroke("M0-20V20", IRON, 1.5))


def items():
    """Five to a paragraph, from id 0."""
    clover = puffs([(0, -7, 7), (-8, 2, 7), (8, 2, 7), (0, 6, 6)], GOLD)
    sun = star(0, -16, 23, 14, 10, YELLOW, line=1.5)
    return [
        tilt(lance()),
        armour(WOOD, LIME, path("M-10 6-3-9 2-1 5-5 11 6Z", GREEN, line=1.5)),
        tilt(sword(guard="swept", metal=IRON, blade="broad")),
        [boot(TEAL, GOLD), put(wing(), -5, 6, (-0.9, 0.9))],
        training_book(),

        gauntlet(GOLD, CREAM, TEAL),
        rapier(),
        halberd(),
        flask(RED),
        goblet(),

        flask(BLUE, "tall"),
        flask(GREEN, "cone"),
        coat(),
        tilt(tube("M0-14V34", GOLD, 4.5), circle(0, 35, 4.5, YELLOW), rect(-7, -13, 14, 6, RED, 3), put(coin(), 0, -26, 0.56, -45)),
        solomon_staff(),

        key(STEEL, star(0, 0, 17, 10, 6, LILAC), PLUM),
        [glints((-15, -17, 9), (20, 13, 7)), tilt(sword(WHITE, "wing", GOLD, BLUE, "broad", NAVY, GOLD))],
        aegis(),
        caduceus(),
        philosophers_stone(),

        poison_arrow(),
        tilt(sword(YELLOW, "droop", SILVER, RED, "plain", CRIMSON, ORANGE)),
        mistilteinn(),
        crown(cap=CRIMSON),
        tilt(gungnir()),

        tilt(sword(CRIMSON, "spike", DARK_STEEL, ORANGE, "jagged", COAL, ORANGE)),
        tilt(spear("barbed", RED, CRIMSON), tube("M0-6Q9-1 0 4T0 14", COAL, 1.5, 1)),
        tilt(sword(SKY, "bar", SILVER, TEAL, "leaf", BLUE)),
        armour(SKY, WHITE, put(crystal(ICE), 0, -2, 0.32)),
        armour(STEEL, IRON),

        tilt(sword(SILVER, "droop", RED, None, "wavy")),
        helm(),
        group(axe(), rotate=30),
        book(BLUE, [circle(0, 0, 13, NAVY, ink=YELLOW, line=1.8), star(0, 0, 12, 4.8, 5, None, ink=YELLOW, line=1.6)]),
        armour(TEAL, YELLOW, sparkle(0, -2, 11, WHITE, line=1.4), MINT),

        tilt(awakened_sword()),
        gold_chest(),
        [mirrored(put(wing(YELLOW), 12, -10, 0.7, -12)), armour(MAGENTA, YELLOW, sparkle(0, -2, 11, WHITE, line=1.4)), plus(23, 21, YELLOW)],
        [tilt(awakened_sword(PINK, MAGENTA)), plus(19, 18, YELLOW)],
        guild_hat(),

        mjolnir(),
        armour(DARK_STEEL, CRIMSON, put(skull(), 0, -2, 0.36), RED),
        gate(),
        [mirrored(solid("M14-22Q25-24 26-34Q35-20 23-10Z", BONE)), gate(DARK_STEEL, INK, MAGENTA)],
        lamp(),

        [boot(DARK_STEEL, CRIMSON), put(bat_wing(PURPLE), -6, 8, (-0.75, 0.75))],
        tilt(fire_sword()),
        tilt(sun, sword(WHITE, "droop", GREEN, GOLD, "leaf", FOREST)),
        pot(CRIMSON, GOLD, put(flame(), 0, -21, 0.62)),
        pot(BLUE, ICE, put(drop(SKY), 0, -23, 1.05), put(drop(SKY), -16, -23, 0.5, -35), put(drop(SKY), 16, -23, 0.5, 35)),

        pot(GOLD, ORANGE, [put(coin(), x, y, 0.34) for x, y in ((0, -26), (-8, -17), (8, -18))], glints((21, -23, 7), colour=WHITE)),
        black_extract(),
        devil_eye(),
        gauntlet(RED, GOLD, SKY),
        veteran_hat(),

        crystal_cluster(),
        [tilt(star(0, -16, 23, 14, 10, ORANGE, line=1.5), sword(YELLOW, "wing", TEAL, RED, "leaf", FOREST)), plus(21, 20, YELLOW)],
        prophecy(),
        stone(IRON, flat("M-21-14-6-27 4-25Q-2-17-9-18Q-12-9-22-6Z", GREEN), stroke("M-3 15V-11L8-4-3 2 8 13", MINT, 3.2)),
        spear_rack(),

        [mirrored(tube("M20 4Q29 12 26 25", COAL, 2, 1.4)), devil_head(RED, GOLD), stroke("M0-18-3-12 2-8 0-3", INK, 1.4)],
        [mirrored(put(bat_wing(PURPLE), 10, 2, 0.6)), flask(CRIMSON, "gem", PLUM), put(drop(RED), 19, 21, 0.55)],
        key(GOLD, clover, SKY),
        key(RED, put(heart(), 0, 0, 0.6), GOLD),
        vault(),

        scroll(put(tower(), -6, 0, 0.48), stroke("M8-12V11M13-12V4", BROWN, 2), paper=TAN),
        ring(),
        [star(0, -4, 33, 21, 8, WHITE, line=1.6), put(orb(GOLD, sparkle(0, -4, 16)), 0, 0, 0.9)],
        feather(),
        [scroll(stroke("M-12-12H12M-12-6H12M-12 0H0", TAN, 2)), put([mirrored(put(wing(ICE), 3, 3, 0.55, 15)), put(heart(PINK), 0, 0, 0.34)], 9, 12)],
    ]


def sprites():
    for number, art in enumerate(items()):
        yield f"items/{number:02}", icon(art)
