"""Things that figures hold. Each is drawn upright, with the grip at the origin."""

from draw import *
from palette import *


def _blade(outline, ridge, colour):
    return group(path(outline, colour), stroke(ridge, shade(colour, 0.2), 1.6))


def sword(blade=SILVER, guard=GOLD, length=36, width=4.5):
    tip, w = -length, width
    return group(
        tube("M0 6V-4", BROWN, 2.5),
        _blade(f"M{-w} -5V{tip + 7}L0 {tip}L{w} {tip + 7}V-5Z", f"M1.2 -7V{tip + 7}", blade),
        rect(-w - 4.5, -8, 2 * w + 9, 5, guard, 2.5),
    )


def dagger(blade=SILVER):
    return group(path("M-3-4Q-8-16-3-26Q5-16 3-4Z", blade), rect(-6, -6, 12, 4, IRON, 2))


def katana(grip=CRIMSON, length=44):
    return group(
        tube("M0 8V-4", grip, 2.5),
        path(f"M-3-5Q-6 {-length * 0.6} 2 {-length}Q5 {-length + 4} 3 {-length + 12}Q1-18 3-5Z", WHITE),
        ellipse(0, -5, 6, 2.4, GOLD),
    )


def rapier():
    return group(path("M-2.6-5L0-42L2.6-5Z", WHITE, line=1.6), path("M-7-1Q-7-10 0-10Q7-10 7-1Z", GOLD))


def lance(colour=SILVER, band=GOLD):
    return group(
        tube("M0 12V-6", BROWN, 3),
        solid("M-7-7L0-56L7-7Z", colour),
        stroke("M-3.5-18L3-22M-2-30L1.5-33", band, 2.4),
        rect(-9, -9, 18, 5, band, 2.5),
    )


def spear(head=SILVER, flag=None):
    return group(
        tube("M0 15V-42", WOOD, 2.5),
        flag and path("M-1-39Q-9-42-20-36L-13-32L-19-26Q-9-29-1-26Z", flag),
        solid("M0-60Q9-46 3-40H-3Q-9-46 0-60Z", head),
    )


def axe(head=STEEL):
    return group(
        tube("M0 10V-36", WOOD, 3),
        solid("M2-31Q-7-31-12-39Q-24-25-12-11Q-7-20 2-20Z", head),
        path("M2-30L11-26L2-21Z", head),
    )


def hammer(head=SILVER):
    return group(tube("M0 10V-28", WOOD, 3), block(-12, -41, 24, 16, head, 3), rect(-3.5, -43, 7, 20, GOLD, 2))


def club():
    return group(
        solid("M-2.5 8Q-3-10-8-24Q-9-37 0-37Q9-37 8-24Q3-10 2.5 8Z", WOOD),
        dot(-2, -28, 1.6, BROWN),
        dot(3, -20, 1.4, BROWN),
    )


def bow():
    return group(
        stroke("M3-22V20", CREAM, 1.4),
        tube("M3-22Q-3-20-5-10Q-8-1-5 8Q-3 18 3 20", WOOD, 3),
        tube("M6-1H-14", TAN, 1, line=1.3),
        path("M-13-5L-21-1L-13 3Z", SILVER, line=1.6),
        rotate=18,
    )


def staff(top, wood=WOOD):
    return group(tube("M0 15V-32", wood, 2.5), group(top, at=(0, -37)))


def orb(colour):
    return group(ball(0, 0, 7.5, 7.5, colour), shine(-2.5, -2.8, 2.6, 1.7, opacity=0.9))


def flame(colour=ORANGE, core=YELLOW):
    return group(
        path("M0 8Q-12 7-9-5L-5-2Q-7-12 1-18Q1-10 6-7L8-10Q15 7 0 8Z", colour),
        path("M0 6Q-7 4-1-6Q8 4 0 6Z", core, line=0),
    )


def crescent(colour=YELLOW):
    return path("M3-11Q-11-10-10 1Q-8 11 3 9Q9 8 11 2Q3 6-1 1Q-4-5 3-11Z", colour)


def sunburst(colour=GOLD):
    return group(star(0, 0, 12, 7, 8, colour), circle(0, 0, 4, WHITE, line=1.4))


def flask(liquid):
    return group(
        rect(-3, -26, 6, 6, TAN, 1),
        path("M-3.5-21V-16Q-11-12-10-5Q-9 2 0 2Q9 2 10-5Q11-12 3.5-16V-21Z", ICE),
        path("M-8.7-9Q-10 1 0 1Q10 1 8.7-9Z", liquid, line=0),
        dot(-4, -32, 2.6, liquid),
        dot(2, -37, 1.8, liquid),
        dot(-4, -6, 1.6, WHITE),
    )


def whip(colour=BROWN):
    return group(tube("M0-8Q0-32-11-28Q-20-22-12-13Q-7-6-17-2", colour, 2, line=1.6), tube("M0 5V-9", TAN, 3))


def trident(colour=GOLD):
    return group(
        tube("M0 14V-48M-8-45V-37Q0-29 8-37V-45", colour, 2.4),
        [path(f"M{x - 3.5} {y}l3.5-8l3.5 8Z", colour, line=1.6) for x, y in ((-8, -43), (8, -43), (0, -47))],
    )


def fan(colour, mark=RED):
    return group(
        solid("M0 0L-15-18Q0-32 15-18Z", colour),
        stroke("M0-2L-6-21M0-2L6-21", shade(colour), 1.2),
        dot(0, -17, 3.6, mark),
    )


def book(cover):
    return group(rect(-10, -18, 18, 21, CREAM, 2), rect(-12, -20, 17, 21, cover, 2), sparkle(-3.5, -9.5, 6, GOLD))


def fist(colour, size=7.5):
    return group(ball(-1, -2, size, size, colour), shine(-3.5, -5, 2.5, 1.5))


def round_shield(colour, boss=GOLD):
    return group(circle(0, 0, 9.5, boss), circle(0, 0, 6.2, colour, line=0), dot(0, 0, 2.4, boss))


def kite_shield(colour, mark=GOLD):
    return group(solid("M-9-10Q0-13 9-10Q11 6 0 13Q-11 6-9-10Z", colour), stroke("M0-7V7M-5-2H5", mark, 3))
