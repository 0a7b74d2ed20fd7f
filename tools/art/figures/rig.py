"""The rig that poses every unit. A figure faces left, stands on the origin and is 64 high without its hat."""

from dataclasses import dataclass

from draw import *
from palette import *


@dataclass
class Figure:
    head: list  # of headwear.Wear
    body: str  # a key of BODIES
    colour: str
    trim: str
    weapon: object = None
    offhand: object = None
    cape: str = None
    back: object = None  # wings, tails, packs
    companion: object = None  # rides behind the shoulder
    skin: str = SKIN
    boots: str = BROWN
    eyes: str = INK
    stern: bool = False


@dataclass
class Pose:
    feet: tuple
    hand: tuple
    other_hand: tuple
    swing: float = -22  # of the weapon
    lift: float = 0  # of the body above the feet
    nod: float = 0
    lean: float = 0
    shift: tuple = (0, 0)
    face: str = "open"  # or "hurt", "out", or "away" when seen from behind
    armed: bool = True


STANDING = Pose(((-6, 0), (6, 0)), (-20, -19), (13, -17), swing=-16)
POSES = [
    Pose(((-10, -1), (9, 0)), (-20, -19), (13, -17), swing=-20, nod=-2),
    Pose(((-2, 0), (4, -4)), (-20, -21), (12, -18), swing=-12, lift=2.5),
    Pose(((7, -1), (-7, 0)), (-21, -18), (10, -17), swing=-27, lift=0.5, nod=2),
    Pose(((-6, -7), (7, 0)), (-19, -26), (21, -37), nod=-4, face="away", armed=False),
    Pose(((-6, -3), (7, -3)), (-20, -31), (21, -31), lift=2, face="away", armed=False),
    Pose(((-6, 0), (7, -7)), (-20, -37), (20, -26), nod=4, face="away", armed=False),
    Pose(((-11, -5), (3, 0)), (-21, -24), (17, -23), swing=-34, lean=11, shift=(-4, -1), face="hurt"),
    Pose(((-13, -8), (-1, -2)), (-22, -26), (18, -25), swing=-42, lean=21, shift=(-9, -2), face="hurt"),
    Pose(((-11, -4), (1, -3)), (-21, -22), (17, -21), swing=-38, lean=15, shift=(-6, -1), face="hurt"),
    Pose(((-7, 0), (5, 0)), (-17, -20), (9, -15), lean=72, shift=(-36, -12), face="out", armed=False),
]


def _tunic(colour, trim):
    return [
        solid("M-9-30H9Q13-18 13-9Q0-5-13-9Q-13-18-9-30Z", colour),
        stroke("M-10.5-14Q0-11 10.5-14", trim, 3.2),
    ], dot(-3, -12.5, 2.4, GOLD)


def _armour(colour, trim):
    return (
        [path("M-11-16H11L14-7Q0-4-14-7Z", trim), solid("M-11-30H11Q14-20 10-13Q0-10-10-13Q-14-20-11-30Z", colour)],
        star(-3, -19, 4.5, 2.6, 4, trim, line=0),
    )


def _robe(colour, trim):
    return [
        solid("M-8-30H8Q14-16 17-5Q0-1-16-5Q-13-16-8-30Z", colour),
        stroke("M-13.5-7Q0-3.5 14.5-7", trim, 2.6),
    ], stroke("M-3-25L-4-7", trim, 3.4)


def _bare(colour, trim):
    return [solid("M-12-30H12Q14-20 10-12H-10Q-14-20-12-30Z", colour), path("M-11-15H11L13-6H-13Z", trim)], circle(
        -2, -13, 3.6, GOLD, line=1.4
    )


# Each gives (the garment, the details that show only from the front).
BODIES = {"tunic": _tunic, "armour": _armour, "robe": _robe, "bare": _bare}


def _face(figure, mood):
    if mood == "hurt":
        features = [stroke("M-15 0L-10 3L-15 6M5 0L0 3L5 6", INK, 2.2), ellipse(-5, 11, 3, 2.8, CRIMSON, line=1.2)]
    elif mood == "out":
        features = stroke("M-15 0l6 6m0-6l-6 6M-1 0l6 6m0-6l-6 6M-8 12h5", INK, 2)
    else:
        features = [
            [[ellipse(x, 3, 2.9, 4.3, figure.eyes, line=0), dot(x - 0.9, 1.3, 1.3, WHITE)] for x in (-12, 2)],
            stroke("M-16-3L-9-1M6-3L-1-1M-7 11h4" if figure.stern else "M-7.5 10Q-5 12.5-2.5 10", INK, 1.6),
        ]
    cheek = mix(figure.skin, BLUSH, 0.6)
    return [
        ellipse(-3, 2, 16.5, 14.5, figure.skin),
        ellipse(7, 9, 3.4, 2.2, cheek, line=0),
        dot(-15, 9, 1.9, cheek),
        features,
    ]


def _arm(figure, shoulder, hand):
    sleeve = tube(f"M{shoulder} -24L{hand[0]} {hand[1]}", figure.colour, 4.5)
    return [sleeve, figure.body == "armour" and ellipse(shoulder * 1.3, -25, 6, 4.6, figure.colour)]


def _cape(colour, flutter):
    return solid(f"M-9-30H9Q20-24 {27 + flutter} {-9 - flutter}Q20-9 18-5Q4-3-13-7Z", colour)


def posed(figure, pose):
    away = pose.face == "away"

    def on_head(*parts):
        return group(parts, at=(0, -43), rotate=pose.nod)

    def layer(name):
        return [getattr(wear, name) for wear in figure.head]

    garment, details = BODIES[figure.body](figure.colour, figure.trim)
    legs = [
        [
            tube(f"M{hip} {-11 - pose.lift}L{x} {y - 5}", shade(figure.boots), 4),
            ellipse(x - 1.5, y - 4, 5.6, 3.2, figure.boots),
        ]
        for hip, (x, y) in zip((-4, 4), pose.feet)
    ]
    trailing = [figure.cape and _cape(figure.cape, pose.lift), figure.back, on_head(layer("behind"))]
    arms = [_arm(figure, -8, pose.hand), _arm(figure, 8, pose.other_hand)]
    hands = [circle(*point, 3.8, figure.skin, line=1.6) for point in (pose.hand, pose.other_hand)]
    if away:
        behind, before = [], [arms, garment, trailing, hands, on_head(layer("shell"), layer("top")), figure.companion]
    else:
        behind = [trailing, pose.armed and figure.companion]
        before = [
            arms[0],
            garment,
            details,
            arms[1],
            on_head(layer("shell"), _face(figure, pose.face), layer("front"), layer("top")),
            hands,
        ]
        if pose.armed:
            before += [group(figure.weapon, at=pose.hand, rotate=pose.swing), group(figure.offhand, at=pose.other_hand)]
    raised = (0, -pose.lift)
    return group(group(behind, at=raised), legs, group(before, at=raised), rotate=pose.lean, at=pose.shift)
