#!/usr/bin/env python3
"""Measures what needs the real process: its launch, its rest while minimised, and a rebuild. See docs/speed.md."""

import argparse
import contextlib
import os
import resource
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LAUNCHES = 7
RESTING_SECONDS = 10
# Lines of the verbose log.
FIRST_FRAME = "the first frame is shown"
TITLE_READY = "the title takes a tap"


@contextlib.contextmanager
def running_game(build: Path, home: str):
    environment = {**os.environ, "LC_ALL": "C.UTF-8", "SDL_AUDIODRIVER": "dummy"}
    command = [build / "quarvel", "--home", home, "--verbose"]
    with subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, text=True) as game:
        try:
            yield game
        finally:
            game.terminate()
            game.communicate()


def wait_for_line(game: subprocess.Popen, text: str):
    if not any(text in line for line in game.stderr):
        raise SystemExit(f"the game ended before it logged: {text}")


def scheduled(task: Path) -> tuple[float, float, int]:
    """A thread's seconds on a processor, its seconds in the queue for one, and how often it has had one."""
    running, queueing, turns = map(int, (task / "schedstat").read_text().split())
    return running / 1e9, queueing / 1e9, turns


def launch(build: Path):
    """The first launch makes the save and warms the file cache, and is left out."""
    samples = {FIRST_FRAME: [], TITLE_READY: []}
    with tempfile.TemporaryDirectory() as home:
        for _ in range(1 + LAUNCHES):
            start = time.monotonic()
            with running_game(build, home) as game:
                for line, found in samples.items():
                    wait_for_line(game, line)
                    found.append((time.monotonic() - start, *scheduled(Path(f"/proc/{game.pid}"))[:2]))
    for line, found in samples.items():
        wall, running, queueing = map(statistics.median, zip(*found[1:]))
        print(f"{line}: {wall:.2f} s; the main thread ran for {running:.2f} s and queued for {queueing:.2f} s")


def minimised(build: Path):
    def report(name: str):
        def totals():
            return map(sum, zip(*map(scheduled, Path(f"/proc/{game.pid}/task").iterdir())))

        before = list(totals())
        time.sleep(RESTING_SECONDS)
        running, _, turns = ((after - earlier) / RESTING_SECONDS for after, earlier in zip(totals(), before))
        print(f"{name}: {running:.3%} of a processor, {turns:.1f} wake-ups a second")

    with tempfile.TemporaryDirectory() as home, running_game(build, home) as game:
        wait_for_line(game, TITLE_READY)
        report("shown")
        # With no window manager, this is what minimising comes to.
        subprocess.run(["xdotool", "search", "--name", "^Quarvel$", "windowunmap", "--sync"], check=True)
        time.sleep(2)
        report("minimised")


def rebuild(build: Path):
    def make(*target: str, **environment: str):
        command = ["cmake", "--build", build, "--target", *target]
        subprocess.run(command, env={**os.environ, **environment}, stdout=subprocess.DEVNULL, check=True)

    def used() -> float:
        return sum(resource.getrusage(resource.RUSAGE_CHILDREN)[:2])

    for source in ("src/battle/units/unit.cpp", "src/scenes/hud/hud_layout.cpp", "src/save/message_pack.cpp"):
        make("quarvel")
        (ROOT / source).touch()
        start, before = time.monotonic(), used()
        make("quarvel", CCACHE_DISABLE="1")
        print(f"{source}: {time.monotonic() - start:.1f} s, {used() - before:.1f} s of processor time")


if __name__ == "__main__":
    measurements = {function.__name__: function for function in (launch, minimised, rebuild)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("measurement", choices=measurements)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    arguments = parser.parse_args()
    measurements[arguments.measurement](arguments.build.resolve())
