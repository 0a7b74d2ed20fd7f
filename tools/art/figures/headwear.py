"""Hair, helmets and hats for the unit rig, drawn around the centre of a head that faces left and is 40 across."""

from dataclasses import dataclass

from draw import *
from palette import *


@dataclass
class Wear:
    """The layers that one piece adds to a head, back to front."""

    behind: object = None  # behind the body too: long hair, veils
    shell: object = None  # behind the face; all that shows of the head on a ladder
    front: object = None  # over the face
    top: object = None  # over everything, from either side


def _skull(colour):
    return ball(1, -2, 20.5, 18.5, colour)


def _gloss(colour):
    return stroke("M-13-14Q-8-18-1-17", light(colour, 0.55), 2.6)


_JAGGED_FRINGE = "Q20 9 14 9L11-3L7-8L2-3L-4-10L-9-4L-14-9L-17-1Z"


def short_hair(colour):
    return Wear(
        shell=_skull(colour),
        front=[solid("M-20 2Q-23-20-2-21L3-27L6-21Q22-19 21 2" + _JAGGED_FRINGE, colour), _gloss(colour)],
    )


def spiky_hair(colour):
    spikes = "M-20 2L-25-8L-20-10L-24-20L-13-19L-11-29L-2-22L7-30L11-20L23-23L20-13L28-8L21-2"
    return Wear(
        shell=solid(spikes + "Q22 16 0 16Q-18 16-20 2Z", colour),
        front=[solid(spikes + _JAGGED_FRINGE, colour), _gloss(colour)],
    )


def bob(colour):
    fringe = "M-21 7Q-24-20 0-21Q23-21 22 2Q22 13 14 15Q10 4 9-6Q-1-1-7-10Q-11-3-17-3Z"
    return Wear(shell=_skull(colour), front=[solid(fringe, colour), _gloss(colour)])


def long_hair(colour):
    wear = bob(colour)
    wear.behind = solid("M-19-4Q-25 12-19 22Q0 24 14 28Q22 30 28 24Q22 12 21-6Z", colour)
    return wear


def ponytail(colour, tie=RED):
    wear = bob(colour)
    wear.behind = [solid("M14-16Q24-32 33-18Q38-6 34 14Q22 6 22-8Z", colour), circle(18, -17, 4, tie)]
    return wear


def hair_loops(colour):
    return Wear(
        behind=[tube(f"M{x} -17q-12-15 0-16q12 1 0 16", colour, 3.5) for x in (-8, 10)],
        top=star(15, -13, 6.5, 4, 5, PINK, line=1.5),
    )


def bald(skin):
    return Wear(
        shell=_skull(skin),
        front=[path("M-17 0Q-17-17 0-18Q14-17 15 0Q0-6-17 0Z", skin, line=0), shine(-8, -14, 5, 2.4)],
    )


def mohawk(colour):
    return Wear(top=solid("M-10-16L-16-30L-6-27L-4-38L4-29L12-36L13-25L23-26L16-13Q3-21-10-16Z", colour))


def headband(colour, gem=None):
    return Wear(
        behind=path("M19-8Q28-15 35-10L29-6L34 2Q25 2 19-5Z", colour),
        top=path("M-21-10Q0-16 21-11L22-5Q0-10-21-4Z", colour, line=1.6),
        front=gem and star(-6, -15, 7, 3.5, 4, gem, line=1.4),
    )


def hood(colour, trim=None):
    peak = "M-20 12Q-28-18-2-23Q14-26 30-19Q22-13 22 0Q22 14 10 17"
    return Wear(
        shell=solid(peak + "Q-10 20-20 12Z", colour),
        front=[
            solid(peak + "Q17-4-3-9Q-19-7-17 12Z", colour),
            trim and stroke("M12 12Q17-7-3-11.5Q-20-9-19.5 6", trim, 2.4),
            _gloss(colour),
        ],
    )


def mask(colour):
    return Wear(front=path("M-19 8Q-4 6 14 8Q10 19-4 19Q-16 18-19 8Z", colour))


def veil(colour, band=WHITE):
    return Wear(
        behind=solid("M-20-6Q-27 12-23 24H29Q28 6 21-8Z", colour),
        shell=_skull(colour),
        front=[
            solid("M-21 8Q-25-22 0-23Q24-22 23 8L14 15Q14-9-3-9Q-18-9-21 8Z", colour),
            path("M-20 2Q-21-15-3-15Q14-15 16 3L12 5Q9-7-3-7Q-15-7-17 4Z", band, line=1.5),
        ],
    )


