"""What the monster families share. A monster faces right, stands on the origin and is about 90 across."""

from dataclasses import dataclass

from draw import *
from figures import weapons
from palette import *


@dataclass
class Look:
    """What sets one member of a family apart."""

    colour: str
    accent: str
    rank: int  # 0 to 2 for ordinary monsters, 3 for champions, 4 for the king
    fierce: bool


@dataclass
class Monster:
    art: object
    crown: tuple  # (x, y, scale) of whatever a boss wears on its head
    shoulders: tuple = None  # where a king's mantle hangs from, if it can wear one


def eye(x, y, r, iris=INK, white=WHITE):
    return [
        ellipse(x, y, r, r * 1.15, white, line=1.8),
        ellipse(x + r * 0.25, y + r * 0.1, r * 0.58, r * 0.72, iris, line=0),
        dot(x + r * 0.05, y - r * 0.25, r * 0.26, WHITE),
    ]


def brows(x, y, gap, r):
    return stroke(
        f"M{x - gap - r} {y - r * 1.55}L{x - gap + r} {y - r * 0.75}M{x + gap + r} {y - r * 1.55}L{x + gap - r} {y - r * 0.75}",
        INK,
        3.6,
    )


def eyes(x, y, gap, r, look, white=WHITE):
    iris = CRIMSON if look.rank > 2 else INK
    return [
        eye(x - gap, y, r, iris, white),
        eye(x + gap, y, r * 0.92, iris, white),
        look.fierce and brows(x, y, gap, r),
    ]


def glowing_eyes(x, y, gap, r, colour):
    return [
        [glow(x + dx, y, r * 2.2, colour, 0.6), dot(x + dx, y, r, colour), dot(x + dx, y, r * 0.5, WHITE)]
        for dx in (-gap, gap)
    ]


def mouth(x, y, w, look):
    """A smile with one fang, or an open jaw for the fierce."""
    if not look.fierce:
        return [
            path(f"M{x + w * 0.1} {y + 2.4}l2.4 5l2.6-6", WHITE, line=1.3),
            stroke(f"M{x - w} {y}Q{x} {y + 5.5} {x + w} {y}", INK, 2.2),
        ]
    return [
        path(
            f"M{x - w} {y}H{x + w}Q{x + w} {y + w * 1.15} {x} {y + w * 1.15}Q{x - w} {y + w * 1.15} {x - w} {y}Z",
            "#6b1f3f",
        ),
        ellipse(x, y + w * 0.85, w * 0.5, w * 0.22, BLUSH, line=0),
        mirrored(path(f"M{x + w * 0.25} {y}l{w * 0.28} 5.5l{w * 0.28}-5.5Z", WHITE, line=1), x=x),
    ]


def cheeks(x, y, gap, colour):
    return [ellipse(x + dx, y, 4.2, 2.6, mix(colour, BLUSH, 0.7), line=0) for dx in (-gap, gap)]


def feet(colour, gap=11, size=9):
    return [ball(x + 2, -size * 0.6, size, size * 0.6, colour) for x in (-gap, gap)]


def legs(colour, gap=9, height=16, width=8):
    return [[tube(f"M{x} {-height}V-7", shade(colour), width) for x in (-gap, gap)], feet(colour, gap, width + 0.5)]


def bat_wing(colour, bone):
    """One wing, spreading to the right of its root."""
    return group(
        solid("M0 0Q10-30 36-30Q32-17 36-3Q27-9 22 4Q14-3 8 10Z", colour),
        stroke("M5-4Q14-24 32-27M16-19L21 0", bone, 2),
    )


def held(look, x, y, colour, arms=None):
    """A hand with the weapon that suits the monster's rank."""
    arms = arms or (weapons.club(), weapons.sword(STEEL, IRON), weapons.axe())
    weapon = weapons.axe(GOLD) if look.rank == 4 else arms[look.rank % len(arms)]
    return [group(weapon, scale=(-1.15, 1.15), rotate=14, at=(x, y)), circle(x, y, 5.5, colour)]


def crown():
    return group(
        path("M-13-10Q0-28 13-10Z", CRIMSON),
        solid("M-17 2L-21-20L-9-10L0-25L9-10L21-20L17 2Q0 6-17 2Z", GOLD),
        [circle(x, y, 3, YELLOW, line=1.6) for x, y in ((-21, -21), (0, -26), (21, -21))],
        circle(0, -4, 3.6, RED, line=1.4),
        dot(-11, -3, 2.2, BLUE),
        dot(11, -3, 2.2, BLUE),
    )


def horned_helm():
    return group(
        mirrored(solid("M12-10Q24-10 24-26Q36-6 16 0Z", BONE)),
        solid("M-18 2Q-18-18 0-18Q18-18 18 2Z", STEEL),
        rect(-20, -2, 40, 7, GOLD, 3),
        shine(-7, -11, 4.5, 2),
    )


def warlock_hat():
    return group(
        ball(0, 1, 27, 6, PLUM),
        solid("M15-1Q9-24-4-29Q-18-31-24-18Q-16-23-12-19Q-12-10-15-1Q0 4 15-1Z", PLUM),
        path("M15-1L13-7Q0-3-13-7L-15-1Q0 4 15-1Z", GOLD, line=1.5),
        star(0, -15, 5, 2.3, 5, YELLOW, line=0),
    )


def pirate_hat():
    return group(
        solid("M-28 3Q-18-3-14-14Q0-27 14-14Q18-3 28 3Q0 8-28 3Z", CRIMSON),
        stroke("M-19 1Q-13-5-11-12Q0-22 11-12Q13-5 19 1", GOLD, 2),
        stroke("M-5-10L5-1M5-10L-5-1", WHITE, 2.6),
    )


def war_feathers():
    feathers = [
        group(path("M0 0Q-9-15 0-28Q9-15 0 0Z", colour), rotate=angle)
        for angle, colour in ((-38, TEAL), (38, TEAL), (0, RED))
    ]
    return group(feathers, rect(-15, -4, 30, 8, GOLD, 4), circle(0, 0, 4.6, SKY, line=1.6))


def mantle(x, y):
    return [
        solid(f"M{x + 16} {y}H{x - 16}Q{x - 40} {y * 0.6} {x - 46} -5Q{x} 1 {x + 30} -5Z", CRIMSON),
        tube(f"M{x - 44} -5Q{x} -2 {x + 27} -5", WHITE, 4.5),
    ]
