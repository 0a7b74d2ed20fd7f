#!/usr/bin/python3
"""Writes the SVG files under assets/art.

    tools/art/make.py [TOPIC...]

A topic is a module in topics/ with a function `sprites()` that yields (name, SVG text). The default is all of them.
"""

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ART = HERE.parent.parent / "assets" / "art"


def main(topics):
    for topic in topics or sorted(file.stem for file in (HERE / "topics").glob("*.py")):
        count = 0
        for name, text in importlib.import_module(f"topics.{topic}").sprites():
            file = ART / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text, encoding="utf-8")
            count += 1
        print(f"{topic}: {count} sprites")


if __name__ == "__main__":
    main(sys.argv[1:])
