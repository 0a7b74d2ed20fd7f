#!/usr/bin/env python3
"""Starts the real game in a real window. Run it under Xvfb: xvfb-run tests/window/window_test.py BUILD_FOLDER"""

import fcntl
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE = 180  # Seconds. The machine may be busy with other tests.
ENVIRONMENT = {**os.environ, "LC_ALL": "C.UTF-8", "SDL_AUDIODRIVER": "dummy"}


def xdotool(*arguments) -> str:
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


def message_box(title="Quarvel cannot start") -> str:
    """The id of an open message box, or nothing. Unlike the game's window, a box has no class."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return next((line.split()[0] for line in tree.splitlines() if f'"{title}": ()' in line), "")


def drive(script: str, *options) -> dict:
    command = [BUILD / "quarvel-drive", *options, "-"]
    return json.loads(subprocess.run(command, input=script, stdout=subprocess.PIPE, text=True, check=True).stdout)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def launch(self, *options, environment=ENVIRONMENT, home=None) -> subprocess.Popen:
        command = [BUILD / "quarvel", "--home", self.home if home is None else home, *options]
        game = self.enterContext(subprocess.Popen(command, env=environment, stderr=subprocess.PIPE, text=True))
        self.addCleanup(game.kill)
        return game

    def until(self, condition, what: str):
        deadline = time.monotonic() + PATIENCE
        while not (result := condition()):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.2)
        return result

    def assert_refused(self, game: subprocess.Popen, naming: str, box=True):
        """A refusal is one line on standard error and, where there is a display, a message box to close."""
        if box:
            found = self.until(lambda: game.poll() is None and message_box(), "the message box")
            xdotool("key", "--window", found, "Return")
        message = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 1)
        self.assertIn(naming, message)
        self.assertEqual(message.count("\n"), 1, message)

    def test_clicks_and_the_back_key_lead_through_the_battle_to_a_clean_quit(self):
        buttons = drive("start\nback\nwait 1\nui")["buttons"]
        x, y, width, height = next(button["rect"] for button in buttons if button["text"] == "Yes")
        game = self.launch()
        window = self.until(lambda: xdotool("search", "--onlyvisible", "--name", "^Quarvel$"), "the window")
        # Half size, with a bar of 120 pixels on each side.
        xdotool("windowsize", "--sync", window, 600, 640, "windowfocus", window)

        def click(x, y):
            xdotool("mousemove", "--window", window, int(120 + x / 2), int(y / 2), "click", 1)

        def has_battled() -> bool:
            """The battle saves by itself. A copy of the home can be read while the game holds its lock."""
            for _ in range(10):
                click(360, 700)
                time.sleep(0.2)
            with tempfile.TemporaryDirectory() as copy:
                subprocess.run(["cp", "-r", self.home / "data", copy], stderr=subprocess.DEVNULL)
                state = drive("start\nstate", "--home", copy)
            return state["best_floor"] > 1

        def has_quit() -> bool:
            xdotool("key", "Escape")
            time.sleep(0.7)
            click(x + width / 2, y + height / 2)
            time.sleep(0.7)
            return game.poll() is not None

        self.until(has_battled, "heroes summoned by real clicks")
        self.until(has_quit, "the quit window's Yes")
        self.assertEqual((game.returncode, game.stderr.read()), (0, ""))

    def test_a_second_game_is_refused_and_a_signal_is_a_clean_quit(self):
        game = self.launch()
        self.until(lambda: any((self.home / "data").glob("v9387")), "the first save")
        self.assert_refused(self.launch(), str(self.home))
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_signal_ends_a_minimised_game_cleanly(self):
        """Minimised, it sleeps in its wait for events until something comes: the signal must wake it."""
        game = self.launch()
        self.until(lambda: any((self.home / "data").glob("v9387")), "the first save")
        window = self.until(lambda: xdotool("search", "--onlyvisible", "--name", "^Quarvel$"), "the window")
        xdotool("windowunmap", "--sync", window)
        time.sleep(1)
        game.send_signal(signal.SIGINT)
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_closing_the_terminal_is_a_clean_quit_and_verbose_lasts(self):
        game = self.launch("--verbose")
        self.until(lambda: any((self.home / "data").glob("v9387")), "the first save")
        game.send_signal(signal.SIGHUP)
        log = game.communicate(timeout=PATIENCE)[1]
        self.assertEqual(game.returncode, 0)
        self.assertIn("InitInstMana.Init()", log)

    def test_a_signal_at_the_box_of_a_refused_start_takes_the_box_along(self):
        (self.home / "settings.toml").write_text("[save\n")
        game = self.launch()
        self.until(message_box, "the message box")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE), -signal.SIGTERM)
        self.until(lambda: not message_box(), "the box to close")

    def test_a_signal_ends_a_game_whose_saving_failed_without_a_box(self):
        """The log says that saving had stopped: a box would hold the end for someone who may not be there."""
        failing = {"LD_PRELOAD": BUILD / "fault_injector.so", "FAULTS_ROOT": self.home / "data", "FAULTS_CALL": "rename",
                   "FAULTS_AT": "1", "FAULTS_FOREVER": "1", "FAULTS_ERRNO": "5"}
        game = self.launch(environment={**ENVIRONMENT, **{key: str(value) for key, value in failing.items()}})
        self.until(lambda: xdotool("search", "--onlyvisible", "--name", "^Quarvel$"), "the window")
        time.sleep(3)  # The start saves at once.
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE), 0)
        self.assertFalse(message_box("Quarvel"))
        self.assertIn("Saving has stopped", game.stderr.read())

    def test_a_second_signal_ends_a_stuck_game_after_a_last_save(self):
        """The game is stuck writing to a full pipe, as to a terminal that the player stopped with Ctrl-S."""
        reading, writing = os.pipe()
        self.addCleanup(os.close, reading)
        fcntl.fcntl(writing, fcntl.F_SETPIPE_SZ, 4096)
        command = [BUILD / "quarvel", "--home", self.home, "--verbose"]
        game = self.enterContext(subprocess.Popen(command, env=ENVIRONMENT, stderr=writing))
        self.addCleanup(game.kill)
        save = self.home / "data" / "v9387"
        self.until(save.exists, "the first save")
        window = self.until(lambda: xdotool("search", "--onlyvisible", "--name", "^Quarvel$"), "the window").split()[0]
        os.set_blocking(writing, False)  # The game's standard error too, as they share the pipe's end: for a moment.
        for piece in (b"-" * 512, b"-"):
            try:
                while True:
                    os.write(writing, piece)
            except BlockingIOError:
                pass
        os.set_blocking(writing, True)
        os.close(writing)
        main_thread = Path(f"/proc/{game.pid}/wchan")

        def stuck() -> bool:
            xdotool("mousemove", "--window", window, 300, 300, "click", 1)  # Its log tells of the click a second later.
            time.sleep(1.5)
            return main_thread.read_text().endswith("pipe_write")  # anon_pipe_write on newer kernels

        self.until(stuck, "the game to be stuck")
        saved = save.stat().st_mtime_ns
        game.send_signal(signal.SIGTERM)
        time.sleep(4)
        self.assertIsNone(game.poll(), "a stuck game takes no quit")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(10), -signal.SIGTERM)
        self.assertGreater(save.stat().st_mtime_ns, saved, "the last save")
        self.assertGreater(drive("start\nstate", "--home", self.home)["coins"], "")

    def test_a_bad_start_gives_one_line(self):
        self.assert_refused(self.launch("--nonsense"), "--nonsense", box=False)  # typed in a terminal
        self.assert_refused(self.launch(home=""), "--home")
        blind = {key: value for key, value in ENVIRONMENT.items() if not key.endswith("DISPLAY")}
        self.assert_refused(self.launch(environment=blind), "display", box=False)
        self.assert_refused(self.launch(environment={**blind, "DISPLAY": ":4093"}), "display", box=False)
        (self.home / "settings.toml").write_text("[save\n")
        self.assert_refused(self.launch(), "settings.toml")


if __name__ == "__main__":
    unittest.main()
