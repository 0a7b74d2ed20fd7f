"""The two sprite fonts of the battle: white for damage, gold for coins."""

import re
import string
from dataclasses import dataclass

from draw import *
from lettering import GLYPHS, stretched
from palette import *

NAMES = (
    {glyph: glyph for glyph in string.digits + string.ascii_lowercase}
    | {f"unit_en_{i}": glyph for i, glyph in enumerate("KMBT")}
    | {f"unit_ja_{i}": glyph for i, glyph in enumerate("万億兆京")}
)
THIN = {"万": 1.8, "億": 1.05, "兆": 1.5, "京": 1.4, "m": 1.9, "w": 1.9, "e": 1.9, "s": 2}
FILL = 2.3
# The least room left between the outlines of two neighbours, in the glyph's units.
GAP = 0.6
NARROWEST = 0.62
NARROWEST_KANJI = 0.75  # they have many strokes


def _is_kanji(glyph):
    return ord(glyph) > 0x2E80


def _narrowest(glyph):
    return NARROWEST_KANJI if _is_kanji(glyph) else NARROWEST


# The game steps from one glyph to the next by the right-hand one's advance (in the number's units). The fonts' glyphs
# are drawn to fit those steps, so that the outlines of neighbours stay apart.
DAMAGE_STEP = {glyph: 9.25 for glyph in string.ascii_lowercase} | {g: 9.7 for g in string.digits}
DAMAGE_STEP |= {"1": 7.5, "c": 8.75, "e": 9, "i": 8, "j": 8.25, "l": 8, "t": 9}
DAMAGE_STEP |= {g: 11 for g in "KMBT"} | {g: 11.25 for g in "万億兆京"}
COIN_STEP = {glyph: 11.25 for glyph in string.ascii_lowercase + string.digits}
COIN_STEP |= {"1": 8.25, "6": 11.75, "8": 11.75, "9": 11.75, "c": 11, "f": 10.75, "i": 7.85, "j": 8, "l": 7.85}
COIN_STEP |= {g: 12.5 for g in "KMBT万億兆京"}


@dataclass
class Font:
    name: str
    size: tuple
    colour: object
    steps: dict
    scale: float  # of the glyph's units in the number's
    weight: float  # of the strokes, 1 for FILL
    ring: float  # of outline on each side of a stroke

    def fill(self, glyph):
        return THIN.get(glyph, FILL) * self.weight

    def outline(self, glyph):
        return self.fill(glyph) + 2 * self.ring

    def span(self, glyph, squeeze):
        """The left and right ends of the glyph's ink, outline included, before it is centred."""
        xs = _xs(stretched(GLYPHS[glyph], squeeze, 1, (3, 5)))
        return min(xs) - self.outline(glyph) / 2, max(xs) + self.outline(glyph) / 2


def _xs(line):
    """The x of every point of a centre line (control points included, so a little more than the curve reaches)."""
    xs, command, axis = [], None, 0
    for token in re.findall(r"[MLHVQCZ]|-?\d*\.?\d+", line):
        if token.isalpha():
            command, axis = token, 1 if token == "V" else 0
            continue
        if axis == 0:
            xs.append(float(token))
        if command not in "HV":
            axis = 1 - axis
    return xs


def _meet(left, right):
    """Whether two glyphs can stand side by side: units stand between digits, and letters make units of two."""
    return left.isdigit() or right.isdigit() or (left.islower() and right.islower())


def _squeezes(font):
    """How much narrower each glyph is drawn, so that any two of them side by side keep GAP between their outlines:
    the less narrowed of a pair that touch is narrowed, a little at a time. The digits and Latin letters are fitted
    first, among themselves; the kanji, which are wide and serve Japanese alone, then fit themselves to the digits as
    far as NARROWEST_KANJI lets them."""
    steps, scale = font.steps, font.scale
    squeeze = {glyph: 1.0 for glyph in steps}

    def width(glyph):
        left, right = font.span(glyph, squeeze[glyph])
        return (right - left) * scale

    def fit(glyphs, movable):
        for _ in range(200):
            crowded = False
            for right in glyphs:
                for left in glyphs:
                    if not _meet(left, right) or width(left) / 2 + width(right) / 2 + GAP * scale <= steps[right]:
                        continue
                    pair = [glyph for glyph in (left, right) if movable(glyph) and squeeze[glyph] > _narrowest(glyph)]
                    if pair:
                        wider = max(pair, key=lambda glyph: (squeeze[glyph], width(glyph)))
                        squeeze[wider] = max(_narrowest(wider), squeeze[wider] - 0.02)
                        crowded = True
            if not crowded:
                return

    fit([glyph for glyph in steps if not _is_kanji(glyph)], lambda glyph: True)
    fit(list(steps), _is_kanji)
    return squeeze


def _glyph(font, glyph, squeeze):
    line = stretched(GLYPHS[glyph], squeeze, 1, (3, 5))
    left, right = font.span(glyph, squeeze)
    # Centred on its slot, whatever the letter's own balance.
    shift = 3 - (left + right) / 2
    outline = font.outline(glyph)
    shadow = group(stroke(line, INK, outline, opacity=0.5), at=(0, 1.1))
    return group(shadow, stroke(line, INK, outline), stroke(line, font.colour, font.fill(glyph)), at=(shift, 0))


def sprites():
    gold = linear(0, 0, 0, 10, (0, light(YELLOW, 0.6)), (0.5, YELLOW), (1, mix(GOLD, ORANGE, 0.5)))
    # The damage font is drawn at its own size and the coin font a little larger (18 for 16), at 0.9.
    for font in (
        Font("damage", (16, 18), WHITE, DAMAGE_STEP, 1, 1.1, 0.7),
        Font("coin", (18, 20), gold, COIN_STEP, 18 / 16 * 0.9, 1.25, 0.75),
    ):
        squeeze = _squeezes(font)
        for name, glyph in NAMES.items():
            # A dark outline and a drop shadow straight below keep a number apart from the bricks and from the numbers
            # under it; the outline is only as wide as the neighbours leave room for.
            art = _glyph(font, glyph, squeeze[glyph])
            yield f"fonts/{font.name}/{name}", sprite(*font.size, art, view=(-5, -4, 16, 18), density=3)
