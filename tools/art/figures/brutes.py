"""Monster families that walk on two legs."""

from draw import *
from figures import weapons
from figures.monster_kit import *
from palette import *


def goblin(look):
    c = look.colour
    ear = [solid("M18-62L44-70Q40-48 20-45Z", c), path("M24-58L37-63Q33-53 24-51Z", mix(c, BLUSH, 0.6), line=0)]
    return Monster(
        [
            legs(c, 8, 14, 6.5),
            tube("M-10-31L-21-21M10-30L29-24", c, 5.5),
            solid("M-12-38H12L17-12L9-15L4-9L-3-14L-10-9L-17-13Z", look.accent),
            stroke("M-13-21H13", INK, 3),
            mirrored(ear),
            path("M-8-73L-8-85L-1-78L5-87L8-73Z", BROWN),
            ball(0, -54, 25, 21, c),
            shine(-12, -67, 5, 2.4),
            eyes(5, -57, 10, 6.2, look, YELLOW),
            mouth(5, -45, 8, look),
            solid("M5-54Q20-53 20-48Q12-46 5-49", c, line=1.6),
            held(look, 31, -22, c),
        ],
        (0, -72, 0.9),
        (0, -38),
    )


def skeleton(look):
    c = look.colour
    return Monster(
        [
            tube("M-7-18V-4h5M8-18V-4h6M-10-37L-22-27M10-37L29-27M0-40V-20", c, 3.6),
            path("M-12-22H12L14-11L5-14L0-10L-6-14L-14-11Z", look.accent),
            tube("M-10-35Q0-31 10-35M-8-28Q0-25 8-28", c, 2.6),
            solid("M-23-62C-24-92 28-92 28-62Q28-51 19-49V-41H-6V-48Q-22-49-23-62Z", c),
            ellipse(-2, -62, 7, 7.6, INK),
            ellipse(17, -62, 5.6, 7.2, INK),
            glowing_eyes(8, -62, 9, 2.8, RED if look.fierce else SKY),
            look.fierce and brows(8, -63, 9, 7),
            path("M8-55l-2 4h5Z", INK, line=1),
            stroke("M1-46V-42M7-46V-42M13-46V-42M-10-81l2 6l-4 3", INK, 1.6),
            group(weapons.round_shield(look.accent, STEEL), at=(-23, -27), scale=1.35),
            held(look, 31, -26, c, (weapons.sword(STEEL, IRON), weapons.spear(), weapons.axe())),
        ],
        (2, -80, 0.9),
        (0, -42),
    )


def lizard(look):
    c = look.colour
    return Monster(
        [
            solid("M-6-12Q-40 2-46-34Q-32-18-10-30Z", c),
            legs(c, 9, 16, 7),
            tube("M8-36L32-27", shade(c), 6),
            ball(0, -29, 16, 18, c),
            ellipse(5, -27, 8, 13, CREAM, line=0),
            stroke("M-1-31H11M-1-24H11", SAND, 1.5),
            tube("M-9-36L-16-24", c, 5.5),
            solid("M-8-44L-27-47L-19-56L-31-67L-18-69L-21-84L-8-78L-2-91L8-74Z", look.accent),
            stroke("M38-50q8 2 9 8m-2-4l5-1", RED, 2.2),
            solid("M-15-59Q-14-78 5-78Q16-78 22-69Q41-67 40-55Q36-42 6-42Q-14-42-15-59Z", c),
            dot(34, -60, 1.5, INK),
            stroke("M8-53Q22-46 37-51", INK, 2),
            path("M17-50l2.4 5l2.6-4.5", WHITE, line=1.1),
            dot(-7, -54, 2.4, shade(c)),
            eyes(11, -66, 8, 5.8, look, YELLOW),
            held(look, 36, -23, c, (weapons.dagger(), weapons.sword(STEEL, IRON, 28), weapons.dagger(GOLD))),
        ],
        (3, -77, 0.8),
        (0, -42),
    )


def golem(look):
    c = look.colour
    arm = [
        block(29, -50, 14, 24, shade(c, 0.12), 4),
        solid("M20-62L36-68L47-57L44-45L24-45Z", c),
        solid("M25-31L46-33L50-15L43-8H28L23-16Z", c),
        stroke("M34-16V-9M41-16V-9", INK, 1.6),
    ]
    return Monster(
        [
            mirrored(block(4, -20, 18, 19, shade(c, 0.12), 4)),
            solid("M-28-62H28L25-30L16-17H-16L-25-30Z", c),
            mirrored(arm),
            glow(2, -37, 15, look.accent),
            path("M2-46L10-37L2-28L-6-37Z", look.accent),
            stroke("M-20-44l6 5l-2 7M17-26l-5 3", INK, 1.5),
            solid("M-15-78L-7-85H17L23-77V-57L17-52H-10L-15-58Z", c),
            path("M-8-74H21V-64H-8Z" if not look.fierce else "M-8-77L7-72L21-77V-64H-8Z", INK),
            glowing_eyes(7, -68, 7, 3, look.accent),
            stroke("M0-58H14", INK, 2),
            puffs([(-37, -65, 4.5), (-30, -66, 5), (-24, -63, 3.4)], GREEN, 1.5),
        ],
        (4, -83, 0.85),
    )


