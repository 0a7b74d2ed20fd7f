#!/usr/bin/env python3
"""Measures what needs the real process: its launch, its window beside a bare SDL loop, the first openings of lists in
it, its rest while minimised, and a rebuild. See docs/speed.md."""

import argparse
import contextlib
import json
import os
import queue
import re
import resource
import statistics
import subprocess
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LAUNCHES = 7
RESTING_SECONDS = 10
# Lines of the verbose log.
FIRST_FRAME = "the first frame is shown"
TITLE_READY = "the title takes a tap"
DRAWING = re.compile(r"drawing: (\d+) of (\d+) frames drawn, ([\d.]+) screens filled a frame")
WARM = "the atlas is warm"
LONGEST_GAP = re.compile(r"the longest gap between frames after a press: ([\d.]+) ms \(its frame updated for ([\d.]+) ms "
                         r"and drew for ([\d.]+)\)")
# The size of the display that the window benchmark starts; the game's window is 720 x 1280 on it.
DISPLAY_SIZE = "1440x1400x24"
SETTLING_SECONDS = 5
# The lists whose first opening is timed, by the name of their tab, and what the locale of each language is.
OPENED_LISTS = {"soldier list": "tab.soldier", "shop": "tab.shop"}
LOCALES = {"en": "en_GB.UTF-8", "ja": "ja_JP.UTF-8"}
# How long the game is given for what is timed: its warming, and a window's opening with its animation.
WARMING_SECONDS = 60
OPENING_SECONDS = 3
# A tap on the top bar, which opens nothing: the gaps that the battle and the machine make without an opening.
QUIET_POINT = (295, 105)
# Where the soldiers' tab lies in the window, in its pixels from the top left.
TITLE = ("360", "640")
SOLDIER_TAB = ("270", "1232")
TAP_SECONDS = 2  # Between taps, for the battle to take input.


@contextlib.contextmanager
def running_game(build: Path, home: str, display: str | None = None, language: str | None = None):
    locale = LOCALES[language] if language else "C.UTF-8"
    environment = {**os.environ, "LC_ALL": locale, "SDL_AUDIODRIVER": "dummy"}
    if display:
        environment["DISPLAY"] = display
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
    with tempfile.TemporaryDirectory() as home, virtual_display() as display:
        for _ in range(1 + LAUNCHES):
            start = time.monotonic()
            with running_game(build, home, display) as game:
                for line, found in samples.items():
                    wait_for_line(game, line)
                    found.append((time.monotonic() - start, *scheduled(Path(f"/proc/{game.pid}"))[:2]))
    for line, found in samples.items():
        wall, running, queueing = map(statistics.median, zip(*found[1:]))
        print(f"{line}: {wall:.2f} s; the main thread ran for {running:.2f} s and queued for {queueing:.2f} s")


@contextlib.contextmanager
def virtual_display():
    """A display of its own, so that nothing else draws on it."""
    read, write = os.pipe()
    command = ["Xvfb", "-displayfd", str(write), "-screen", "0", DISPLAY_SIZE, "-nolisten", "tcp"]
    with subprocess.Popen(command, pass_fds=[write], stderr=subprocess.DEVNULL) as server:
        os.close(write)
        with os.fdopen(read) as answer:
            display = ":" + answer.readline().strip()
        try:
            yield display
        finally:
            server.terminate()


