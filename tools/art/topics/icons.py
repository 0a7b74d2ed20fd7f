"""Icons of the hero list, the player skills, the shop, the event buttons, the tabs, the menus and rich text."""

from figures.rig import STANDING, posed
from props import *
from topics.units import HEROES


def hero_head(hair=GOLD):
    spikes = "M-22 8-29-5-22-7-27-20-14-19-11-31 0-23 11-31 14-19 27-20 22-7 29-5 22 8Z"
    return group(solid(spikes, hair), face(), path("M-22-2Q-20-20 0-20T22-2Z", hair, line=0),
                 path("M21-4 32 3 27 9ZM21-4 33-8 33-1Z", RED, line=1.6), path("M-22-8Q0-14 22-8V-1Q0-7-22-1Z", RED, line=1.6))


def figure(kind):
    """One of the battle's figures, centred like a prop."""
    return fitted(posed(HEROES[kind], STANDING), -32, -32, 64, 64)


def soldier():
    return group(put(spear(), 23, 0, 0.72, 8), solid("M-21 30Q-21 15-4 15T13 30Z", GREEN), put(soldier_head(), -4, -2, 0.88))


def berserker():
    return group(put(flame(), 0, -4, (1.45, 1.2)), put([hero_head(YELLOW), mirrored(stroke("M3 4 14 0", INK, 3)),
                                                        path("M-7 14H7Q5 21 0 21T-7 14Z", WHITE, line=1.6)], 0, 8, 0.8))


def magic_circle(colour, y=20):
    return group(ellipse(0, y, 29, 10, colour), ellipse(0, y, 21, 6, light(colour, 0.7), line=0))


def seal():
    return group(put(slime(PURPLE), 0, 6, 1.1), put(talisman(), 9, -6, 0.9, 14))


def doping():
    return group(put([flask(ORANGE), put(bolt(), 0, 10, 0.5)], -4, 0, 1, -12), put(arrow(), 22, -14, 0.7))


def gold_rain():
    return group([put(coin(), x, y, (0.36, 0.44), 20) for x, y in ((-20, 12), (16, 7), (-1, 20))],
                 puffs([(-19, -12, 9), (-7, -19, 12), (9, -17, 11), (20, -11, 8), (0, -10, 8)], CREAM), glints((18, 25, 6)))


def warp():
    return group(ball(0, 2, 27, 27, PURPLE), put(spiral(25, 2.6, LILAC, 3.5), 0, 2), put(arrow(ICE), 0, -8, (1.15, 1.5)))


def ultimate_summon():
    return group(star(0, 0, 34, 26, 12, SKY), [put(hero_head(), x, y, s) for x, y, s in ((-14, -8, 0.5), (14, -8, 0.5), (0, 9, 0.66))])


def other_world():
    return group(cycle(YELLOW), put(tower(), 0, 0, 0.55))


def fame():
    leaves = [put(solid("M0 0Q-6-7 0-15Q6-7 0 0Z", GREEN), *polar(23, angle), 1, angle - 62) for angle in (65, 92, 119, 146, 172)]
    return group(mirrored(leaves), star(0, -3, 21, 10, 5, GOLD), shine(-4, -7, 4, 2))


def coin_pile():
    return group(coin_stack(4, 14, 7), coin_stack(20, 22, 4), coin_stack(-18, 18, 4), put(coin(), -3, 17, 0.5), glints((-17, -14, 8), colour=WHITE))


def sack():
    return group(put(sword(), 13, -12, 0.5, 25), solid("M-9-12-15-25Q-6-22 0-25Q6-22 12-25L7-12Q28 2 24 19Q22 28 0 28T-25 19Q-28 2-9-12Z", TAN),
                 rect(-12, -15, 22, 6, RED, 3), star(0, 10, 11, 5, 5, YELLOW, line=1.6))


def stall():
    awning = [path(f"M{x * 0.8} -26h9.6L{x + 12} -8q-6 10-12 0Z", RED if i % 2 == 0 else WHITE) for i, x in enumerate(range(-30, 30, 12))]
    return group(rect(-23, -10, 46, 26, BROWN), put(crystal(), 0, 6, 0.42), block(-27, 16, 54, 12, TAN, 2), awning)


def gift():
    return group(block(-22, -2, 44, 30, GREEN, 3), block(-26, -11, 52, 12, LIME, 3), rect(-5, -11, 10, 39, RED),
                 mirrored(solid("M0-12Q8-32 19-25Q25-13 0-12Z", RED)), circle(0, -13, 4.5, RED))