def orc(look):
    c = look.colour
    return Monster(
        [
            legs(BROWN, 12, 16, 10),
            tube("M-20-44Q-35-38-33-24M20-44L35-29", c, 10),
            ball(0, -32, 27, 22, c),
            ellipse(4, -30, 15, 12, light(c, 0.3), line=0),
            path("M-25-22Q0-14 26-22L22-9Q0-4-21-9Z", look.accent),
            circle(4, -17, 4.6, GOLD),
            path("M-33-52L-38-65L-25-57Z", BONE),
            ball(-25, -48, 12, 9, IRON),
            mirrored(path("M16-74L33-79L29-62Z", c), x=4),
            ball(4, -61, 24, 20, c),
            shine(-8, -73, 5, 2.2),
            eyes(8, -67, 10, 4.8, look),
            stroke("M-6-50Q9-43 24-51", INK, 2.2),
            mirrored(path("M19-48Q28-51 26-62Q22-55 17-53Z", WHITE, line=1.5), x=9),
            ellipse(10, -57, 8, 5.6, mix(c, BLUSH, 0.6)),
            dot(7, -57, 1.7, INK),
            dot(13, -57, 1.7, INK),
            held(look, 37, -27, c, (weapons.axe(), weapons.club(), weapons.hammer(IRON))),
        ],
        (4, -78, 0.9),
        (0, -50),
    )


def mummy(look):
    c, seam = look.colour, shade(look.colour, 0.45)
    return Monster(
        [
            tube("M-16-68Q-30-72-33-60Q-35-52-43-55M-12-24Q-26-28-28-17Q-30-11-37-13", c, 4),
            legs(c, 8, 16, 8),
            tube("M8-41H39", shade(c, 0.15), 8),
            block(-15, -44, 31, 33, c, 9),
            stroke("M-14-26L15-20M-14-18L15-28", seam, 1.6),
            tube("M-2-33H32", c, 8),
            stroke("M8-37l2 8M17-37l-2 8M24-37l2 8", seam, 1.5),
            ball(2, -62, 24, 22, c),
            path("M-18-68L25-71L26-58L-19-55Z", INK),
            stroke("M-14-77L19-76M-4-83L22-73M-19-51L18-46M-8-43L23-53", seam, 1.6),
            glowing_eyes(8, -64, 9, 4, look.accent),
            path("M-21-58L-19-72L4-75Z" if not look.fierce else "M-19-72L24-74L8-65Z", c, line=1.5),
        ],
        (2, -80, 0.9),
        (0, -44),
    )


def imp(look):
    c = look.colour
    return Monster(
        [
            group(bat_wing(look.accent, shade(look.accent, 0.4)), at=(-8, -36), scale=(-1, 0.95)),
            tube("M-6-16Q-26-6-32-17", c, 3),
            path("M-39-15L-37-29L-26-20Z", c),
            legs(COAL, 7, 14, 5.5),
            tube("M6-29L30-25", c, 5),
            ball(0, -24, 13, 14, c),
            ellipse(3, -22, 7, 8, light(c), line=0),
            mirrored(solid("M10-68Q20-72 19-87Q34-72 22-60Z", BONE), path("M21-57L33-59L23-45Z", c), x=2),
            ball(2, -53, 23, 20, c),
            shine(-9, -65, 5, 2.4),
            eyes(6, -56, 9, 6, look, YELLOW),
            mouth(6, -45, 8, look),
            group(weapons.trident(GOLD if look.rank > 2 else STEEL), at=(33, -22), rotate=12, scale=1.1),
            circle(32, -24, 4.6, c),
        ],
        (2, -70, 0.72),
    )


def knight(look):
    c, trim = look.colour, look.accent
    return Monster(
        [
            solid("M-2-82Q-14-102-32-88Q-40-78-38-60Q-30-72-24-68Q-20-80-8-74Z", trim),
            legs(c, 10, 18, 9),
            tube("M14-40L32-28", shade(c), 7),
            path("M-15-24H15L19-12H-19Z", trim),
            block(-17, -48, 34, 28, c, 9),
            ball(18, -44, 9, 7, c),
            solid("M-19-62Q-19-85 3-85Q24-85 24-66L31-56L21-45H-16Z", c),
            shine(-8, -76, 5.5, 2.4),
            path("M-8-69L25-68L27-60L-6-58Z", INK),
            glowing_eyes(11, -64, 7, 2.8, light(trim, 0.2)),
            stroke("M8-53v4M14-53v4M20-54v4", INK, 1.8),
            circle(-12, -63, 3.4, GOLD, line=1.5),
            group(weapons.kite_shield(trim), at=(-15, -29), scale=1.5),
            held(look, 35, -26, c, (weapons.sword(length=44, width=6), weapons.lance(band=trim), weapons.hammer())),
        ],
        (3, -82, 0.85),
        (0, -48),
    )


def yeti(look):
    c, skin = look.colour, look.accent
    fur = "M0-87L6-81L14-84L17-77Q29-72 29-60L35-54L31-50L35-36L30-34L31-20L24-20L20-10H-20L-24-20L-31-20L-30-34L-35-36L-30-50L-34-54L-27-60Q-26-74-14-78L-13-85L-6-81Z"
    return Monster(
        [
            feet(skin, 14, 12),
            solid("M24-56Q40-56 39-70L51-68Q54-42 28-36Z", c),
            ball(45, -72, 8, 8, skin),
            solid(fur, c),
            solid("M-22-56Q-44-50-45-22L-39-25L-35-19L-29-25L-25-22Q-27-34-20-40", c),
            ball(-35, -16, 8.5, 7.5, skin),
            stroke("M-4-28l4 5l4-5l4 5l4-5", shade(c), 2),
            solid("M-13-58Q-13-73-2-70L5-67L12-71Q25-72 24-57Q24-38 5-38Q-13-38-13-58Z", skin),
            eyes(6, -59, 8.5, 5, look),
            mouth(6, -50, 8.5, look),
        ],
        (1, -80, 0.9),
    )
