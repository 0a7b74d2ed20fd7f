"""What the soldier skills show in battle. A strip is a function from its progress, 0 to 1, to a drawing.

Light and fire have no dark outline: they are layers of colour, palest at the core.
"""

import random

from figures import brutes, creatures
from figures.monster_kit import Look
from props import *

FIRE = (RED, ORANGE, YELLOW, WHITE)
FROST = (BLUE, SKY, ICE, WHITE)
HOLY = (GOLD, YELLOW, CREAM, WHITE)
SHADOW = (INK, PLUM, PURPLE, LILAC)
DRAGON = (PURPLE, MAGENTA, ORANGE, YELLOW)
CENTRE, FOOT = (0.5, 0.5), (0.5, 0)


def picture(width, height, art, pivot=CENTRE, zoom=1, density=2):
    """The drawing's origin lands on the pivot; `zoom` is world units to a unit of the drawing."""
    w, h = width / zoom, height / zoom
    return sprite(width, height, art, view=(-pivot[0] * w, (pivot[1] - 1) * h, w, h), pivot=None if pivot == CENTRE else pivot,
                  density=None if density == 2 else density)


def ease_out(t):
    return 1 - (1 - t) ** 2


def wave(t, phase=0):
    return math.sin(2 * math.pi * t + phase)


def ring(radius, width, colour, opacity=1, squash=1):
    return ellipse(0, 0, radius, radius * squash, None, line=max(width, 0.3), ink=colour, opacity=opacity)


def needles(inner, outer, width, count, colour, turn=0):
    """Shards that fly outwards, alternately long and short."""
    d = ""
    for i in range(count):
        angle, tip = turn + 360 * i / count, outer if i % 2 == 0 else inner + (outer - inner) * 0.65
        x, y = polar(inner + (tip - inner) * 0.35, angle)
        corners = (polar(inner, angle), polar(width, angle + 90, x, y), polar(tip, angle), polar(width, angle - 90, x, y))
        d += "M" + " ".join(f"{num(u)} {num(v)}" for u, v in corners) + "Z"
    return flat(d, colour)


def explosion(t, radius, colours, lobes=8):
    """A flash, a ball of billows, then smoke that is eaten away from within."""
    rng = random.Random(lobes)
    if t < 0.1:
        return [glow(0, 0, radius * 0.8, colours[2]), needles(0, radius * 0.75, radius * 0.12, 10, colours[2]), dot(0, 0, radius * 0.25, WHITE)]
    billows = [(360 * i / lobes + rng.uniform(-12, 12), rng.uniform(0.62, 1.12)) for i in range(lobes)]
    reach, size = radius * (0.2 + 0.46 * ease_out(t)), radius * 0.34 * min(1, 0.65 + t, 2.1 * (1.1 - t))
    layers = []
    for depth, colour in enumerate(colours):
        share = 1 - depth * (0.17 + 0.2 * t)
        if share > 0.1:
            distance = reach * (share if t < 0.5 else 1 - 0.07 * depth)
            layers += [dot(*polar(distance * k, angle), size * k * share, colour) for angle, k in billows]
            layers.append(t < 0.5 and dot(0, 0, distance, colour))
    return [glow(0, 0, radius, colours[1], 0.8 * (1 - t)), t < 0.6 and needles(0, radius, radius * 0.2, 14, colours[1], 40 * t), layers,
            needles(radius * (0.55 + 0.4 * t), radius * (0.8 + 0.2 * t), radius * 0.04 * (1.1 - t), lobes, colours[2], 22)]


def flash(t, radius, colours, tips=8):
    grown = 0.65 + 0.35 * ease_out(t)
    return [glow(0, 0, radius, colours[1], 0.7 * (1 - t)),
            needles(radius * 0.8 * t**1.5, radius * grown, radius * 0.15 * (1.1 - t), tips, colours[0]),
            needles(radius * 0.8 * t**1.5, radius * grown * 0.92, radius * 0.08 * (1.1 - t), tips, WHITE),
            t < 0.5 and dot(0, 0, radius * 0.3 * (1 - t), WHITE)]


