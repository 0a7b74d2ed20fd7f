#!/usr/bin/env python3
"""Starts the real game in a real window. Run it under Xvfb: xvfb-run tests/window/window_test.py BUILD_FOLDER"""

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


def message_box() -> str:
    """The id of the open message box of a refused start, or nothing."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return next((line.split()[0] for line in tree.splitlines() if '"Quarvel cannot start"' in line), "")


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
