"""A small drawing library that writes the part of SVG which the game's rasteriser understands.

Coordinates run right and down, angles are degrees clockwise. Every function returns an `Art`, and `group` nests them.
Shapes take these style arguments after their fill (a colour, a `linear` or `radial` gradient, or None):

    line     outline width, 0 for none        ink      outline colour
    opacity  0 to 1                           cel      True adds the colour's shade at the lower right

`solid(...)`, `ball(...)` and `block(...)` are the cel-shaded path, ellipse and rectangle: use them for big forms, and
the flat `path`, `ellipse` and `rect` for details.
"""

import math
import re
import zlib
from dataclasses import dataclass, field

from palette import INK, WHITE, shade

LINE = 2  # the usual outline, for a figure drawn about 64 high


def num(value, digits=1):
    text = f"{value:.{digits}f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


@dataclass
class Art:
    """Markup, the gradients that it uses, and points along its edge from which its bounds follow."""

    svg: str = ""
    gradients: dict = field(default_factory=dict)
    points: list = field(default_factory=list)

    def bounds(self):
        """(left, top, right, bottom)"""
        xs, ys = zip(*self.points)
        return min(xs), min(ys), max(xs), max(ys)


@dataclass
class Gradient:
    tag: str
    attributes: str
    stops: tuple

    def definition(self):
        """(id, markup). The id follows from the content, so equal gradients are written once."""
        body = ""
        for offset, colour, *alpha in self.stops:
            opacity = f' stop-opacity="{num(alpha[0], 2)}"' if alpha else ""
            body += f'<stop offset="{num(offset, 2)}" stop-color="{colour}"{opacity}/>'
        name = f"g{zlib.crc32((self.attributes + body).encode()):x}"
        return name, f'<{self.tag} id="{name}" gradientUnits="userSpaceOnUse" {self.attributes}>{body}</{self.tag}>'


def linear(x1, y1, x2, y2, *stops):
    """Stops are (offset, colour) or (offset, colour, opacity)."""
    return Gradient("linearGradient", f'x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"', stops)


def radial(x, y, radius, *stops, radius_y=None):
    matrix = f"matrix({num(radius)} 0 0 {num(radius_y or radius)} {num(x)} {num(y)})"
    return Gradient("radialGradient", f'cx="0" cy="0" r="1" gradientTransform="{matrix}"', stops)


def _cel(colour, points):
    """There are no clip paths, so the crescent of shade is a gradient with a hard edge."""
    left, top, right, bottom = Art(points=points).bounds()
    w, h = right - left, bottom - top
    return radial(left + 0.4 * w, top + 0.32 * h, 0.6 * w, (0.93, colour), (0.97, shade(colour)), radius_y=0.58 * h)


def _shape(element, points, fill, line=LINE, ink=INK, opacity=1, cel=False):
    gradients = {}
    if cel and isinstance(fill, str):
        fill = _cel(fill, points)

    def paint(value):
        if not isinstance(value, Gradient):
            return value or "none"
        name, markup = value.definition()
        gradients[name] = markup
        return f"url(#{name})"

    style = f' fill="{paint(fill)}"'
    if not line:
        style += ' stroke="none"'
    else:
        style += f' stroke="{paint(ink)}"' * (ink != INK) + f' stroke-width="{num(line, 2)}"' * (line != LINE)
    if opacity != 1:
        style += f' opacity="{num(opacity, 2)}"'
    r = line / 2
    edge = [(x + dx, y + dy) for x, y in points for dx, dy in ((-r, -r), (r, r), (-r, r), (r, -r))]
    return Art(f"<{element}{style}/>", gradients, edge)


_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"
_ARGUMENTS = {"M": 2, "L": 2, "T": 2, "H": 1, "V": 1, "Q": 4, "S": 4, "C": 6, "A": 7}


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [(x + (u - x) * t, y + (v - y) * t) for (x, y), (u, v) in zip(controls, controls[1:])]
    return controls[0]


