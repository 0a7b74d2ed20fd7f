#!/usr/bin/python3
"""Draws contact sheets of the art.

    tools/art/sheet.py OUT_DIR                        one sheet for each folder of assets/art
    tools/art/sheet.py OUT.png 'units/*/0' items      one sheet of these patterns and folders
"""

import argparse
import re
from pathlib import Path

from make import ART
from raster import PIXELS_PER_WORLD_UNIT, load  # first: it installs what the art tools need

from PIL import Image, ImageDraw  # noqa: E402

WORLD_FOLDERS = {"units", "monsters", "floors", "sky", "effects", "fonts", "skill_effects"}
GAP = 6
LABEL_HEIGHT = 12


def sprite_names(pattern):
    files = [*ART.glob(f"{pattern}.svg"), *ART.glob(f"{pattern}/**/*.svg")]
    names = (str(file.relative_to(ART).with_suffix("")) for file in files)
    return sorted(names, key=lambda name: re.sub(r"\d+", lambda digits: digits.group().zfill(4), name))


def contact_sheet(names, options):
    cells, x, y, row_height = [], GAP, GAP, 0
    for name in names:
        folder, _, label = name.partition("/")
        image, _ = load(name, options.zoom * (PIXELS_PER_WORLD_UNIT if folder in WORLD_FOLDERS else 1))
        if options.grey:
            image = image.convert("LA").convert("RGBA")
        width = max(image.width, 6 * len(label))
        if x + width > options.width and x > GAP:
            x, y, row_height = GAP, y + row_height + GAP, 0
        cells.append((x, y, label, image))
        x, row_height = x + width + GAP, max(row_height, image.height + LABEL_HEIGHT)
    sheet = Image.new("RGBA", (options.width, y + row_height + GAP), options.background)
    for x, y, label, image in cells:
        ImageDraw.Draw(sheet).text((x, y), label, fill="white")
        sheet.alpha_composite(image, (x, y + LABEL_HEIGHT))
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path)
    parser.add_argument("patterns", nargs="*")
    parser.add_argument("--zoom", type=float, default=1, help="1 is the size on a 720 x 1280 screen")
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#8d7c70")
    parser.add_argument("--grey", action="store_true", help="without colour, as locked skills are shown")
    options = parser.parse_args()
    if options.patterns:
        contact_sheet([name for pattern in options.patterns for name in sprite_names(pattern)], options).save(
            options.out
        )
        return
    options.out.mkdir(parents=True, exist_ok=True)
    for folder in sorted(entry.name for entry in ART.iterdir() if entry.is_dir()):
        contact_sheet(sprite_names(folder), options).save(options.out / f"{folder}.png")


if __name__ == "__main__":
    main()