def video():
    holes = [rect(x, y, 5, 3.5, CREAM, 1, line=0) for x in range(-22, 20, 10) for y in (-20, 16.5)]
    return group(rect(-28, -23, 56, 46, PLUM, 6), holes, block(-23, -13, 46, 26, SKY, 3), path("M-6-9 10 0-6 9Z", WHITE))


def offline_coins():
    return group(put(moon(), -5, -4), tube("M10-25H20L10-14H20", WHITE, 2.6, 1.6), coin_stack(18, 24, 4), put(coin(), 2, 19, 0.42))


def no_signal():
    waves = tube("M-27-6Q0-30 27-6M-18 3Q0-13 18 3", SILVER, 5.5)
    return group(waves, ball(0, 13, 6, 6, SILVER), ball(17, 16, 12, 12, RED), tube("M12 11 22 21M22 11 12 21", WHITE, 4, 1.2))


def gear():
    teeth = [polar(r, a + d) for a in range(0, 360, 45) for r, d in ((21, -15), (29, -9), (29, 9), (21, 15))]
    return group(polygon(teeth, SILVER, cel=True, line=2.6), circle(0, 0, 14, STEEL, line=0), circle(0, 0, 8.5, PANEL, line=2.6))


def medal(metal, numeral):
    return group(mirrored(path("M19-30H6L-5-8H8Z", RED)), ball(0, 9, 21, 21, metal), circle(0, 9, 15.5, None, ink=shade(metal, 0.35), line=1.5),
                 stroke(numeral, INK, 3.6))


def speech(mark):
    return group(solid("M-16-24H16Q28-24 28-12V4Q28 16 16 16H0L-14 28-12 16H-16Q-28 16-28 4V-12Q-28-24-16-24Z", WHITE), mark)


def fire_swords(count):
    fan = {1: [30], 2: [-32, 32], 3: [-45, 45, 0], 5: [-56, 56, -28, 28, 0]}[count]
    blade = sword(YELLOW, "swept", CRIMSON, ORANGE, "leaf", COAL, WHITE)
    if count == 1:
        return tilt(fire_sword())
    return group(put(flame(), 0, -14, (1 + count * 0.13, 1.3)), [group(blade, rotate=angle, about=(0, 12)) for angle in fan],
                 count == 5 and put(red_chest(), 0, 22, (0.95, 0.75)))


def exclamation(colour):
    return group(path("M-4-16H4L2.5 4H-2.5Z", colour, ink=colour), dot(0, 13, 4.2, colour))