def projectile(t, colours, head=None):
    """72 long, with its head at the origin."""
    def tail(scale, colour):
        a, b, c = (4 * wave(t, phase) for phase in (0, 2, 4))
        return group(flat(f"M0-13Q-14-17{-33 + a:+.1f}-13L-24-7Q-40-6-54 {b:.1f}Q-38 6-25 7L{-37 + c:.1f} 14Q-14 16 0 13Q13 11 13 0T0-13Z", colour), scale=scale)

    return [glow(-2, 0, 18, colours[1]), [tail(1 - 0.22 * i, colour) for i, colour in enumerate(colours)], head,
            dot(-34 - 18 * t, -10, 2 - t, colours[2]), dot(-38 - 14 * ((t + 0.5) % 1), 10, 1.5, colours[1])]


def meteor(t):
    stone_head = [ball(0, 0, 9.5, 9.5, BROWN, line=1.2), dot(-3, -3, 2.6, ORANGE), dot(4, 2, 2, ORANGE), dot(-2, 5, 1.4, YELLOW)]
    return projectile(t, FIRE, put(stone_head, 1, 0, 1, 360 * t))


def holy_lance(t):
    after = max(0, (t - 1 / 7) * 7 / 6)
    weapon = put(spear("winged", WHITE, YELLOW), 0, -54 if t else -78, (1.15 * min(1, 2.4 * (1.08 - t)), 1.15), 180)
    beam = linear(0, -130, 0, 0, (0, YELLOW, 0), (1, CREAM, 0.85 * (1 - after)))
    half = 16 * (1 - after) + 2 if t else 5
    return [rect(-half, -130, 2 * half, 130, beam, line=0), t > 0 and ring(16 + 22 * ease_out(after), 4 * (1 - after), YELLOW, squash=0.22), weapon,
            0 < t < 0.6 and put(flash(after * 2, 30, HOLY), 0, -16, (1.2, 0.8)),
            t > 0 and [sparkle(x, y - 50 * after, 6 * (1.1 - after), CREAM) for x, y in ((-24, -20), (22, -36), (-16, -60), (28, -10))]]


def lightning(t):
    rng = random.Random(int(t * 4) + 5)
    joints = [(rng.uniform(6, 24) * (-1) ** i * (i > 0), -i * 46 - rng.uniform(0, 16) * (0 < i < 10)) for i in range(11)]
    trunk = "M" + " ".join(f"{x:.0f} {y:.0f}" for x, y in joints)
    forks = "".join(f"M{x:.0f} {y:.0f}l{s * 18} 14 {s * -6} 16 {s * 14} 22" for x, y in joints[2:9:3] for s in [1 if x > 0 else -1])

    def fading(colour, opacity):
        return linear(0, -460, 0, -330, (0, colour, 0), (1, colour, opacity))

    return [stroke(trunk, fading(SKY, 0.3), 28), stroke(forks, YELLOW, 3), stroke(trunk, fading(YELLOW, 1), 12), stroke(trunk, fading(WHITE, 1), 6),
            put(flash(0.15 + 0.4 * t, 50, HOLY, 10), 0, -10, (1, 0.56))]


def crescent(length, bulge, thickness, colour, opacity=1):
    """A sword's arc from -length to length, arched upwards."""
    return flat(f"M{-length} 0Q0 {-2 * bulge} {length} 0Q0 {2 * (thickness - bulge)} {-length} 0Z", colour, opacity)


def cut(t, length, colours, bulge=0.3):
    thickness = length * 0.26 * (1.08 - t) * min(1, 0.5 + 3 * t)
    span, rise = length * min(1, 0.65 + 1.6 * t), length * bulge
    return put([crescent(span, rise + 2, thickness + 4 * (1 - t), colours[0], 0.6), crescent(span * 0.95, rise, thickness, colours[2]),
                crescent(span * 0.85, rise, thickness * 0.55, WHITE)], 0, rise * 0.6)


