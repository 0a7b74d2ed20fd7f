#!/usr/bin/python3
"""Puts a battle screen together as the catalogue describes, to judge the pictures in each other's company."""

import argparse
import random

from raster import PIXELS_PER_WORLD_UNIT, load  # first: it installs what the art tools need

from PIL import Image, ImageChops, ImageOps  # noqa: E402

FLOOR_HEIGHT = 128
ENEMY_PLACES = {1: [90], 2: [0, 90], 3: [-50, 20, 90]}
CAST = [
    ["slime/0", "slime/2"],
    ["mushroom/0", "mushroom/1"],
    ["goblin/0", "bat/0"],
    ["wolf/0", "ghost/0"],
    ["dragon/boss_0"],
]


class Screen:
    def __init__(self, camera_y):
        self.image = Image.new("RGBA", (720, 1280))
        self.camera_y = camera_y

    def put(self, name, x, y, scale=1, flip=False, tint=(1, 1, 1, 1)):
        image, (pivot_x, pivot_y) = load(name, PIXELS_PER_WORLD_UNIT * scale)
        image = ImageChops.multiply(
            image, Image.new("RGBA", image.size, tuple(round(255 * channel) for channel in tint))
        )
        left = 360 + x * PIXELS_PER_WORLD_UNIT - pivot_x * image.width
        top = 640 - (y - self.camera_y) * PIXELS_PER_WORLD_UNIT - (1 - pivot_y) * image.height
        self.image.alpha_composite(ImageOps.mirror(image) if flip else image, (round(left), round(top)))

    def number(self, font, glyphs, x, y):
        for i, glyph in enumerate(glyphs):
            self.put(f"fonts/{font}/{glyph}", x + i * 10.5, y)


def draw_backdrop(screen, sky):
    y = screen.camera_y
    screen.put(f"sky/{sky}", 0, y)
    if sky == "night":
        screen.put("sky/moon", 70, y - 50, tint=(1, 1, 1, 0.3))
    else:
        screen.put("sky/fog1", -236, y + 420, 1.66, tint=(1, 1, 1, 0.85))
        screen.put("sky/fog2", -236, y + 420, 1.26, tint=(1, 1, 1, 0.5))
        for number, (x, height) in enumerate(((-200, 170), (210, 260), (190, 90), (-90, 385), (130, 400))):
            screen.put(f"sky/clouds/{number}", x, y + height, tint=(1, 1, 1, 0.8))
    for name, parallax in (("mountain1", 0.38), ("mountain2", 0.3), ("mountain3", 0.24), ("forest", 0.09)):
        screen.put(f"sky/{name}", 0, -100 + min(y - 70, 900) * parallax)
    screen.put("sky/ground", 0, 0)


def draw_floor(screen, index):
    y, digits = index * FLOOR_HEIGHT, str(index + 1)
    if (index + 1) % 5:
        screen.put("floors/wall", 0, y, tint=(0.7, 0.7, 0.7, 1))
    else:
        screen.put("floors/wall_fifth", 0, y)
    for i, digit in enumerate(digits):
        screen.put(f"floors/digits/{digit}", 23 * i - 11.5 * (len(digits) - 1), y + 97, 0.72, tint=(1, 1, 1, 0.7))
    screen.put("floors/side", -158, y)
    if index:
        screen.put("floors/side", 158, y)
        screen.put("floors/base", 0, y)


def draw_fight(screen, index, chance):
    y, way = index * FLOOR_HEIGHT, 1 if index % 2 else -1
    monsters = CAST[index % len(CAST)]
    screen.put("floors/stairs", 129 * way, y)
    for name, x in zip(monsters, ENEMY_PLACES[len(monsters)]):
        screen.put(f"monsters/{name}", x * way, y, flip=way > 0)
    front = ENEMY_PLACES[len(monsters)][0]
    for x in range(-126, front - 30, 29):
        kind = chance.choice(
            ["hero", f"{chance.randrange(32):02}", f"{chance.randrange(32):02}", f"{chance.randrange(32):02}"]
        )
        hit = x + 29 >= front - 30
        screen.put(f"units/{kind}/{7 if hit else chance.randrange(3)}", x * way, y + 16 * hit, flip=way > 0)
    screen.number("damage", ["4", "8", "unit_en_0", "2", "6", "0"], front * way - 26, y + 56)
    if index % 5 == 1:
        screen.put("units/03/3", 128 * way, y + 70)
        screen.put("effects/summon/3", -97 * way, y + 16)
    if index % 5 == 2:
        screen.number("coin", ["7", "unit_ja_0", "5", "1", "9", "3"], 90 * way - 26, y + 30)
        for x, height in ((70, 70), (96, 92), (48, 96)):
            screen.put("effects/coin", x * way, y + height)
    if index % 5 == 4:
        screen.put("effects/drop_chest", 116 * way, y)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out")
    parser.add_argument("--top", type=int, default=5, help="the highest open floor")
    parser.add_argument("--sky", choices=["day", "evening", "night"], default="day")
    options = parser.parse_args()
    screen, chance = Screen(max(70, options.top * FLOOR_HEIGHT - 330)), random.Random(options.top)
    floors = range(max(0, options.top - 7), options.top)
    draw_backdrop(screen, options.sky)
    screen.put("floors/battlement", 0, options.top * FLOOR_HEIGHT - 14)
    for index in floors:
        draw_floor(screen, index)
    for index in floors:
        draw_fight(screen, index, chance)
    screen.put("effects/cloud_chest", -185, screen.camera_y - 110)
    screen.image.convert("RGB").save(options.out)


if __name__ == "__main__":
    main()
