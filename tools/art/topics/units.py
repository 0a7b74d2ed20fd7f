"""The 32 soldiers, the hero, the fairies and the demon: what each wears and holds."""

from draw import *
from figures.headwear import *
from figures.rig import POSES, STANDING, Figure, posed
from figures.weapons import *
from palette import *


def _bat_wings(colour):
    return mirrored(solid("M6-24Q18-46 40-44Q36-36 40-27Q32-30 29-20Q23-25 18-16Z", colour))


def _feather_wings():
    return mirrored(solid("M6-24Q18-42 38-42Q39-34 33-31L36-28Q33-22 27-22L28-18Q16-12 6-24Z", WHITE))


def _fairy_wings(colour):
    return mirrored(
        path("M5-22Q22-20 29-6Q12-2 5-22Z", light(colour)),
        path("M5-24Q20-58 41-50Q44-24 5-24Z", colour),
        shine(32, -43, 5, 2.4, -40, 0.9),
    )


def _pet(colour, ears, muzzle=None):
    """A small round creature at the tamer's shoulder."""
    return group(
        ears, ball(0, 0, 10, 9, colour), muzzle, dot(-4.5, -1.5, 1.7, INK), dot(2.5, -1.5, 1.7, INK), at=(31, -27)
    )


CUB = _pet(
    ORANGE, mirrored(path("M2-7L9-15L10-3Z", ORANGE)), [ellipse(-1, 4, 4.5, 3, CREAM, line=0), dot(-1, 2.6, 1.3, INK)]
)
FAMILIAR = _pet(
    MAGENTA,
    mirrored(path("M6-3L17-12L16 2Z", PLUM), path("M2-7L6-15L8-5Z", CREAM)),
    stroke("M-4 3.500Q-1 6 2 3.500", INK, 1.3),
)
HATCHLING = _pet(
    GREEN,
    [path("M5 0Q10-18 18-14L17 3Z", ORANGE), mirrored(path("M1-7L5-16L7-5Z", CREAM))],
    ellipse(-3, 4.5, 7, 3.6, LIME, line=1.3),
)
QUIVER = group(path("M-4-14L-5-24L0-20L5-24L4-14Z", WHITE), rect(-4.5, -14, 9, 22, WOOD, 2), at=(20, -20), rotate=35)
PACK = group(circle(24, -31, 4.5, GOLD), block(9, -30, 20, 21, WOOD, 6))
SCARF = path("M6-29Q22-36 38-28L31-24L37-17Q20-24 6-23Z", RED)
STOLE = tube("M-24-8Q-38-20-29-42Q-22-74 4-72Q32-70 31-42Q40-20 25-8", PINK, 3, line=1.5)
BEADS = Wear(front=[circle(x, y, 3, WOOD, line=1.4) for x, y in ((-11, 18), (9, 18), (-6, 21), (4, 21), (-1, 23))])
TAIL = group(tube("M8-11Q26-6 29-16", CRIMSON, 2.6), path("M24-16L32-25L35-13Z", CRIMSON))

