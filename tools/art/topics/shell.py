"""Panels, buttons and the other furniture of the screens, in canvas units."""

from draw import *
from palette import *

EDGE = 3  # outline width
TRIM_DARK = "#c9862a"
BUTTON_COLOURS = {"gold": GOLD, "blue": "#3b7ddd", "green": "#3a9f4e", "red": "#d9434f", "grey": "#bcc0cf"}


def down(top, bottom, upper, lower):
    return linear(0, top, 0, bottom, (0, upper), (1, lower))


def inset(width, height, by, radius, fill, **style):
    """A rounded rectangle that stays `by` inside a sprite; it has no outline unless one is asked for."""
    return rect(by, by, width - 2 * by, height - 2 * by, fill, radius, **{"line": 0, **style})


def panel(face, gem):
    corner = group(path("M5 34V22Q5 5 22 5H34Q34 14 26 15Q26 26 15 26Q14 34 5 34Z", GOLD, line=2.5),
                   stroke("M9 22Q9 9 22 9", light(GOLD, 0.7), 2), circle(17.5, 17.5, 4, gem, line=1.8),
                   dot(16.4, 16.3, 1.2, WHITE))
    corners = [group(corner, scale=(x * 0.85, y * 0.85), at=(64 - 65.5 * x, 64 - 65.5 * y)) for x in (1, -1) for y in (1, -1)]
    return sprite(128, 128, inset(128, 128, 2, 20, down(0, 128, light(GOLD, 0.3), TRIM_DARK), line=EDGE),
                  inset(128, 128, 9, 14, down(0, 128, mix(face, WHITE, 0.05), mix(face, INK, 0.3)), line=2.5),
                  inset(128, 128, 14, 10, None, line=1.5, ink=mix(face, WHITE, 0.14)), corners, slices=(40,) * 4)


def button(colour):
    top = 1.5
    lip = mix(colour, "#5a2a10" if colour == GOLD else INK, 0.42)
    return sprite(64, 64, rect(1.5, top, 61, 62.5 - top, lip, 15, line=0),
                  rect(1.5, top, 61, 53, down(top, top + 53, light(colour, 0.24), colour), 15, line=0),
                  stroke(f"M8 {top + 13}Q9 {top + 5} 18 {top + 5}H46", WHITE, 2.5, 0.5),
                  rect(1.5, top, 61, 62.5 - top, None, 15, line=EDGE), slices=(20, 20, 20, 24))


def round_button(colour, mark):
    return sprite(64, 64, circle(32, 32, 29.5, down(2, 62, light(GOLD), TRIM_DARK), line=EDGE),
                  ball(32, 32, 23.5, 23.5, colour), shine(23, 18, 8, 3.5, opacity=0.4), tube(mark, WHITE, 6))


def frame(rim, face):
    return sprite(84, 84, circle(42, 42, 40, rim, line=EDGE), circle(42, 42, 34, face, line=2),
                  stroke("M11 22Q20 7 38 5", WHITE, 2, 0.7))


def sheet(top_colour, bottom_colour, rim, radius, closed=False):
    """Rounded at the top and running off the bottom, or rounded all round when closed."""
    outer, inner = (93, 82) if closed else (130, 130)
    return [rect(1.5, 1.5, 93, outer, rim, radius, line=EDGE),
            rect(6.5, 7.5, 83, inner, down(8, 96, top_colour, bottom_colour), radius - 5, line=1.5)]


def bar():
    return [rect(0, 0, 64, 64, down(0, 56, PANEL_DARK, mix(PANEL, PANEL_LIGHT, 0.35)), line=0),
            rect(0, 56, 64, 8, INK, line=0), rect(0, 57.5, 64, 4, GOLD, line=0), rect(0, 60, 64, 1.5, TRIM_DARK, line=0)]


