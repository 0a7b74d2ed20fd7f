#!/usr/bin/python3
"""Mistreats the real game in a real window, and checks that the save survives. See docs/robustness.md.

    tools/survival_test.py BUILD_FOLDER kills [--count N] [--lanes N] [--seed N]
    unshare -rm tools/survival_test.py BUILD_FOLDER full-disk [--shot FILE.png]

The second mounts a small file system, for which `unshare` gives it the right.
"""

import argparse
import contextlib
import ctypes
import hashlib
import os
import random
import select
import statistics
import struct
import subprocess
import tempfile
import time
import tomllib
import zlib
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

# What this needs of Debian, as listed in tools/packages.txt: installed first where missing.
INSTALL = 'source scripts/common.sh && install_missing_packages "$@"'
subprocess.run(["bash", "-c", INSTALL, "-", "python3-msgpack"], cwd=Path(__file__).resolve().parents[1], check=True)

import msgpack  # noqa: E402

CLOUD, DEVICE = "v9387", "v9987"
CREATED, UPDATED, PTO15 = 0, 2, 36  # Keys of a record; docs/save-format.md has them all.
PLAY_TIME_SLOTS = slice(4, 6)
KILL_WINDOW = 4  # Seconds, from the launch or from the battle's first save.
PATIENCE = 120
SOME_PROGRESS = "reach 60\nstart\ngive coins 1e12\ngive soldier 0 50\ngive soldier 1 50\nwait 30\n"


def check(holds, what: str):
    if not holds:
        raise SystemExit(f"FAILED: it does not hold that {what}")


def drive(home: Path, script: str):
    command = [options.build / "quarvel-drive", "--home", home, "--time", str(int(time.time())), "-"]
    subprocess.run(command, input=script, text=True, check=True)


def read_record(file: Path) -> list:
    """With none of the game's own code. Fails on any damage."""
    save = tomllib.loads((options.build / "assets/settings.toml").read_text(encoding="utf-8"))["save"]
    secret = hashlib.pbkdf2_hmac("sha1", save["password"].encode(), save["salt"].encode(), 1000, 32).hex()
    command = ["openssl", "enc", "-d", "-aes-128-cbc", "-K", secret[:32], "-iv", secret[32:], "-in", file]
    return msgpack.unpackb(zlib.decompress(subprocess.check_output(command)), strict_map_key=False)


def play_time(record: list) -> float:
    return sum(record[PTO15][PLAY_TIME_SLOTS])


@contextlib.contextmanager
def running(command, **arguments):
    with subprocess.Popen([str(word) for word in command], text=True, **arguments) as process:
        try:
            yield process
        finally:
            process.kill()


