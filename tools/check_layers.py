#!/usr/bin/env python3
"""Fails when a file under src/ includes what its layer may not know. The build runs it."""

import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
BASE = ["engine", "platform"]
GAME = ["foundation", "save", "battle", "skills", "economy", "app", "screens", "online", "ads"]
UPPER = ["scenes", "standins"]
ORDER = BASE + GAME + UPPER


def may_include(file: Path, header: str) -> bool:
    if header.startswith(("SDL", "engine/sdl/")):
        return file.parts[:2] == ("engine", "sdl") or (file == Path("main.cpp") and header.startswith("engine/"))
    own, other = file.parts[0], header.split("/")[0]
    if own not in ORDER or other not in ORDER:
        return True
    if own in BASE:
        return own == other
    # The game's folders call one another both ways, but only from their .cpp files, and never from the foundation.
    if own == "foundation":
        return other in BASE or other == own
    if own in GAME and other in GAME and file.suffix == ".cpp":
        return True
    return ORDER.index(other) <= ORDER.index(own)


def main() -> int:
    faults = 0
    for path in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        file = path.relative_to(SOURCE)
        for header in re.findall(r'^#include [<"](.+)[">]', path.read_text(encoding="utf-8"), re.MULTILINE):
            if not may_include(file, header):
                print(f"src/{file}: error: its layer may not include {header}", file=sys.stderr)
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
