"""The monster families: three ordinary variants and five bosses each, and the chest monster."""

import math

from draw import *
from figures import brutes, creatures
from figures.monster_kit import Look, crown, horned_helm, mantle, pirate_hat, war_feathers, warlock_hat
from palette import *

# name: (drawing, width of an ordinary one, four (colour, accent) pairs: the three variants and a rare one)
FAMILIES = {
    "slime": (creatures.slime, 50, [(TEAL, None), (SKY, None), (PINK, None), (PURPLE, None)]),
    "mushroom": (creatures.mushroom, 50, [(RED, CREAM), (PURPLE, YELLOW), (ORANGE, CREAM), (BLUE, ICE)]),
    "bat": (creatures.bat, 62, [(PURPLE, PLUM), (WOOD, ORANGE), (BLUE, SKY), (COAL, RED)]),
    "goblin": (brutes.goblin, 54, [(LIME, WOOD), (GREEN, CRIMSON), (TEAL, PLUM), (ORANGE, NAVY)]),
    "bee": (creatures.bee, 54, [(GOLD, COAL), (ORANGE, BROWN), (LIME, FOREST), (PINK, PLUM)]),
    "wolf": (creatures.wolf, 60, [(STEEL, WHITE), (WOOD, CREAM), (BLUE, ICE), (COAL, STEEL)]),
    "plant": (creatures.plant, 50, [(RED, YELLOW), (PURPLE, PINK), (LIME, WHITE), (BLUE, ORANGE)]),
    "crab": (creatures.crab, 60, [(RED, CREAM), (BLUE, ICE), (ORANGE, YELLOW), (PURPLE, PINK)]),
    "skeleton": (brutes.skeleton, 50, [(BONE, WOOD), (WHITE, BLUE), (ICE, PURPLE), (YELLOW, CRIMSON)]),
    "ghost": (creatures.ghost, 50, [(WHITE, SKY), (MINT, YELLOW), (LILAC, PINK), (SKY, ORANGE)]),
    "lizard": (brutes.lizard, 58, [(GREEN, ORANGE), (BLUE, YELLOW), (ORANGE, CRIMSON), (PURPLE, LIME)]),
    "golem": (brutes.golem, 64, [(STEEL, SKY), (TAN, LIME), (IRON, ORANGE), (SKY, MAGENTA)]),
    "harpy": (creatures.harpy, 60, [(SKY, BLUE), (PINK, CRIMSON), (LIME, ORANGE), (PURPLE, WHITE)]),
    "orc": (brutes.orc, 62, [(GREEN, BROWN), (PINK, NAVY), (STEEL, CRIMSON), (RED, COAL)]),
    "mummy": (brutes.mummy, 52, [(CREAM, YELLOW), (MINT, RED), (LILAC, LIME), (GOLD, SKY)]),
    "imp": (brutes.imp, 56, [(RED, PLUM), (PURPLE, MAGENTA), (BLUE, NAVY), (ORANGE, CRIMSON)]),
    "knight": (brutes.knight, 54, [(IRON, RED), (STEEL, PURPLE), (TAN, TEAL), (COAL, MAGENTA)]),
    "eye": (creatures.eye_beast, 52, [(PURPLE, LIME), (RED, GOLD), (TEAL, ORANGE), (NAVY, RED)]),
    "yeti": (brutes.yeti, 62, [(WHITE, SKY), (TAN, SKIN), (ICE, LILAC), (IRON, PINK)]),
    "dragon": (creatures.dragon, 66, [(RED, YELLOW), (GREEN, CREAM), (BLUE, ICE), (PLUM, ORANGE)]),
}

# (headgear, which colour pair, size next to an ordinary one); the king comes first.
BOSSES = [
    (crown, 0, 1.7),
    (horned_helm, 3, 1.32),
    (warlock_hat, 2, 1.24),
    (pirate_hat, 1, 1.2),
    (war_feathers, 0, 1.15),
]
MAX_ORDINARY_WIDTH, MAX_CHAMPION_WIDTH, MAX_KING_WIDTH = 66, 80, 100
MAX_HEIGHT = 104


def _width(art):
    left, _, right, _ = art.bounds()
    return right - left


def _standing(art, width):
    """A sprite of this width cut to the figure, or narrower if the figure would not fit under the ceiling."""
    left, top, right, _ = art.bounds()
    left, top, right, bottom = left - 1, top - 1, right + 1, 1
    width = math.floor(min(width, MAX_HEIGHT * (right - left) / (bottom - top)))
    scale = width / (right - left)
    height = min(MAX_HEIGHT, math.ceil((bottom - top) * scale))
    return sprite(
        width, height, art, view=(left, bottom - height / scale, right - left, height / scale), pivot=(0.5, 0)
    )


def _boss(monster, headgear, is_king):
    x, y, scale = monster.crown
    return group(
        is_king and monster.shoulders and mantle(*monster.shoulders),
        monster.art,
        group(headgear(), at=(x, y), scale=scale, rotate=-7),
    )


def sprites():
    for name, (drawing, width, colours) in FAMILIES.items():
        variants = [group(drawing(Look(*colours[rank], rank, fierce=rank == 2)).art) for rank in range(3)]
        # One scale for the family, so that a wide weapon does not shrink its bearer.
        scale = (width + 0.5) / min(map(_width, variants))
        for rank, art in enumerate(variants):
            yield f"monsters/{name}/{rank}", _standing(art, min(MAX_ORDINARY_WIDTH, _width(art) * scale))
        for number, (headgear, pair, size) in enumerate(BOSSES):
            is_king = number == 0
            art = _boss(drawing(Look(*colours[pair], 4 if is_king else 3, fierce=True)), headgear, is_king)
            widest = MAX_KING_WIDTH if is_king else MAX_CHAMPION_WIDTH
            yield f"monsters/{name}/boss_{number}", _standing(art, min(widest, max(60, _width(art) * scale * size)))
    yield "monsters/mimic", _standing(creatures.mimic(), 60)
