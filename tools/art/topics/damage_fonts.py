"""The two sprite fonts of the battle: white for damage, gold for coins."""

import string

from draw import *
from lettering import GLYPHS
from palette import *

NAMES = (
    {glyph: glyph for glyph in string.digits + string.ascii_lowercase}
    | {f"unit_en_{i}": glyph for i, glyph in enumerate("KMBT")}
    | {f"unit_ja_{i}": glyph for i, glyph in enumerate("万億兆京")}
)
THIN = {"万": 1.8, "億": 1.05, "兆": 1.5, "京": 1.4, "m": 1.9, "w": 1.9, "e": 1.9, "s": 2}


def sprites():
    gold = linear(0, 0, 0, 10, (0, light(YELLOW, 0.6)), (0.5, YELLOW), (1, mix(GOLD, ORANGE, 0.5)))
    for name, glyph in NAMES.items():
        for font, size, colour in (("damage", (16, 18), WHITE), ("coin", (18, 20), gold)):
            # A wide outline and a drop shadow keep a number apart from the bricks and from the numbers under it.
            line = GLYPHS[glyph]
            shadow = group(stroke(line, INK, 5.6, opacity=0.5), at=(0.5, 1.1))
            art = group(shadow, stroke(line, INK, 5.2), stroke(line, colour, THIN.get(glyph, 2.3) + 0.3))
            yield f"fonts/{font}/{name}", sprite(*size, art, view=(-5, -4, 16, 18), density=3)
