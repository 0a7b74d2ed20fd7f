"""Coins, chests and crystals, each drawn around the origin and about 48 across."""

from draw import *
from palette import *


def coin():
    return group(
        circle(0, 0, 21, GOLD, line=3.4, cel=True),
        circle(0, 0, 14, YELLOW, line=1.8, ink=ORANGE),
        star(0, 0.6, 10, 4.8, 5, ORANGE, line=0),
        shine(-11, -12, 5, 2.2, -45, 0.9),
    )


def chest(boards=WOOD, bands=GOLD):
    return group(
        block(-24, -3, 48, 22, shade(boards, 0.12), 3, line=2.6),
        solid("M-25-1Q-27-20-12-20H12Q27-20 25-1Z", boards, line=2.6),
        stroke("M-6-15H5", light(boards, 0.6), 2.4),
        mirrored(path("M11-20H15Q19-16 19-1V19H12V-1Q13-14 11-20Z", bands, line=1.6)),
        rect(-26, -4, 52, 6, bands, 2),
        rect(-6, -6, 12, 15, light(bands), 3),
        stroke("M0-0.5V4", INK, 2.8),
    )


def crystal(colour=SKY, line=2.6):
    outline = "M0-24L15-11V10L0 24L-15 10V-11Z"
    return group(
        path(outline, colour, line=0),
        path("M0-24L15-11V10L0 24L7 7V-8Z", mix(colour, NAVY, 0.35), line=0),
        path("M0-24L-15-11L-7-8Z", light(colour, 0.8), line=0),
        path("M-7-8H7V7H-7Z", light(colour, 0.3), line=0),
        path("M0-24L-7-8H7Z", light(colour, 0.55), line=0),
        path("M-15 10L-7 7H7L0 24Z", mix(colour, NAVY, 0.18), line=0),
        path(outline, None, line=line),
        sparkle(-6, -7, 6.5),
    )