def ribbon():
    tail = group(path("M44 18H3L15 43 3 69H52V50Z", shade(CRIMSON), line=EDGE), path("M30 55 52 69V55Z", "#5a1836", line=EDGE))
    return sprite(240, 72, mirrored(tail, x=120), rect(28, 4, 184, 52, down(4, 56, "#cf3f58", "#a32748"), 6, line=EDGE),
                  stroke("M35 10H205M35 50H205", GOLD, 2), slices=(72, 0, 72, 0))


def knob(x, colour):
    return [ball(x, 24, 19, 19, colour, line=EDGE), shine(x - 6, 15, 6, 3)]


def hand():
    glove = ("M22 46V10Q22 3 29 3T36 10V31Q44 26 48 34Q56 30 59 39Q68 36 69 46V56Q69 66 61 74H27Q14 64 5 50Q2 42 9 41"
             "Q15 41 22 51Z")
    return sprite(72, 88, solid(glove, WHITE, line=EDGE), stroke("M36 31V43M48 34V45M59 39V47", INK, 2.5),
                  block(24, 72, 41, 14, BLUE, 5, line=EDGE), dot(56, 79, 2.6, GOLD), pivot=(0.4, 0.97))


def rays():
    fade = radial(128, 128, 128, (0, WHITE, 0.9), (0.45, WHITE, 0.45), (1, WHITE, 0))
    wedges = "".join("M128 128L{} {} {} {}Z".format(*polar(128, a, 128, 128), *polar(128, a + 15, 128, 128))
                     for a in range(0, 360, 30))
    return sprite(256, 256, path(wedges, fade, line=0), glow(128, 128, 70, WHITE), density=1.5)


def surfaces():
    yield "panel", panel(PANEL, RED)
    yield "panel_gold", panel("#6b4520", SKY)
    yield "panel_royal", panel("#46276f", MINT)
    gilt = down(0, 30, light(GOLD, 0.3), TRIM_DARK)
    yield "list_panel", sprite(96, 96, sheet(PANEL_DARK, PANEL_DARK, gilt, 22), slices=(32,) * 4)
    yield "tab_on", sprite(96, 96, sheet("#5b8fe8", "#3355ad", gilt, 18, closed=True), slices=(24,) * 4)
    yield "tab_off", sprite(96, 96, sheet(mix(PANEL, PANEL_LIGHT, 0.5), PANEL_DARK, "#4a5d9c", 18, closed=True), slices=(24,) * 4)
    for name, rim, upper, lower in (("row", "#4a5fa6", "#30437f", "#283970"), ("card", WHITE, "#ececec", "#dadada"),
                                    ("card_blue", "#b4c4ff", "#768df5", "#647be0")):
        yield name, sprite(64, 64, inset(64, 64, 1, 14, down(0, 64, rim, mix(lower, INK, 0.3)), line=2),
                           rect(3.5, 4, 57, 54.5, down(0, 64, upper, lower), 11.5, line=0), slices=(20,) * 4)
    yield "plate", sprite(48, 48, inset(48, 48, 0, 12, WHITE), slices=(14,) * 4)
    yield "well", sprite(48, 48, inset(48, 48, 0, 12, PANEL_LIGHT), rect(0, 0, 48, 46, "#0c1129", 12, line=0),
                         rect(2, 4, 44, 41.5, "#131a3a", 10, line=0), slices=(16,) * 4)
    yield "slot", sprite(64, 64, inset(64, 64, 1, 14, down(0, 64, light(GOLD), TRIM_DARK), line=2),
                         inset(64, 64, 5, 10, down(0, 64, "#3d559f", "#6283cf"), line=2), slices=(20,) * 4)
    yield "ribbon", ribbon()
    yield "top_bar", sprite(64, 64, bar(), slices=(8, 16, 8, 16))
    yield "bottom_bar", sprite(64, 64, group(bar(), scale=(1, -1), about=(32, 32)), slices=(8, 16, 8, 16))
    outline = "M22 2H106Q126 2 126 22V50Q126 70 106 70H62L30 88 38 70H22Q2 70 2 50V22Q2 2 22 2Z"
    yield "bubble", sprite(128, 90, path(outline, down(0, 90, WHITE, CREAM), line=3.5), slices=(68, 24, 24, 42))
    rule = linear(0, 0, 240, 0, (0, GOLD, 0), (0.25, GOLD, 0.8), (0.75, GOLD, 0.8), (1, GOLD, 0))
    yield "divider", sprite(240, 12, rect(0, 5, 240, 2, rule, line=0))
    fading = linear(0, 0, 240, 0, (0, WHITE), (0.4, WHITE, 0.8), (1, WHITE, 0))
    yield "underline", sprite(240, 4, rect(0, 0, 240, 4, fading, 2, line=0))
    yield "glow", sprite(256, 256, glow(128, 128, 128, WHITE, 1), density=0.5)
    yield "rays", rays()