def open_helm(colour, trim=GOLD):
    return Wear(
        shell=_skull(colour),
        front=[
            solid("M-21-3Q-22-22 0-23Q22-22 22 0L22 13L11 16V-3Z", colour),
            path("M-23-9Q-5-13 13-9V-3Q-5-7-23-3Z", trim, line=1.6),
            dot(16.5, 3, 2.2, trim),
            shine(-9, -17, 5, 2, -20),
        ],
    )


def closed_helm(colour, eyes=ICE, trim=None):
    return Wear(
        shell=_skull(colour),
        front=[
            solid("M-21-2Q-22-22 0-22Q22-22 22-2L21 13Q0 22-20 14Z", colour),
            path("M-21-5Q-4-2 13-5V3Q4 6-2 6L-5 14L-8 6Q-15 6-21 3Z", INK, line=1),
            ellipse(-12, 1, 2.4, 2.8, eyes, line=0),
            ellipse(3, 1, 2.4, 2.8, eyes, line=0),
            trim and stroke("M-5-6V-20M-19-7.5Q-4-5 13-7.5", trim, 2.6),
            shine(-13, -14, 4, 2, -45),
        ],
    )


def bucket_helm(colour):
    pail = block(-19, -23, 39, 40, colour, 6)
    return Wear(
        shell=pail,
        front=[
            pail,
            stroke("M-5-19V13M-15-1H13", GOLD, 7),
            stroke("M-15-1H-9M-1-1H9", INK, 4),
            shine(-13, -15, 2, 4, 0),
        ],
        top=path("M-17-22L-19-30L-9-26L0-32L9-26L19-30L18-22Z", GOLD),
    )


def plume(colour):
    return Wear(
        top=[
            solid("M-3-21Q-8-38 10-38Q28-37 31-16Q24-24 20-21Q14-29 5-21Z", colour),
            stroke("M2-29Q8-35 17-32", light(colour), 2),
        ]
    )


def crest(colour):
    return Wear(
        top=[
            solid("M-12-19L-19-31Q4-46 28-24L19-13Q4-26-12-19Z", colour),
            stroke("M-6-24L-8-32M4-25L5-34M13-22L18-29", shade(colour), 1.6),
        ]
    )


def wings(colour=WHITE):
    wing = path("M16-4Q14-22 33-30Q34-23 29-19L34-18Q32-11 27-10L30-7Q24-1 16-4Z", colour)
    return Wear(behind=group(wing, scale=(-1, 1), at=(3, -2)), top=wing)


def horns(colour=BONE, size=1):
    horn = group(solid("M10-17Q22-19 20-34Q35-20 19-7Q12-9 10-17Z", colour), scale=size, about=(14, -12))
    return Wear(top=mirrored(horn))


def animal_ears(colour, inner=PINK):
    return Wear(top=mirrored(path("M6-20L19-34Q24-24 20-12Z", colour), path("M12-20L18-27L18-17Z", inner, line=0)))


def pointed_ear(skin=SKIN):
    return Wear(front=path("M12 1L27-4Q23 8 12 9Z", skin, line=1.6))


def wizard_hat(colour, band=GOLD, badge=None):
    return Wear(
        top=[
            ball(0, -11, 29, 7, colour),
            solid("M-16-14Q-9-38 6-43Q20-46 27-32Q18-37 13-33Q13-24 17-14Q0-8-16-14Z", colour),
            path("M-16-14L-14-20Q0-15 15-20L17-14Q0-8-16-14Z", band, line=1.5),
            badge,
        ]
    )


def feather_cap(colour, feather=RED):
    return Wear(
        top=[
            path("M8-18Q13-38 30-38Q29-22 12-15Z", feather),
            solid("M-28-7Q-12-16-4-29Q16-27 23-7Q0-12-28-7Z", colour),
            path("M-28-7Q0-12 20-17L24-4Q0-9-28-7Z", light(colour, 0.25), line=1.6),
        ]
    )


def beret(colour):
    return Wear(
        top=[
            circle(5, -30, 3.5, GOLD),
            solid("M-20-10Q-32-20-12-27Q12-34 27-20Q33-10 20-8Q0-14-20-10Z", colour),
            _gloss(colour),
            circle(-11, -17, 4, GOLD, line=1.5),
        ]
    )


def brimmed_hat(colour, band=BROWN):
    return Wear(
        top=[
            solid("M-15-13L-13-29Q-6-33 0-29Q8-33 15-29L17-13Z", colour),
            rect(-15, -20, 32, 7, band, line=1.5),
            solid("M-31-16Q0-9 32-16Q28-4 0-5Q-26-4-31-16Z", colour),
        ]
    )