def _trace(d):
    """Points along path data. Arcs count by their ends only, and S and T curves roughly."""
    points, here, start = [], (0, 0), (0, 0)
    for letter, text in re.findall(r"([MLTHVQSCAZmlthvqscaz])([^MLTHVQSCAZmlthvqscaz]*)", d):
        command, values = letter.upper(), [float(v) for v in re.findall(_NUMBER, text)]
        if command == "Z":
            here = start
            continue
        for i in range(0, len(values), _ARGUMENTS[command]):
            args = values[i : i + _ARGUMENTS[command]]
            ox, oy = here if letter.islower() else (0, 0)
            if command == "H":
                controls = [(args[0] + ox, here[1])]
            elif command == "V":
                controls = [(here[0], args[0] + oy)]
            else:
                args = args[-2:] if command == "A" else args
                controls = [(x + ox, y + oy) for x, y in zip(args[::2], args[1::2])]
            if len(controls) > 1:
                points += [_bezier([here] + controls, step / 6) for step in range(1, 6)]
            here = controls[-1]
            points.append(here)
            if command == "M" and i == 0:
                start = here
    return points


def path(d, fill, **style):
    d = re.sub(r"-?\d+\.\d{2,}(?:e-?\d+)?", lambda match: num(float(match.group())), d)
    return _shape(f'path d="{d}"', _trace(d), fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    element = f'circle r="{num(rx)}"' if rx == ry else f'ellipse rx="{num(rx)}" ry="{num(ry)}"'
    points = [(x + rx * math.cos(i * math.pi / 6), y + ry * math.sin(i * math.pi / 6)) for i in range(12)]
    return _shape(f'{element} cx="{num(x)}" cy="{num(y)}"', points, fill, **style)


def circle(x, y, radius, fill, **style):
    return ellipse(x, y, radius, radius, fill, **style)


def rect(x, y, w, h, fill, radius=0, **style):
    element = f'rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"' + f' rx="{num(radius)}"' * (
        radius > 0
    )
    return _shape(element, [(x, y), (x + w, y), (x, y + h), (x + w, y + h)], fill, **style)


def polygon(points, fill, **style):
    return path("M" + " ".join(f"{num(x)} {num(y)}" for x, y in points) + "Z", fill, **style)


def solid(d, fill, **style):
    return path(d, fill, cel=True, **style)


def ball(x, y, rx, ry, fill, **style):
    return ellipse(x, y, rx, ry, fill, cel=True, **style)


def block(x, y, w, h, fill, radius=0, **style):
    return rect(x, y, w, h, fill, radius, cel=True, **style)


def stroke(d, colour=INK, width=LINE, opacity=1):
    """A plain line with round ends."""
    return path(d, None, line=width, ink=colour, opacity=opacity)


def tube(d, colour, width, line=LINE, ink=INK):
    """A thick outlined line: limbs, shafts, tails."""
    return group(stroke(d, ink, width + 2 * line), stroke(d, colour, width))


def dot(x, y, radius, colour, opacity=1):
    return circle(x, y, radius, colour, line=0, opacity=opacity)


def shine(x, y, rx, ry, angle=-30, opacity=0.6):
    """The highlight of a rounded form."""
    return group(ellipse(0, 0, rx, ry, WHITE, line=0, opacity=opacity), at=(x, y), rotate=angle)


def glow(x, y, radius, colour, opacity=0.8, radius_y=None):
    fade = radial(x, y, radius, (0, colour, opacity), (0.45, colour, opacity * 0.5), (1, colour, 0), radius_y=radius_y)
    return ellipse(x, y, radius, radius_y or radius, fade, line=0)


def polar(radius, angle, x=0, y=0):
    """The point `radius` away from (x, y); angle 0 is straight up."""
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def star(x, y, outer, inner, tips, fill, **style):
    return polygon([polar(inner if i % 2 else outer, 180 * i / tips, x, y) for i in range(2 * tips)], fill, **style)


def sparkle(x, y, radius, colour=WHITE, line=0, **style):
    r, q = radius, radius * 0.14
    return path(
        f"M{x} {y - r}Q{x + q} {y - q} {x + r} {y}Q{x + q} {y + q} {x} {y + r}Q{x - q} {y + q} {x - r} {y}"
        f"Q{x - q} {y - q} {x} {y - r}Z",
        colour,
        line=line,
        **style,
    )


def puffs(circles, fill, line=LINE, ink=INK):
    """Circles (x, y, radius) merged under one outline: clouds, foliage, fur."""
    return group([dot(x, y, r + line, ink) for x, y, r in circles if line], [dot(x, y, r, fill) for x, y, r in circles])


def _flatten(parts):
    for part in parts:
        if isinstance(part, Art):
            yield part
        elif part:
            yield from _flatten(part)


def group(*parts, at=(0, 0), rotate=0, scale=1, about=(0, 0), opacity=1):
    """Draws parts in order; lists are opened and None or False is skipped.

    They are scaled (a number or an (x, y) pair) and rotated around `about`, then moved by `at`. The rasteriser does
    not multiply opacities: `opacity` reaches only the shapes that have none of their own.
    """
    parts = list(_flatten(parts))
    svg = "".join(part.svg for part in parts)
    gradients = {name: markup for part in parts for name, markup in part.gradients.items()}
    points = [point for part in parts for point in part.points]
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    cos, sin = math.cos(math.radians(rotate)), math.sin(math.radians(rotate))
    a, b, c, d = sx * cos, sx * sin, -sy * sin, sy * cos
    e = at[0] + about[0] - a * about[0] - c * about[1]
    f = at[1] + about[1] - b * about[0] - d * about[1]
    steps = [
        f"translate({num(e)} {num(f)})" * bool(e or f),
        f"rotate({num(rotate)})" * bool(rotate),
        f"scale({num(sx, 3)} {num(sy, 3)})" * ((sx, sy) != (1, 1)),
    ]
    attributes = f' transform="{"".join(steps)}"' * any(steps) + f' opacity="{num(opacity, 2)}"' * (opacity != 1)
    if attributes and svg:
        svg = f"<g{attributes}>{svg}</g>"
        points = [(a * x + c * y + e, b * x + d * y + f) for x, y in points]
    return Art(svg, gradients, points)


def mirrored(*parts, x=0):
    """The parts and their mirror image across the vertical line at x."""
    return group(group(parts, scale=(-1, 1), about=(x, 0)), parts)


def fitted(art, x, y, w, h):
    """The art scaled evenly to fill the box, and centred in it."""
    left, top, right, bottom = art.bounds()
    cx, cy = (left + right) / 2, (top + bottom) / 2
    return group(
        art, scale=min(w / (right - left), h / (bottom - top)), about=(cx, cy), at=(x + w / 2 - cx, y + h / 2 - cy)
    )


def sprite(width, height, *parts, view=None, pivot=None, slices=None, density=None):
    """The text of an SVG file, `width` by `height` game units.

    `view` is the (left, top, width, height) of the drawing that fills it, `pivot` (x, y) fractions with y up, `slices`
    the nine-slice borders (left, top, right, bottom) and `density` the pixels a unit in the atlas.
    """
    art = group(parts)
    root = f'width="{num(width)}" height="{num(height)}"'
    for name, values in (("data-pivot", pivot), ("data-slice", slices), ("data-density", density and [density])):
        if values:
            root += f' {name}="{" ".join(num(v, 3) for v in values)}"'
    if view:
        # A transform rather than a viewBox: the rasteriser misplaces gradients when a viewBox has an offset.
        left, top, w, h = view
        art = group(group(art, at=(-left, -top)), scale=(width / w, height / h))
    definitions = f"<defs>{''.join(art.gradients.values())}</defs>\n" if art.gradients else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" {root}>\n{definitions}'
        f'<g stroke="{INK}" stroke-width="{LINE}" stroke-linejoin="round" stroke-linecap="round">{art.svg}</g>\n</svg>\n'
    )