def sword_saint(t):
    strokes = [put(cut((t - delay) / (1 - delay), 56, HOLY, 0.1), 0, 0, 1, angle) for delay, angle in ((0, 40), (0.14, -40), (0.28, 90)) if t >= delay]
    return [t > 0.25 and flash((t - 0.25) / 0.75, 56, HOLY, 12), strokes]


def godspeed_attack(t):
    return [flash(t, 30, FROST), [put(put(cut(t, 32, FROST, 0.45), 0, -14 - 8 * t), 0, 0, 1, angle + 70 * t) for angle in (0, 120, 240)]]


def dash(t, length, colours):
    """Speed lines that run towards +x while their tails catch up."""
    lines = []
    for y, lead, thick in ((-17, 0.72, 1.6), (-10, 0.9, 2.6), (-4, 1, 4), (3, 0.8, 2)):
        head, tail = length * (lead * min(1, 0.55 + t) - 0.5), length * (0.6 * t * t + (1 - lead) * 0.4 - 0.5)
        for colour, share in ((colours[1], 1.5), (WHITE, 0.8)):
            h = thick * share * (1.2 - 0.7 * t)
            lines.append(flat(f"M{tail:.1f} {y}Q{head - 8:.1f} {y - 2 * h:.1f} {head:.1f} {y}Q{head - 8:.1f} {y + 2 * h:.1f} {tail:.1f} {y}Z", colour))
    return lines


def splash(t):
    drops = [put(flat("M0 9Q-5-3 0-5Q5-3 0 9Z", RED), *polar((7 + 16 * ease_out(t)) * k, angle), 1.15 - 0.7 * t, angle)
             for angle, k in ((-75, 0.8), (-40, 1), (-8, 0.85), (25, 1), (65, 0.75), (160, 0.5))]
    return [t < 0.5 and star(0, 0, 14, 6, 7, CRIMSON, line=0), drops]


def war_god_blast(t):
    gathering = 9 / 15
    if t < gathering - 0.01:
        q = t / gathering
        core = 6 + 16 * q + 3 * (round(t * 15) % 2)
        return [glow(0, 0, 36 + 44 * q, ORANGE), needles(62 - 44 * q, 82 - 40 * q, 2.2, 12, YELLOW, 130 * q), ring(76 - 54 * q, 1 + 2 * q, CREAM, 0.3 + 0.7 * q),
                [dot(0, 0, core * (1 - 0.2 * i), colour) for i, colour in enumerate(FIRE)]]
    q = max(0, (t - gathering) / (1 - gathering))
    return [ring(60 + 22 * q, 7 * (1 - q), CREAM), explosion(0.25 + 0.75 * q, 78, FIRE, 11)]


def rising(t, count, width, height, mote):
    """Motes that float up from y = 0, swelling and shrinking, in a loop."""
    rng = random.Random(count)
    parts = []
    for i in range(count):
        q = (t + i * 0.382) % 1
        parts.append(put(mote(i), width * ((i + 0.5) / count - 0.5), -height * q * rng.uniform(0.8, 1), 0.1 + 0.9 * math.sin(math.pi * q) ** 0.6))
    return parts


def healing_mote(i):
    return sparkle(0, 0, 5) if i % 3 == 1 else path("M-2-6H2V-2H6V2H2V6H-2V2H-6V-2H-2Z", MINT, line=1.2, ink=FOREST)


def haze(width, height, colour, opacity):
    """Light that stands on y = 0 and thins upwards and sideways."""
    fade = radial(0, 0, width / 2, (0, colour, opacity), (0.6, colour, opacity * 0.6), (1, colour, 0), radius_y=height)
    return rect(-width / 2, -height, width, height, fade, line=0)


def debuff(t):
    arrows = [put(arrow(MAGENTA), x, -14 + 30 * q, 0.42 * math.sin(math.pi * q) + 0.05, 180) for x, shift in ((-20, 0.1), (20, 0.6)) for q in [(t + shift) % 1]]
    return [glow(0, 0, 27, PLUM, 0.9), put(skull(LILAC), 0, 2.5 * wave(t), 0.52, 6 * wave(t, 1.5)), arrows]