def processor_seconds(pid: int) -> float:
    """User and system time of all the threads of a process, the ended ones included."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mb(pid: int) -> float:
    line = next(line for line in Path(f"/proc/{pid}/status").read_text().splitlines() if line.startswith("VmRSS:"))
    return int(line.split()[1]) / 1024


def make_save(build: Path, home: str, floor: int, language: str | None = None) -> dict[str, list[int]]:
    """The buttons of the battle screen on that save, by name: their rectangles in canvas units from the top left."""
    script = f"skip-to {floor}\nstart\nwait 5\nui\nquit\n"
    command = [build / "quarvel-drive", "--home", home, "--time", str(int(time.time())), "-"]
    if language:
        command[1:1] = ["--language", language]
    output = subprocess.run(command, input=script, text=True, capture_output=True, check=True).stdout
    shown = next(json.loads(line) for line in output.splitlines() if '"buttons"' in line)
    return {button["name"]: button["rect"] for button in shown["buttons"]}


def window(build: Path, seconds: float, rounds: int, only: str | None):
    """The game's processor time and memory against a bare SDL loop's, on a display of their own, in one run."""
    # Each scene's save, and the taps that reach it: none stays at the title.
    scenes = {"title": (None, []), "floor 1": (1, [TITLE]), "floor 300": (300, [TITLE]),
              "soldier list": (300, [TITLE, SOLDIER_TAB])}
    results = {name: [] for name in scenes if only in (None, name)}
    with virtual_display() as display:
        for _ in range(rounds):
            for name in results:
                results[name].append(measure_window(build, display, seconds, *scenes[name]))
    for name, found in results.items():
        game, bare, ratio, drawn, screens, memory, bare_memory = map(statistics.median, zip(*found))
        print(f"{name}: the game {game:.3f} processors, the bare loop {bare:.3f}, {ratio:.1f} times; "
              f"{drawn:.0%} of frames drawn, {screens:.2f} screens filled a frame; "
              f"{memory:.0f} MB resident against {bare_memory:.0f} MB")


def measure_window(build: Path, display: str, seconds: float, floor: int | None, taps: list[tuple[str, str]]):
    with tempfile.TemporaryDirectory() as home:
        if floor and floor > 1:
            make_save(build, home, floor)
        with running_game(build, home, display) as game:
            wait_for_line(game, TITLE_READY)
            environment = {**os.environ, "DISPLAY": display}
            found = subprocess.run(["xdotool", "search", "--name", "^Quarvel$"], env=environment, capture_output=True,
                                   text=True, check=True).stdout.split()[0]
            for x, y in taps:
                subprocess.run(["xdotool", "mousemove", "--window", found, x, y, "click", "1"], env=environment,
                               check=True)
                time.sleep(TAP_SECONDS)
            reports = []

            def read_reports():
                for line in game.stderr:
                    if match := DRAWING.search(line):
                        reports.append(tuple(map(float, match.groups())))

            threading.Thread(target=read_reports, daemon=True).start()
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found], env=environment,
                                      capture_output=True, text=True, check=True).stdout
            size = dict(line.split("=") for line in geometry.split())
            bare_command = [build / "quarvel-bare-loop", size["WIDTH"], size["HEIGHT"]]
            with subprocess.Popen(bare_command, env=environment) as bare:
                time.sleep(SETTLING_SECONDS)
                start = [processor_seconds(game.pid), processor_seconds(bare.pid)]
                settled = len(reports)
                time.sleep(seconds)
                game_time, bare_time = (processor_seconds(p) - s for p, s in zip((game.pid, bare.pid), start))
                memory, bare_memory = resident_mb(game.pid), resident_mb(bare.pid)
                bare.terminate()
            measured = reports[settled:] or reports[-1:] or [(0, 1, 0)]
            drawn = sum(r[0] for r in measured) / sum(r[1] for r in measured)
            screens = statistics.mean(r[2] for r in measured)
    return (game_time / seconds, bare_time / seconds, game_time / bare_time, drawn, screens, memory, bare_memory)


class Log:
    """The game's log, read as it comes, so that a line can be awaited for a while."""

    def __init__(self, game: subprocess.Popen):
        self.lines = queue.Queue()
        threading.Thread(target=lambda: [self.lines.put(line) for line in game.stderr], daemon=True).start()

    def await_line(self, pattern: str | re.Pattern, seconds: float) -> re.Match | None:
        """The first line from now on that holds the pattern, or None when none came in time."""
        end = time.monotonic() + seconds
        with contextlib.suppress(queue.Empty):
            while (left := end - time.monotonic()) > 0:
                if found := re.search(pattern, self.lines.get(timeout=left)):
                    return found
        return None


def openings(build: Path, rounds: int, language: str):
    """The longest gap between frames after a tap that opens a list, in the real window on a floor-300 save, once the
    atlas is warm: the first opening, the next but one after closing it, and, for comparison, a tap that opens nothing
    just before."""
    results = {name: [] for name in OPENED_LISTS}
    with virtual_display() as display:
        for _ in range(rounds):
            for name, tab in OPENED_LISTS.items():
                results[name].append(measure_opening(build, display, language, tab))
    for name, found in results.items():
        first, again, quiet = zip(*found)
        gap, update, drawing = (statistics.median(figures) for figures in zip(*first))
        print(f"{name} in {language}: the first opening {gap:.1f} ms ({min(first)[0]:.1f} to {max(first)[0]:.1f}), "
              f"its slowest frame updating for {update:.1f} ms and drawing for {drawing:.1f}; "
              f"again {statistics.median(figures[0] for figures in again):.1f} ms; "
              f"a tap that opens nothing {statistics.median(figures[0] for figures in quiet):.1f} ms")