@contextlib.contextmanager
def display(width=180, height=348):
    """An X server that the game's window fills. It is small by default, as every pixel is drawn in software."""
    command = ["Xvfb", "-displayfd", 1, "-noreset", "-screen", 0, f"{width}x{height}x24"]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as server:
        number = server.stdout.readline().strip()
        environment = {"DISPLAY": f":{number}", "SDL_AUDIODRIVER": "dummy", "LP_NUM_THREADS": "1", "LC_ALL": "C.UTF-8"}
        subprocess.run(["xdotool", "mousemove", str(width // 2), str(height // 3)], env=os.environ | environment)
        yield os.environ | environment
        server.terminate()  # So that it removes its socket.
        server.wait()


def launch(home: Path, environment):
    return running([options.build / "quarvel", "--home", home], env=environment, stderr=subprocess.PIPE)


def player(environment):
    """Taps the title and the field. Back closes whatever has opened, or else saves."""
    turn = "click --repeat 5 --delay 150 1 key Escape".split()
    return running(["xdotool", *turn * 200], env=environment, stderr=subprocess.DEVNULL)


class FolderWatch:
    """Hears from the kernel when a write begins and when it is complete."""

    BEGUN, COMPLETE = 0x2, 0x80  # IN_MODIFY, IN_MOVED_TO

    def __init__(self, folder: Path):
        libc = ctypes.CDLL(None)
        self.descriptor = libc.inotify_init1(os.O_CLOEXEC)
        libc.inotify_add_watch(self.descriptor, bytes(folder), self.BEGUN | self.COMPLETE)
        self.completed = {}  # File name to the time of its last write.

    def wait(self, seconds: float, only_until_a_write_begins=False):
        deadline = time.monotonic() + seconds
        while select.select([self.descriptor], [], [], max(deadline - time.monotonic(), 0))[0]:
            events, begun = os.read(self.descriptor, 1 << 16), False
            while events:
                _, mask, _, length = struct.unpack_from("iIII", events)
                if mask & self.COMPLETE:
                    self.completed[events[16 : 16 + length].rstrip(b"\0").decode()] = time.time()
                begun |= bool(mask & self.BEGUN)
                events = events[16 + length :]
            if begun and only_until_a_write_begins:
                return


def wait_for_the_battle(data: Path, played: float, watch: FolderWatch):
    """Only the battle counts play time."""
    deadline = time.monotonic() + PATIENCE
    while play_time(read_record(data / CLOUD)) == played:
        check(time.monotonic() < deadline, "the game reaches its battle and saves")
        watch.wait(0.5)


@dataclass
class Kill:
    in_battle: bool
    in_a_write: bool
    since_last_write: float | None


def kill_once(home: Path, environment, watch: FolderWatch, dice: random.Random) -> Kill:
    data = home / "data"
    before = read_record(data / CLOUD)
    watch.completed.clear()
    launched = time.time()
    with launch(home, environment) as game, player(environment):
        if dice.random() < 0.75:
            wait_for_the_battle(data, play_time(before), watch)
        watch.wait(dice.uniform(0, KILL_WINDOW))
        # A write takes a millisecond or so: chance alone would hardly ever hit one.
        if dice.random() < 0.5:
            watch.wait(6, only_until_a_write_begins=True)
        check(game.poll() is None, "the game runs until it is killed")
        game.kill()
        killed = time.time()
        complaints = game.communicate()[1]
    watch.wait(0)

    check(not complaints, f"the game has no complaint: {complaints}")
    check(not (home / "unreadable").exists(), "every launch can read its files")
    records = {name: read_record(data / name) for name in (CLOUD, DEVICE)}
    for name, record in records.items():
        # The stamp is in whole seconds, and is taken before the write.
        check(record[UPDATED] >= watch.completed.get(name, 0) - 2, f"{name} is as new as its last write")
    after = records[CLOUD]
    print(".", end="", flush=True)
    check(after[CREATED] == before[CREATED] and play_time(after) >= play_time(before), "the same game goes on")
    return Kill(
        in_battle=play_time(after) > play_time(before),
        in_a_write=any(file.stat().st_mtime >= launched for file in data.glob("*.tmp")),
        since_last_write=killed - watch.completed[CLOUD] if CLOUD in watch.completed else None,
    )


def kill_lane(lane: int) -> list[Kill]:
    dice = random.Random(f"{options.seed} {lane}")
    with tempfile.TemporaryDirectory() as folder, display() as environment:
        home = Path(folder)
        drive(home, SOME_PROGRESS)
        watch = FolderWatch(home / "data")
        kills = [kill_once(home, environment, watch, dice) for _ in range(lane, options.count, options.lanes)]
        drive(home, "start\nexpect best_floor >= 60\nexpect errors == 0\n")
        return kills


def kills():
    with ThreadPoolExecutor(options.lanes) as pool:
        kills = sum(pool.map(kill_lane, range(options.lanes)), [])
    ages = [max(kill.since_last_write, 0) for kill in kills if kill.since_last_write is not None]
    print(f"\n{len(kills)} kills, every save whole")
    print(f"{sum(kill.in_battle for kill in kills)} after the battle had saved")
    print(f"{sum(kill.in_a_write for kill in kills)} in the middle of a write")
    print(f"seconds since the last write: median {statistics.median(ages):.1f}, most {max(ages):.1f}")


def fill(disk: Path):
    with contextlib.suppress(OSError), open(disk / "filler", "wb", buffering=0) as filler:
        while True:
            filler.write(bytes(4096))


def full_disk():
    with tempfile.TemporaryDirectory() as folder, contextlib.ExitStack() as cleanup, display(360, 696) as environment:
        disk, home = Path(folder), Path(folder) / "home"
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=32m", "small", disk], check=True)
        cleanup.callback(subprocess.run, ["umount", disk])
        drive(home, SOME_PROGRESS)
        cloud = home / "data" / CLOUD
        before = play_time(read_record(cloud))

        with launch(home, environment) as game:
            with player(environment):
                wait_for_the_battle(cloud.parent, before, FolderWatch(cloud.parent))
            fill(disk)
            subprocess.run("xdotool sleep 3 key Escape sleep 3 key Escape".split(), env=environment)
            check("Saving has stopped" in game.stderr.readline(), "the game notices the full disk")
            saved = cloud.read_bytes()
            time.sleep(1)
            if options.shot:
                subprocess.run(["import", "-window", "root", options.shot], env=environment)
            with player(environment):
                time.sleep(20)
            game.terminate()
            check(game.wait() == 0, "the game plays on, and quits cleanly")

        # The driver can read the screen. It starts on the disk that is still full.
        drive(home, "wait 10\nexpect-text storage\nback\nstart\n")
        check(cloud.read_bytes() == saved, "the earlier save is untouched")
        (disk / "filler").unlink()
        drive(home, "start\nexpect best_floor >= 60\nexpect-no-text storage\nexpect errors == 0\n")
        check(not (home / "unreadable").exists(), "the earlier save loads")
    print("the game plays on a full disk, says so, and the earlier save loads")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=Path)
    parser.add_argument("test", choices=["kills", "full-disk"])
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--lanes", type=int, default=2, help="games that run side by side, each in its own home")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--shot", help="where to put a picture of the screen once the disk is full")
    options = parser.parse_args()
    kills() if options.test == "kills" else full_disk()