def general():
    return {
        "coin": coin(), "crystal": crystal(), "skill_crystal_blue": shard(BLUE), "skill_crystal_red": shard(RED),
        "chest_red": red_chest(), "chest_gold": gold_chest(), "chest_gold2": royal_chest(), "floor": tower(), "seal": seal(),
        "hero": hero_head(), "soldier": soldier_head(), "heart": heart(), "sword": tilt(sword(blade="broad")), "boot": boot(TAN),
        "hourglass": hourglass(), "reset": other_world(), "options": gear(), "ranking": trophy(),
        "music": [path("M-12-19 22-27V13H17V-14L-7-8V20H-12Z", YELLOW), ball(-17, 20, 10, 8, YELLOW), ball(12, 13, 10, 8, YELLOW)],
        "sound": [solid("M-27-9H-16L2-24V24L-16 9H-27Z", SILVER), tube("M11-9Q17 0 11 9M19-18Q32 0 19 18", SKY, 3.5)],
        "records": [block(-25, -27, 50, 54, CREAM, 5),
                    [rect(x, 19 - h, 10, h, c, 1.5) for x, h, c in ((-18, 14, RED), (-5, 24, GREEN), (8, 37, BLUE))]],
        "credits": scroll(put(heart(), 0, -7, 0.32), stroke("M-11 6H11M-7 12H7", TAN, 2.5)),
        "review": [star(0, 0, 30, 15, 5, GOLD, cel=True, line=2.6), shine(-7, -6, 5, 2.5)],
        "share": [tube("M16-18-17 0 16 18", WHITE, 4), ball(-17, 0, 11, 11, SKY), ball(16, -18, 11, 11, LIME), ball(16, 18, 11, 11, PINK)],
        "report": [mirrored(tube("M14-2 26-8M16 8H28M14 17 25 25M5-20 11-28", STEEL, 2, 1.5)), ball(0, -12, 11, 10, IRON),
                   ball(0, 8, 20, 20, RED), stroke("M0-11V27"), mirrored(dot(9, 2, 3.6, INK), dot(8, 15, 3, INK))],
        "privacy": shield(BLUE, SILVER, [dot(0, -5, 6.5, WHITE), flat("M-3-3H3L6 12H-6Z", WHITE)]),
        "language": [ball(0, 0, 27, 27, BLUE), ellipse(0, 0, 12, 26, None, ink=ICE), stroke("M-24-9H24M-24 9H24M0-26V26", ICE),
                     circle(0, 0, 27, None, line=2.6)],
        "backup": [puffs([(-18, 3, 11), (-5, -9, 15), (11, -3, 12), (20, 5, 9), (0, 4, 10)], WHITE), put(arrow(), 0, 11, 0.95)],
        "mail": [block(-28, -19, 56, 38, CREAM, 4), stroke("M-26-17 0 5 26-17M-26 17-8-1M26 17 8-1", INK, 1.6), jewel(0, 4, 6, RED)],
        "medal1": medal(GOLD, "M-4 3 1 0V18"),
        "medal2": medal(SILVER, "M-5 4Q-3-1 2 0Q9 3 2 10L-5 18H6"),
        "medal3": medal(TAN, "M-5 2Q5-3 5 4Q5 8 0 8.5Q6 9 6 14Q4 21-5 16"),
        "notice": [ball(0, 0, 27, 27, GOLD, line=3), exclamation(INK)],
        "question": [ball(0, 0, 27, 27, BLUE, line=3), stroke("M-9-8Q-8-16 1-16Q14-13 7-4Q0 0 0 5", WHITE, 6.5), dot(0, 15.5, 4, WHITE)],
        "cross": tube("M-18-18 18 18M18-18-18 18", WHITE, 10, 3),
        "video": video(), "video_reward": [video(), put(crystal(), 19, 19, 0.6)], "offline_coins": offline_coins(),
        "no_signal": no_signal(),
    }


def sprites():
    player_skills = [doping(), gold_rain(), warp(), ultimate_summon()]
    lists = {
        "hero_list": [
            figure("hero"),
            [magic_circle(SKY), put(figure("hero"), 0, -4, 0.85), glints((-26, -18, 6), (26, -22, 7))],
            seal(),
            [cycle(SKY), put(talisman(), 0, 0, 0.72, 14)],
            berserker(),
            [put(soldier_head(), -7, -5, 0.9), put(clock(), 16, 15, 0.6)],
            [put(sword(blade="broad"), -6, 0, 0.85, 25), put(heart(), -17, -14, 0.42), put(arrow(ORANGE), 17, 12, 1.1)],
            fame(),
            *player_skills,
            other_world(),
        ],
        "player_skills": player_skills,
        "shop": [
            coin_pile(),
            figure("fairy1"),
            figure("fairy2"),
            [cycle(LIME), put(hourglass(SKY), 0, 0, 0.55)],
            speech(put(heart(), 0, -4, 0.58)),
            *(fire_swords(count) for count in (1, 2, 3, 5)),
        ],
    }
    named = {
        "icons": general(),
        "tabs": {"hero": figure("hero"), "soldier": soldier(), "item": sack(), "shop": stall()},
        "events": {
            "red_chest": red_chest(), "quest": scroll(put(exclamation(RED), 0, 0, 0.85)), "login_bonus": gift(),
            "blue_crystal": shard(BLUE), "red_crystal": shard(RED), "timed_ranking": [trophy(), put(clock(SKY), 18, 16, 0.55)],
            "video_reward": [video(), put(shard(BLUE), 21, 15, 0.6)], "gold_chest1": gold_chest(), "gold_chest2": royal_chest(),
            "offline_bonus": offline_coins(),
        },
    }
    for folder, entries in (*((name, dict(enumerate(arts))) for name, arts in lists.items()), *named.items()):
        for name, art in entries.items():
            yield f"{folder}/{name}", icon(art)
    inline = {"QOREmoji/2": coin(), "QOREmoji/4": crystal(), "QOREmoji/8": gold_chest(), "RedBox/0": red_chest(),
              "SkillUp1/0": shard(BLUE), "SkillUp2/0": shard(RED)}
    for name, art in inline.items():
        yield f"inline/{name}", icon(art, size=32, density=3)