def measure_opening(build: Path, display: str, language: str, tab: str) -> tuple[tuple[float, ...], ...]:
    with tempfile.TemporaryDirectory() as home:
        buttons = make_save(build, home, 300, language)
        with running_game(build, home, display, language) as game:
            log = Log(game)
            if not log.await_line(TITLE_READY, WARMING_SECONDS):
                raise SystemExit("the title took no tap")
            environment = {**os.environ, "DISPLAY": display}
            found = subprocess.run(["xdotool", "search", "--name", "^Quarvel$"], env=environment, capture_output=True,
                                   text=True, check=True).stdout.split()[0]
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found], env=environment,
                                      capture_output=True, text=True, check=True).stdout
            scale = int(dict(line.split("=") for line in geometry.split())["WIDTH"]) / 720

            def tap(x: float, y: float) -> tuple[float, ...]:
                """The longest gap between frames after the tap, and what its frame spent updating and drawing, in
                milliseconds."""
                point = [str(round(x * scale)), str(round(y * scale))]
                subprocess.run(["xdotool", "mousemove", "--window", found, *point, "click", "1"], env=environment,
                               check=True)
                if not (gap := log.await_line(LONGEST_GAP, OPENING_SECONDS)):
                    raise SystemExit("the game logged no gap after a tap")
                time.sleep(OPENING_SECONDS)
                return tuple(map(float, gap.groups()))

            log.await_line(WARM, WARMING_SECONDS)
            tap(360, 640)
            # The battle may warm what the title did not hold.
            log.await_line(WARM, SETTLING_SECONDS)
            time.sleep(SETTLING_SECONDS)
            quiet = tap(*QUIET_POINT)
            x, y, width, height = buttons[tab]
            first = tap(x + width / 2, y + height / 2)
            tap(x + width / 2, y + height / 2)
            again = tap(x + width / 2, y + height / 2)
    return first, again, quiet


def minimised(build: Path):
    def report(name: str):
        def totals():
            return map(sum, zip(*map(scheduled, Path(f"/proc/{game.pid}/task").iterdir())))

        before = list(totals())
        time.sleep(RESTING_SECONDS)
        running, _, turns = ((after - earlier) / RESTING_SECONDS for after, earlier in zip(totals(), before))
        print(f"{name}: {running:.3%} of a processor, {turns:.1f} wake-ups a second")

    with (tempfile.TemporaryDirectory() as home, virtual_display() as display,
          running_game(build, home, display) as game):
        wait_for_line(game, TITLE_READY)
        report("shown")
        # With no window manager, this is what minimising comes to.
        subprocess.run(["xdotool", "search", "--name", "^Quarvel$", "windowunmap", "--sync"],
                       env={**os.environ, "DISPLAY": display}, check=True)
        time.sleep(2)
        report("minimised")


def rebuild(build: Path):
    def make(*target: str, **environment: str):
        command = ["cmake", "--build", build, "--target", *target]
        subprocess.run(command, env={**os.environ, **environment}, stdout=subprocess.DEVNULL, check=True)

    def used() -> float:
        return sum(resource.getrusage(resource.RUSAGE_CHILDREN)[:2])

    for source in ("src/battle/units/unit.cpp", "src/scenes/hud/hud_layout.cpp", "src/save/files/message_pack.cpp"):
        make("quarvel")
        (ROOT / source).touch()
        start, before = time.monotonic(), used()
        make("quarvel", CCACHE_DISABLE="1")
        print(f"{source}: {time.monotonic() - start:.1f} s, {used() - before:.1f} s of processor time")


if __name__ == "__main__":
    measurements = {function.__name__: function for function in (launch, window, openings, minimised, rebuild)}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("measurement", choices=measurements)
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--seconds", type=float, default=30, help="window: how long each scene is measured")
    parser.add_argument("--rounds", type=int, default=3, help="window: how often, for the medians")
    parser.add_argument("--only", choices=["title", "floor 1", "floor 300", "soldier list"], help="window: one scene")
    parser.add_argument("--language", choices=LOCALES, default="ja", help="openings: the game's language")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    if arguments.measurement == "window":
        window(build, arguments.seconds, arguments.rounds, arguments.only)
    elif arguments.measurement == "openings":
        openings(build, arguments.rounds, arguments.language)
    else:
        measurements[arguments.measurement](build)