def summon_circle(t):
    squares = [polygon([polar(16, 45 * t + turn + a) for a in range(0, 360, 90)], None, line=1, ink=WHITE) for turn in (0, 45)]
    return [glow(0, 0, 22, MAGENTA), ring(19.5, 1.4, PINK), ring(16, 0.8, WHITE), squares,
            [dot(*polar(19.5, a - 45 * t), 1.5, YELLOW) for a in range(0, 360, 45)]]


def tongues(t, width, height, count, colours, opacity=1):
    """A row of flames standing on y = 0, in a loop."""
    layers = []
    for depth, colour in enumerate(colours):
        rng, step, d = random.Random(count), width / count, f"M{-width / 2} 0"
        for i in range(count):
            x, phase = step * (i + 0.5) - width / 2, rng.uniform(0, 6.3)
            top = height * (1 - 0.26 * depth) * (0.78 + 0.22 * wave(t, phase)) * math.sin(math.pi * (i + 0.5) / count) ** 0.45
            valley = top * 0.32 * (i < count - 1)
            d += (f"Q{x - step * 0.6:.0f} {-top * 0.55:.0f} {x + step * 0.3 * wave(t, phase + 1):.0f} {-top:.0f}"
                  f"Q{x + step * 0.1:.0f} {-top * 0.6:.0f} {x + step * 0.5:.0f} {-valley:.0f}")
        layers.append(flat(d + "Z", colour, opacity))
    return layers


def aura(t, colours):
    return [glow(0, -22, 26, colours[2], 0.6), tongues(t, 42, 54, 5, colours[:3], 0.7), rising(t, 4, 44, 52, lambda i: dot(0, 0, 1.8, colours[3]))]


def portal(t):
    arms = [put(flat("M0 0Q14-6 8-24Q24-6 0 0Z", colour), 0, 0, 1, 120 * t + angle + turn) for colour, turn in ((PURPLE, 60), (PINK, 0)) for angle in (0, 120, 240)]
    return [glow(0, 0, 30, MAGENTA, 1), circle(0, 0, 22, INK, ink=LILAC), arms, glow(0, 0, 9, WHITE, 1)]


def dragon_burst(t):
    if t < 0.4:
        swirl = [put(flame(*DRAGON[1:]), *polar(30, angle + 160 * t), 1.1 - t, angle + 160 * t + 65) for angle in range(0, 360, 60)]
        return [glow(0, 0, 72, MAGENTA), ring(60 - 50 * t, 3, YELLOW), swirl, [dot(0, 0, 26 - 6 * i, colour) for i, colour in enumerate(DRAGON)],
                t > 0 and put(dragon_head(RED), 0, 0, 0.7 + 2.6 * t)]
    q = (t - 0.4) / 0.6
    blaze = tongues(q * 1.5, 200 + 92 * ease_out(q), 128 * min(1, 0.6 + q * 1.6, 1.75 * (1.15 - q)), 9, (CRIMSON, *FIRE[1:]), 0.85)
    return [glow(0, 0, 148, ORANGE, 0.8 * (1 - q), 70), put(blaze, 0, 55), q < 0.4 and put(dragon_head(RED), 0, 0, 1.7 + q),
            put(rising(q, 11, 270, 120, lambda i: sparkle(0, 0, 7, YELLOW)), 0, 50)]


def flash_burst(t):
    if t < 0.5:
        size = 70 - 70 * t
        return [glow(0, 0, 74, SKY), ring(size * 0.8, 2.5, WHITE), ring(size * 0.68, 1.2, YELLOW), needles(0, size, 6, 8, ICE, 45),
                put(sparkle(0, 0, size), 0, 0, (1 + 6 * t, 1)), dot(0, 0, 10 + 20 * t, WHITE)]
    q = (t - 0.5) * 2
    return [glow(0, 0, 148, ICE, 1 - 0.7 * q, 72), ring(90 + 54 * q, 7 * (1.1 - q), WHITE, squash=0.42), put(flash(q, 73, FROST, 16), 0, 0, (2, 1)),
            put(sparkle(0, 0, 70), 0, 0, (2.1, 1.05 - q)), [sparkle(x, y, 14 * (1.2 - q), YELLOW) for x, y in ((-100, -30), (84, -40), (-60, 38), (112, 26))]]