def controls():
    for name, colour in BUTTON_COLOURS.items():
        yield f"button_{name}", button(colour)
    yield "round_button", frame(down(0, 84, light(GOLD), TRIM_DARK), radial(42, 50, 40, (0, "#5b83dc"), (1, PANEL)))
    yield "disc", sprite(84, 84, dot(42, 42, 41.5, WHITE))
    yield "ring", sprite(84, 84, circle(42, 42, 38, None, line=7, ink=WHITE))
    yield "gauge_back", sprite(48, 24, inset(48, 24, 1, 9, "#0c1129", line=2, ink="#4a5fa6"), slices=(12, 10, 12, 10))
    yield "gauge_fill", sprite(40, 16, inset(40, 16, 0, 6, down(5, 11, WHITE, "#d4d4d4")), slices=(8, 6, 8, 6))
    yield "slider_knob", sprite(48, 48, knob(24, GOLD), stroke("M20 19V30M28 19V30", TRIM_DARK, 3))
    yield "switch_on", sprite(96, 48, inset(96, 48, 5, 19, down(5, 43, FOREST, GREEN), line=EDGE),
                              stroke("M22 24 28 30 39 18", WHITE, 4.5), knob(73, CREAM))
    yield "switch_off", sprite(96, 48, inset(96, 48, 5, 19, down(5, 43, COAL, IRON), line=EDGE),
                               stroke("M60 24H73", STEEL, 4.5), knob(23, STEEL))
    yield "check", sprite(48, 48, tube("M9 25 20 37 40 10", LIME, 8, EDGE))
    yield "close", round_button(RED, "M23 23 41 41M41 23 23 41")
    yield "back", round_button(BLUE, "M31 21 20 32 31 43M21 32H44")
    for name, angle in (("up", 0), ("right", 90), ("down", 180), ("left", 270)):
        arrow = group(path("M24 4 44 27H33V43H15V27H4Z", GOLD, line=EDGE), stroke("M23 12 15 22", WHITE, 2.5, 0.7))
        yield f"arrow_{name}", sprite(48, 48, group(arrow, rotate=angle, about=(24, 24)))
    yield "triangle", sprite(24, 24, path("M2 5H19V22Z", WHITE, ink=WHITE))
    yield "lock", sprite(48, 48, tube("M15 23V16Q15 6 24 6T33 16V23", SILVER, 4, 2.5), block(7, 20, 34, 25, GOLD, 6, line=EDGE),
                         dot(24, 30, 4, INK), stroke("M24 31V38", INK, 3.5), shine(13, 26, 3, 1.8))
    yield "badge", sprite(36, 36, circle(18, 18, 16.5, WHITE), dot(18, 18, 13.3, RED),
                          path("M16 10H20L19 19H17Z", WHITE, ink=WHITE), dot(18, 25.3, 2.6, WHITE), density=3)
    yield "hand", hand()


def sprites():
    for name, text in (*surfaces(), *controls()):
        yield f"ui/{name}", text