SOLDIERS = {
    "swordsman": Figure([short_hair(WOOD), headband(WHITE)], "tunic", TEAL, BROWN, sword(guard=IRON)),
    "archer": Figure([bob(YELLOW), pointed_ear(), feather_cap(GREEN)], "tunic", GREEN, BROWN, bow(), back=QUIVER),
    "ninja": Figure(
        [
            Wear(shell=ball(1, -2, 20.5, 18.5, NAVY), front=solid("M-20-3Q-20-21 1-21Q21-20 21-2L14 8V-3Z", NAVY)),
            mask(NAVY),
            headband(STEEL),
        ],
        "tunic",
        NAVY,
        RED,
        group(star(0, -9, 13, 4.5, 4, SILVER), dot(0, -9, 2, INK)),
        back=SCARF,
        boots=COAL,
    ),
    "knight": Figure(
        [open_helm(STEEL, SILVER), plume(RED)],
        "armour",
        STEEL,
        RED,
        spear(flag=RED),
        round_shield(RED, SILVER),
        boots=IRON,
    ),
    "monk": Figure([bald(SKIN), BEADS], "robe", ORANGE, CRIMSON, staff(tube("M0 6Q-12-2 0-11Q12-2 0 6", GOLD, 2))),
    "mage": Figure(
        [bob(ORANGE), wizard_hat(BLUE, badge=star(0, -28, 5, 2.3, 5, YELLOW, line=0))],
        "robe",
        BLUE,
        GOLD,
        staff(orb(SKY)),
    ),
    "beast tamer": Figure(
        [short_hair(TAN), animal_ears(TAN)], "tunic", SAND, BROWN, whip(), companion=CUB, skin=SKIN_TAN
    ),
    "senior knight": Figure(
        [closed_helm(STEEL, trim=GOLD), plume(BLUE)],
        "armour",
        STEEL,
        BLUE,
        lance(band=BLUE),
        kite_shield(BLUE),
        cape=NAVY,
        boots=IRON,
    ),
    "sister": Figure(
        [veil(NAVY)],
        "robe",
        NAVY,
        WHITE,
        group(solid("M-10-6Q-6-10-6-17Q0-26 6-17Q6-10 10-6Z", GOLD), circle(0, -4, 2.5, TAN)),
    ),
    "treasure hunter": Figure(
        [short_hair(RED), brimmed_hat(TAN)],
        "tunic",
        CREAM,
        BROWN,
        group(tube("M0 8V-28", WOOD, 2.6), path("M-17-22Q0-42 17-22Q0-30-17-22Z", STEEL)),
        back=PACK,
    ),
    "alchemist": Figure([spiky_hair(MINT), goggles()], "robe", WHITE, TEAL, flask(MAGENTA)),
    "grappler": Figure(
        [bald(SKIN_DARK), mohawk(TEAL)],
        "bare",
        SKIN_DARK,
        BLUE,
        fist(RED, 9),
        fist(RED),
        skin=SKIN_DARK,
        boots=RED,
        stern=True,
    ),
    "paladin": Figure(
        [open_helm(GOLD, WHITE), crest(WHITE)],
        "armour",
        GOLD,
        WHITE,
        hammer(),
        kite_shield(WHITE),
        cape=BLUE,
        boots=TAN,
    ),
    "samurai": Figure([short_hair(COAL), kabuto(CRIMSON)], "armour", CRIMSON, COAL, katana(), boots=COAL, stern=True),
    "crusader": Figure(
        [bucket_helm(SILVER)],
        "tunic",
        WHITE,
        RED,
        sword(length=42, width=5.5),
        kite_shield(WHITE, RED),
        cape=RED,
        boots=IRON,
    ),
    "rogue": Figure(
        [hood(FOREST), eye_patch()],
        "tunic",
        BROWN,
        COAL,
        dagger(),
        group(dagger(), rotate=115),
        cape=FOREST,
        boots=COAL,
    ),
    "magic swordsman": Figure(
        [spiky_hair(LILAC)],
        "armour",
        PLUM,
        SKY,
        [glow(0, -24, 15, SKY, radius_y=26), sword(SKY, PURPLE, 44, 5)],
        cape=PURPLE,
        boots=COAL,
        stern=True,
    ),
    "red mage": Figure(
        [long_hair(BROWN), beret(RED)],
        "robe",
        RED,
        CREAM,
        staff(star(0, 0, 11, 5.5, 5, PINK), GOLD),
        group(book(CRIMSON), at=(5, 6), scale=0.8),
    ),
    "devil tamer": Figure(
        [bob(PURPLE), horns(COAL, 0.8)],
        "tunic",
        COAL,
        MAGENTA,
        trident(MAGENTA),
        companion=FAMILIAR,
        boots=PLUM,
        eyes=CRIMSON,
    ),
    "celestial maiden": Figure(
        [long_hair(COAL), hair_loops(COAL)], "robe", CREAM, PINK, fan(PINK, WHITE), back=STOLE, boots=RED
    ),
    "dragon knight": Figure(
        [open_helm(TEAL), dragon_helm(TEAL)],
        "armour",
        TEAL,
        GOLD,
        spear(GOLD),
        back=group(_bat_wings(FOREST), scale=0.85),
        boots=FOREST,
    ),
    "black knight": Figure(
        [closed_helm(COAL, RED), horns(IRON)],
        "armour",
        COAL,
        CRIMSON,
        sword(IRON, CRIMSON, 46, 6.5),
        cape=CRIMSON,
        boots=COAL,
        skin=IRON,
    ),
    "flame sorcerer": Figure(
        [short_hair(ORANGE), flame_hair()], "robe", CRIMSON, GOLD, staff(flame(), COAL), cape=ORANGE, stern=True
    ),
    "general": Figure(
        [short_hair(SILVER), moustache(), bicorne(NAVY)],
        "armour",
        NAVY,
        GOLD,
        group(
            tube("M0 14V-54", GOLD, 2),
            path("M-1-54Q-8-58-17-52V-32Q-8-38-1-34Z", RED),
            star(-9, -45, 5, 2.4, 5, GOLD, line=0),
            rotate=10,
        ),
        cape=RED,
        boots=COAL,
    ),
    "black mage": Figure(
        [long_hair(SILVER), wizard_hat(COAL, PURPLE)],
        "robe",
        COAL,
        PURPLE,
        staff(crescent(), PLUM),
        eyes=PLUM,
        boots=PLUM,
    ),
    "sword saint": Figure([ponytail(WHITE), beard(), straw_hat()], "robe", SKY, NAVY, katana(NAVY, 52), stern=True),
    "princess knight": Figure(
        [ponytail(YELLOW, PINK), tiara()],
        "armour",
        WHITE,
        PINK,
        rapier(),
        round_shield(PINK),
        cape=PINK,
        boots=WHITE,
        eyes=NAVY,
    ),
    "silver knight": Figure(
        [open_helm(SILVER, SKY), wings()],
        "armour",
        SILVER,
        SKY,
        lance(WHITE, SKY),
        cape=WHITE,
        boots=STEEL,
        eyes=NAVY,
        stern=True,
    ),
    "dragon tamer": Figure(
        [ponytail(RED, GOLD), headband(FOREST, GOLD)],
        "tunic",
        FOREST,
        GOLD,
        group(solid("M2 4Q-8-6-10-24L6-27Q2-10 5 2Z", BONE), ellipse(-2, -26, 9, 3, GOLD)),
        companion=HATCHLING,
        skin=SKIN_TAN,
    ),
    "saint": Figure(
        [long_hair(ICE), halo()],
        "robe",
        WHITE,
        GOLD,
        staff(sunburst(), WHITE),
        back=_feather_wings(),
        boots=GOLD,
        eyes=NAVY,
    ),
    "demon fighter": Figure(
        [spiky_hair(WHITE), Wear(top=path("M-11-13L-9-36L0-14Z", RED))],
        "bare",
        SKIN_TAN,
        PLUM,
        group(flame(PURPLE, PINK), scale=1.35, at=(-2, -3)),
        fist(PURPLE),
        skin=SKIN_TAN,
        boots=PLUM,
        eyes=CRIMSON,
        stern=True,
    ),
    "black alchemist": Figure(
        [Wear(shell=ball(1, -2, 20.5, 18.5, PLUM)), beak_mask(), top_hat(COAL, LIME)],
        "robe",
        PLUM,
        LIME,
        None,
        group(flask(LIME), at=(12, 2), rotate=12),
        cape=COAL,
        boots=COAL,
    ),
}