def summoned(drawing, colour, accent):
    """A friendly monster; its glow tells it from the enemies."""
    art = group(drawing(Look(colour, accent, 0, fierce=True)).art)
    return [glow(0, 0, 42, YELLOW, 1, 34), glow(0, 0, 42, WHITE, 1, 34), fitted(art, -33, -28, 66, 56), sparkle(-34, -18, 6), sparkle(-37, 14, 4)]


def light_sword():
    return put(path("M0-23 4-16V7H9V10.5H2V19L0 22-2 19V10.5H-9V7H-4V-16Z", WHITE, line=0), 0, 0, 1, 45)


def blessing():
    return put([put(wing(), 14, 12, 0.9), shield(WHITE, GOLD, cross(BLUE))], -3, 1, 0.38)


def heaven_beam():
    fade = linear(0, 0, 0, 480, (0, CREAM, 0.22), (0.6, YELLOW, 0.12), (1, YELLOW, 0))
    return [path(f"M{-half * 0.35} 0H{half * 0.35}L{half} 480H{-half}Z", fade, line=0) for half in (138, 100, 58)]


def heaven_cloud():
    lumps = [(-88, 10, 22), (-52, -2, 32), (-4, -4, 35), (44, 0, 31), (86, 10, 24)]
    return [puffs([(x, y + 5, r) for x, y, r in lumps], YELLOW, 0), puffs([(x, y, r - 1) for x, y, r in lumps], WHITE, 0)]


def strips():
    """(name, frames, loops, drawing, width, height, further arguments of `picture`)"""
    nose = {"pivot": (0.78, 0.5)}
    soft = {"density": 1.3}
    return [
        ("explosion_large", 8, False, lambda t: explosion(t, 51, FIRE, 9), 104, 104, {}),
        ("explosion_small", 8, False, lambda t: explosion(t, 41, FIRE, 6), 84, 84, {}),
        ("explosion_blue1", 8, False, lambda t: explosion(t, 51, FROST), 104, 104, {}),
        ("explosion_blue2", 8, False, lambda t: flash(t, 51, FROST, 12), 104, 104, {}),
        ("critical", 6, False, lambda t: flash(t, 31, (CREAM, WHITE, WHITE)), 64, 64, {}),
        ("debuff", 8, True, debuff, 56, 56, {}),
        ("fireball", 4, True, lambda t: projectile(t, FIRE), 72, 36, nose),
        ("meteor", 4, True, meteor, 84, 42, {**nose, "zoom": 84 / 72}),
        ("ancient_meteor", 4, True, lambda t: projectile(t, FROST, put(sparkle(0, 0, 15), 0, 0, 1, 90 * t)), 140, 70, {**nose, "zoom": 140 / 72}),
        ("holy_lance", 8, False, holy_lance, 80, 140, {"pivot": (0.5, 0.07)}),
        ("lightning", 4, True, lightning, 110, 480, {"pivot": (0.5, 0.04), **soft}),
        ("blood", 4, False, splash, 56, 56, {}),
        ("sword_saint", 8, False, sword_saint, 120, 120, {}),
        ("war_god_blast", 16, False, war_god_blast, 170, 170, soft),
        ("godspeed_dash", 5, False, lambda t: dash(t, 118, FROST), 120, 36, {"pivot": (0.5, 0.3)}),
        ("godspeed_attack", 6, False, godspeed_attack, 88, 88, {}),
        ("swallow_dash", 4, False, lambda t: put(dash(t, 82, (RED, PINK)), 0, -1, (-1, 1)), 84, 32, {"pivot": (0.5, 0.2)}),
        ("swallow_cut", 5, False, lambda t: put(cut(t, 40, (WHITE,) * 3), 0, 0, 1, -8), 84, 44, {}),
        ("heal", 12, True, lambda t: [glow(0, 0, 24, MINT, 0.6), put(rising(t, 5, 42, 44, healing_mote), 0, 20)], 48, 56, {}),
        ("extra_heal", 12, True, lambda t: [haze(300, 80, MINT, 0.6), put(rising(t, 17, 220, 76, healing_mote), 0, -4, 1.3)], 300, 110, {"pivot": FOOT, **soft}),
        ("summon_circle", 6, True, summon_circle, 44, 44, {"density": 4}),
        ("shadow_aura", 6, True, lambda t: aura(t, SHADOW), 52, 60, {"pivot": (0.5, 0.07)}),
        ("war_god_aura", 6, True, lambda t: aura(t, (ORANGE, GOLD, YELLOW, WHITE)), 52, 60, {"pivot": (0.5, 0.07)}),
        ("revival", 6, True, lambda t: [haze(52, 64, WHITE, 0.7), ring(22, 2, WHITE, squash=0.25), rising(t, 5, 46, 60, lambda i: sparkle(0, 0, 5))], 56, 72,
         {"pivot": (0.5, 0.1)}),
        ("portal", 6, True, portal, 2, 2, {"zoom": 1 / 30, "density": 60}),
        ("dragon_burst", 12, False, dragon_burst, 300, 150, soft),
        ("flash_burst", 10, False, flash_burst, 300, 150, soft),
        ("hellfire", 8, True, lambda t: [tongues(t, 292, 62, 14, FIRE[:3], 0.85), rising(t, 9, 270, 70, lambda i: dot(0, 0, 2, YELLOW))], 300, 72,
         {"pivot": FOOT, **soft}),
    ]