def top_hat(colour, band):
    return Wear(
        top=[
            ball(1, -13, 25, 5.5, colour),
            solid("M-13-14L-17-39Q1-44 19-39L15-14Q1-10-13-14Z", colour),
            path("M-13-14L-14-21Q1-17 16-21L15-14Q1-10-13-14Z", band, line=1.5),
        ]
    )


def bicorne(colour):
    return Wear(
        top=[
            puffs([(0, -33, 4), (6, -35, 4.5), (12, -32, 4)], WHITE),
            solid("M-31-7Q-20-14-15-25Q1-37 16-25Q21-14 32-7Q0-14-31-7Z", colour),
            stroke("M-23-12Q-16-17-13-23Q1-33 14-23Q17-17 24-12", GOLD, 2),
            circle(-3, -19, 4, RED, line=1.6, ink=GOLD),
        ]
    )


def straw_hat():
    return Wear(top=[solid("M-32-6L0-31L33-6Q0-12-32-6Z", SAND), stroke("M0-28L-13-11M0-28L12-11", TAN, 1.4)])


def kabuto(colour):
    return Wear(
        top=[
            solid("M-21-7L-28 5H-19L-16-6H13L16 10H30L22-7Q21-23 0-23Q-20-23-21-7Z", colour),
            stroke("M17 3H25", GOLD, 2),
            path("M-5-11Q-23-17-20-37Q-15-22-5-20Q6-22 11-37Q14-17-5-11Z", GOLD),
            circle(-5, -14, 3.4, RED, line=1.5),
        ]
    )


def dragon_helm(colour):
    return Wear(
        top=[
            path("M6-20L18-39L17-23L33-29L23-14L35-10L21-3Z", GOLD),
            solid("M-31-8Q-33-17-20-18Q-12-26 2-25Q22-22 22-2L12-4L-8-8Z", colour),
            path("M-27-8l3 6l3-6M-16-8l3 5l3-5", WHITE, line=1.3),
            path("M-9-16L1-19Q0-11-9-16Z", YELLOW, line=1.3),
        ]
    )


def goggles(glass=SKY):
    return Wear(
        top=[
            tube("M-19-13Q0-17 21-10", BROWN, 3, line=1.4),
            [[circle(x, -16, 7.5, GOLD), circle(x, -16, 4.4, glass, line=1.2)] for x in (-12, 3)],
        ]
    )


def beak_mask():
    return Wear(
        front=[
            ball(-3, 2, 16, 14, BONE),
            solid("M-9 3Q-27 2-34 17Q-20 12-6 14Z", BONE),
            circle(-13, -1, 3.6, LIME),
            circle(2, 1, 4.8, LIME),
        ]
    )


def tiara(gem=RED):
    return Wear(top=[path("M-13-17L-16-30L-7-25L-1-35L5-25L14-30L12-17Q0-21-13-17Z", GOLD), dot(-1, -24, 2.6, gem)])


def halo():
    return Wear(top=[ellipse(1, -31, 14, 4, None, line=6), ellipse(1, -31, 14, 4, None, line=3, ink=YELLOW)])


def flame_hair():
    return Wear(
        behind=[
            path("M-19-6Q-30-20-20-32L-14-25Q-14-38 2-45Q0-34 9-30L17-39Q20-28 28-26Q32-12 20-2Z", RED),
            path("M-14-14Q-10-28-2-34Q0-24 8-22L15-28Q22-18 16-10Z", YELLOW, line=0),
        ]
    )


def beard(colour=WHITE):
    return Wear(front=solid("M-18 8Q-11 6-5 9Q3 6 13 7Q10 22-7 29Q-18 20-18 8Z", colour))


def moustache(colour=WHITE):
    return Wear(front=path("M-5 8Q-12 6-20 10Q-13 17-5 11Q3 17 10 10Q2 6-5 8Z", colour, line=1.4))


def eye_patch():
    return Wear(front=[stroke("M-14-6L13 6", INK, 1.6), ellipse(2, 3, 4, 4.4, INK)])


def flower_cap(colour):
    return Wear(
        top=[
            tube("M2-26Q2-34 9-34", GREEN, 2),
            solid("M2-28Q-18-27-25-8Q-15-8-11-14Q-6-7 1-8Q8-8 12-14Q17-7 27-8Q21-27 2-28Z", colour),
        ]
    )