HEROES = {
    "hero": Figure(
        [spiky_hair(GOLD), headband(RED)],
        "tunic",
        BLUE,
        WHITE,
        sword(WHITE, length=42, width=5.5),
        round_shield(BLUE),
        cape=RED,
        eyes=NAVY,
    ),
    "fairy1": Figure(
        [bob(LIME), pointed_ear(), flower_cap(PINK)],
        "tunic",
        MINT,
        GREEN,
        group(staff(sparkle(0, 0, 11, YELLOW, 2)), scale=0.7),
        back=_fairy_wings(ICE),
        boots=GREEN,
    ),
    "fairy2": Figure(
        [long_hair(PINK), pointed_ear(), tiara(SKY)],
        "robe",
        LILAC,
        WHITE,
        group(staff(star(0, 0, 12, 6, 5, YELLOW), WHITE), scale=0.8),
        back=_fairy_wings(YELLOW),
        boots=PURPLE,
    ),
    "demon": Figure(
        [spiky_hair(COAL), pointed_ear(LILAC), horns(GOLD, 1.25)],
        "armour",
        PLUM,
        CRIMSON,
        axe(CRIMSON),
        back=[_bat_wings(CRIMSON), TAIL],
        skin=LILAC,
        boots=COAL,
        eyes=CRIMSON,
        stern=True,
    ),
}

# The hero is also shown 1.45 times as big, as the berserker, and the demon 2.1 times.
DENSITY = {"hero": 3, "demon": 4}
# The demon is drawn smaller in its frame, so that at 2.1 times it stands about 1.25 heroes high and stays between the
# walls and under the ceiling.
ROOM = {"demon": 1.7}
DEAD = 9


def sprites():
    kinds = {f"{number:02}": figure for number, figure in enumerate(SOLDIERS.values())} | HEROES
    for kind, figure in kinds.items():
        room = ROOM.get(kind, 1)
        for frame, pose in enumerate(POSES):
            view = (-60 * room, -92 * room, 120 * room, 92 * room)
            density = DENSITY.get(kind)
            if frame == DEAD:
                # The fallen figure is squashed as it fades: half the pixels keep its edges from breaking up.
                density = (density or 2) / 2
            yield f"units/{kind}/{frame}", sprite(60, 46, posed(figure, pose), view=view, pivot=(0.5, 0), density=density)
        yield f"units/{kind}/10", sprite(48, 48, fitted(posed(figure, STANDING), 0.5, 0.5, 47, 47), density=4)
