#!/usr/bin/env python3
"""Writes assets/tables/floors.tsv, the first 1,300 floors.

The game extrapolates the floors above by a fixed rule. The curves here start gently and end on that rule's own
slopes, so that the player cannot feel where the table ends. See docs/content.md and docs/balance.md.
"""

from pathlib import Path

FLOORS = 1300
FIRST_HP = 2.0
FIRST_COIN = 1.0

# The curves are (floor, value) points joined by straight lines. Their last points are the rule's own values.

# The power to which the rule's hit-point factor is raised. The rule adds some 200 decades above the table, and the
# soldier table's doubles end at 308, so the middle of the tower is gentle.
STEEPNESS = [(1, 0.72), (100, 0.78), (200, 0.56), (1000, 0.56), (1300, 1)]
# How much of the rule's jump the fiftieth and hundredth floors get. A full jump takes many runs to get past.
WALLS = [(1, 0.5), (200, 0.3), (1000, 0.3), (1300, 1)]
# Hit points to a coin on the fifth floors, in decades. This sets the pace of the first runs.
STINGINESS = [
    (1, 0.3), (10, 0.5), (25, 0.55), (40, 0.5), (50, 0.75), (100, 1.0), (125, 1.22), (150, 1.7), (165, 2.23),
    (180, 2.42), (200, 2.9), (230, 3.85), (260, 4.2), (300, 4.55), (500, 6.3), (1000, 13), (1300, 18.194),
]

# Attack per hit point.
FIRST_ATTACK_SHARE = 0.5
LAST_ATTACK_SHARE = 0.005025
# Coins grow by this from floor to floor between two fifth floors, before the steepness.
COIN_STEP = 1.11

OPENING_ENEMIES = [1, 1, 2, 2, 2, 2, 2, 3, 3, 3]
# Every fifth floor is held by a few bosses. The game repeats the last fifty floors to the top.
ENEMY_PATTERN = [
    3, 3, 4, 4, 2, 3, 4, 4, 5, 3,
    3, 4, 3, 4, 2, 4, 3, 4, 5, 3,
    3, 3, 4, 5, 2, 3, 4, 5, 4, 3,
    4, 3, 4, 4, 3, 3, 4, 4, 5, 4,
    3, 4, 4, 5, 3, 4, 4, 5, 5, 5,
]


def along(curve, number):
    (low, start), (high, end) = next(pair for pair in zip(curve, curve[1:]) if number <= pair[1][0])
    return start + (end - start) * (number - low) / (high - low)


def growth(index):
    """The game's growth factor of a floor, without the terms that rise with height."""
    number = index + 1
    steps = [
        (True, 0.05825),
        (number % 2 == 1, 0.01),
        (number % 5 == 4, 0.01),
        (number % 10 == 9, 0.015),
        (number % 5 == 0, 0.99),
        (number % 10 == 0, 1.08),
        (number % 50 == 0, 3.45 * along(WALLS, number)),
        (number % 100 == 0, 5.75 * along(WALLS, number)),
        (number % 500 == 0, 0.1),
        (number % 95 == 0, 0.5),
        (number % 1000 in (940, 990), 0.8),
        (number % 1000 in (960, 980, 995), 0.6),
    ]
    return sum(step for applies, step in steps if applies)


def enemies(index):
    return OPENING_ENEMIES[index] if index < len(OPENING_ENEMIES) else ENEMY_PATTERN[index % len(ENEMY_PATTERN)]


def rows():
    hp, coin = FIRST_HP, FIRST_COIN
    for index in range(FLOORS):
        number, height = index + 1, index / (FLOORS - 1)
        factor, steepness = growth(index), along(STEEPNESS, number)
        if index > 0:
            hp *= (0.71 * factor + 1.152) ** steepness
            coin = hp / 10 ** along(STINGINESS, number) if number % 5 == 0 else coin * COIN_STEP**steepness
        attack = max(1.0, hp * FIRST_ATTACK_SHARE * (LAST_ATTACK_SHARE / FIRST_ATTACK_SHARE) ** height)
        yield index, hp, attack, coin, enemies(index), 0.3 * factor + 2, 0.13 * factor + 1


def main():
    lines = ["ID\tBaseHP\tBaseATK\tBaseCoin\tEnemyTimes\tBaseHpSc\tBaseAtkSc"]
    lines += ["\t".join(f"{cell:.6g}" for cell in row) for row in rows()]
    table = Path(__file__).resolve().parent.parent / "assets" / "tables" / "floors.tsv"
    table.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