def stills():
    blur = {"density": 0.6}
    for number, creature in enumerate((summoned(creatures.wolf, ORANGE, CREAM), summoned(brutes.imp, MAGENTA, PLUM), summoned(creatures.dragon, TEAL, YELLOW))):
        yield f"creatures/{number}", picture(84, 68, creature)
    yield "blessing", picture(28, 32, blessing(), density=3)
    yield "blessing_glow", picture(28, 32, [glow(0, 0, 14, CREAM, 1), sparkle(-3, 0, 11)])
    yield "light_sword", picture(36, 36, light_sword(), density=3)
    yield "light_sword_glow", picture(36, 36, put(glow(0, 0, 10, WHITE, 1, 24), 0, 0, 1, 45))
    yield "halo", picture(20, 9, halo(), zoom=0.55, density=4)
    yield "wing", picture(18, 28, fitted(put(wing(), 0, 0, 1, -22), -2.2, -16.3, 17, 27), (0.15, 0.4), density=4)
    yield "heart", picture(9, 9, [stroke("M0-12C8-30 30-22 27-3Q24 12 0 26Q-24 12-27-3C-30-22-8-30 0-12Z", INK, 10), heart("#ff6a8a")], zoom=0.135, density=5)
    yield "mist", picture(300, 48, haze(300, 48, CREAM, 0.32), FOOT, **blur)
    yield "angel_glow", picture(300, 116, haze(300, 116, YELLOW, 1), FOOT, **blur)
    yield "angel_wings", picture(220, 90, [mirrored(put(wing(ink=YELLOW), 14, 34, (2.6, 2), 8)), put(ring(24, 5, WHITE, squash=0.33), 0, -28)], density=1)
    yield "angel_spark", picture(400, 400, [glow(0, 0, 150, YELLOW), sparkle(0, 0, 190)], density=0.12)
    yield "heaven_cloud", picture(240, 80, heaven_cloud(), density=0.8)
    yield "heaven_beam", picture(280, 480, heaven_beam(), (0.5, 1), density=0.4)


def sprites():
    for name, frames, loops, drawing, width, height, options in strips():
        for frame in range(frames):
            progress = frame / (frames if loops else frames - 1)
            yield f"skill_effects/{name}/{frame}", picture(width, height, drawing(progress), **options)
    for name, text in stills():
        yield f"skill_effects/{name}", text
