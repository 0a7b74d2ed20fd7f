#!/usr/bin/python3
"""Compares two folders of pictures of the same names pixel for pixel, for instance two runs of `tour` before and
after a change to drawing, and says where and by how much each differs.
Usage: tools/screenshots/compare.py BEFORE_FOLDER AFTER_FOLDER"""

import subprocess
import sys
from pathlib import Path

# What this needs of Debian, as listed in tools/packages.txt: installed first where missing.
INSTALL = 'source scripts/common.sh && install_missing_packages "$@"'
subprocess.run(
    ["bash", "-c", INSTALL, "-", "python3-numpy", "python3-pil"], cwd=Path(__file__).resolve().parents[2], check=True
)

import numpy  # noqa: E402
from PIL import Image  # noqa: E402


def main(before: Path, after: Path) -> int:
    pictures = sorted(before.glob("*.png"))
    differing = 0
    for picture in pictures:
        other = after / picture.name
        if not other.exists():
            print(f"{picture.name}: missing after")
            differing += 1
            continue
        a = numpy.asarray(Image.open(picture).convert("RGBA"), dtype=int)
        b = numpy.asarray(Image.open(other).convert("RGBA"), dtype=int)
        if a.shape != b.shape:
            print(f"{picture.name}: {a.shape[1]} x {a.shape[0]} against {b.shape[1]} x {b.shape[0]}")
            differing += 1
            continue
        difference = numpy.abs(a - b).max(axis=2)
        if not difference.any():
            continue
        differing += 1
        ys, xs = numpy.nonzero(difference)
        print(
            f"{picture.name}: {len(xs)} pixels differ, by {difference.max()} at most, "
            f"within x {xs.min()} to {xs.max()} and y {ys.min()} to {ys.max()}"
        )
    print(f"{differing} of {len(pictures)} pictures differ")
    return 1 if differing else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
