#!/usr/bin/env python3
"""The driver's promise: the same home, seed, time and script give the same output. A script with taps, buying, a
reset and a relaunch plays twice from copies of one home; its `state` lines must agree. A third play with another seed
must not, or the lines would not show what the randomness did."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "build").resolve()
TIME = "1800000000"

# Leaves a save behind, so that the plays below start from a home that has something in it.
SETUP = """
start
autoplay 30
quit
"""

SCRIPT = """
start
state
tap 360 560
tap 200 700
wait 3
give coins 291
press tab.hero
press list.multiplier
press row0/hero.buy
wait 1
state
autoplay 120
state
give hero-skill 0 500
give soldier 0 1
tap 360 560
wait-for 120 best_floor >= 6
give hero-skill 6 1
give hero-skill 7 1
give hero-skill 8 1
give hero-skill 9 1
give coins 1e13
give crystals 12
press tab.hero
wait 0.5
drag 300 1150 300 750 0.3
drag 300 1150 300 750 0.3
drag 300 1150 300 750 0.3
drag 300 1150 300 750 0.3
drag 300 1150 300 750 0.3
wait 1
press row12/hero.buy
wait 0.3
press popup.button1
state
quit
relaunch
start
expect resets >= 1
autoplay 120
state
"""


def play(home: Path, script: str, seed: str) -> list[str]:
    result = subprocess.run(
        [BUILD / "quarvel-drive", "--home", home, "--seed", seed, "--time", TIME, "-"],
        input=script,
        capture_output=True,
        text=True,
        timeout=600,
        cwd=home.parent,
    )
    if result.returncode != 0:
        raise AssertionError(f"the script failed:\n{result.stdout}{result.stderr}")
    return [line for line in result.stdout.splitlines() if line.startswith("{")]


class SameInputSameOutput(unittest.TestCase):
    def test_a_script_played_twice_from_the_same_home_gives_the_same_state_lines(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            play(root / "home", SETUP, "1")
            for copy in ("first", "second", "other"):
                shutil.copytree(root / "home", root / copy)
            first = play(root / "first", SCRIPT, "7")
            second = play(root / "second", SCRIPT, "7")
            other = play(root / "other", SCRIPT, "8")

        self.assertEqual(len(first), 5)
        self.assertEqual(first, second)
        self.assertNotEqual(first, other)


if __name__ == "__main__":
    unittest.main()
