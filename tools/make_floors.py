#!/usr/bin/env python3
"""Writes assets/tables/floors.tsv, the first 1,300 floors.

The game extrapolates the floors above by a fixed rule. The curves here start gently and end on that rule's own
slopes, so that the player cannot feel where the table ends. See docs/content.md.
"""

from pathlib import Path

FLOORS = 1300
FIRST_HP = 2.0
FIRST_COIN = 1.0

# The power to which the rule's hit-point factor is raised on the first floor; it reaches 1 on the last.
FIRST_STEEPNESS = 0.72
# Attack per hit point.
FIRST_ATTACK_SHARE = 0.5
LAST_ATTACK_SHARE = 0.005025
# Coins per hit point, and the power to which the rule's decay of that share is raised.
FIRST_COIN_SHARE = 0.5
COIN_DECAY = 0.777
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
        (number % 50 == 0, 3.45),
        (number % 100 == 0, 5.75),
        (number % 500 == 0, 0.1),
        (number % 95 == 0, 0.5),
        (number % 1000 in (940, 990), 0.8),
        (number % 1000 in (960, 980, 995), 0.6),
    ]
    return sum(step for applies, step in steps if applies)


def enemies(index):
    return OPENING_ENEMIES[index] if index < len(OPENING_ENEMIES) else ENEMY_PATTERN[index % len(ENEMY_PATTERN)]


def rows():
    hp, coin, coin_share = FIRST_HP, FIRST_COIN, FIRST_COIN_SHARE
    for index in range(FLOORS):
        height = index / (FLOORS - 1)
        factor = growth(index)
        if index > 0:
            hp *= (0.71 * factor + 1.152) ** (FIRST_STEEPNESS + (1 - FIRST_STEEPNESS) * height)
            coin_share *= (0.985 - 0.045 * growth(index - 1)) ** COIN_DECAY
            coin = hp * coin_share if (index + 1) % 5 == 0 else coin * COIN_STEP
        attack = max(1.0, hp * FIRST_ATTACK_SHARE * (LAST_ATTACK_SHARE / FIRST_ATTACK_SHARE) ** height)
        yield index, hp, attack, coin, enemies(index), 0.3 * factor + 2, 0.13 * factor + 1


def main():
    lines = ["ID\tBaseHP\tBaseATK\tBaseCoin\tEnemyTimes\tBaseHpSc\tBaseAtkSc"]
    lines += ["\t".join(f"{cell:.6g}" for cell in row) for row in rows()]
    table = Path(__file__).resolve().parent.parent / "assets" / "tables" / "floors.tsv"
    table.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
