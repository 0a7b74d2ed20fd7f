#!/usr/bin/python3
"""Renders scores/ into assets/audio/ and prints measurements of the encoded files.

usage: render.py [NAME...]    such as music/day or effects/buy; all by default
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

import score as notation
from instruments import INSTRUMENTS, RATE, clock

SCORES = Path(__file__).resolve().parent / "scores"
OUTPUT = SCORES.parents[2] / "assets" / "audio"
TAIL_SECONDS = 6  # room for the last notes and their reverberation
PEAK_LIMIT = -1.5  # dBFS
SILENCE = 0.002

# The two K-weighting filters of ITU-R BS.1770, as (numerator, denominator) at 48 kHz.
K_WEIGHTING = [
    ([1.53512486, -2.69169619, 1.19839281], [1, -1.69065929, 0.73248077]),
    ([1, -2, 1], [1, -1.99004745, 0.99007225]),
]


def perform(score, rng, looped):
    """The dry stereo mix. Tunes get a player's slight unevenness; effects stay exact."""
    beat = 60 / score.tempo
    mix = np.zeros((round(score.beats * beat * RATE) + TAIL_SECONDS * RATE, 2))
    for note in score.notes:
        samples = INSTRUMENTS[note.voice.instrument](440 * 2 ** ((note.pitch - 69) / 12), note.length * beat, rng)
        start, gain = note.start * beat, note.voice.gain
        if looped:
            start += rng.uniform(0, 0.009)
            gain *= rng.uniform(0.92, 1) * (1 if note.start % score.meter == 0 else 0.9 if note.start % 1 == 0 else 0.8)
        angle = (note.voice.pan + 1) * np.pi / 4
        first = round(start * RATE)
        mix[first : first + len(samples)] += np.outer(samples * gain, [np.cos(angle), np.sin(angle)])
    return mix


def reverberate(mix, score, rng):
    """Convolves each channel with its own decaying noise, darkened like a stone hall."""
    t = clock(score.room)
    size = 1 << (len(mix) + len(t)).bit_length()
    frequencies = np.fft.rfftfreq(size, 1 / RATE)
    colour = frequencies / np.hypot(frequencies, 200) / np.hypot(1, frequencies / 3000)
    for channel in mix.T:
        response = rng.standard_normal(len(t)) * 1000 ** (-t / score.room) * np.clip((t - 0.015) / 0.03, 0, 1)
        hall = np.fft.rfft(response / np.linalg.norm(response), size) * colour
        channel += score.reverb * np.fft.irfft(np.fft.rfft(channel, size) * hall, size)[: len(mix)]


def wrap(mix):
    """Lays what rings past the last bar over the first, so that the loop has no seam."""
    tail = TAIL_SECONDS * RATE
    mix[:tail] += mix[-tail:]
    return mix[:-tail]


def trim(mix):
    mix = mix[: np.flatnonzero(np.abs(mix).max(axis=1) > SILENCE * np.abs(mix).max())[-1]]
    fade = RATE // 50
    mix[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return mix


def loudness(mix, looped):
    """LUFS: of the whole of a tune, or of the loudest 400 ms of an effect."""
    window = int(0.4 * RATE)
    size = 1 << (len(mix) + window).bit_length()
    z = np.exp(2j * np.pi * np.fft.rfftfreq(size, 1 / RATE) / 48000)
    weight = np.prod([np.polyval(top, z) / np.polyval(bottom, z) for top, bottom in K_WEIGHTING], axis=0)
    energy = np.cumsum(sum(np.fft.irfft(np.fft.rfft(channel, size) * weight) ** 2 for channel in mix.T))
    power = energy[-1] / len(mix) if looped else (energy[window:] - energy[:-window]).max() / window
    return -0.691 + 10 * np.log10(power)


def encode(mix, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", "--raw-rate", str(RATE), "--quality", "4", "--serial", "1", "-o", path, "-"]
    subprocess.run(command, input=np.round(mix * 32767).astype("<i2").tobytes(), check=True)


def measure(name, path, looped):
    """Checks what the player will hear: the decoded file."""
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path], capture_output=True, check=True).stdout
    mix = np.frombuffer(raw, "<i2").reshape(-1, 2) / 32768
    peak = 20 * np.log10(np.abs(mix).max())
    report = f"{name:18} {len(mix) / RATE:6.2f} s  peak {peak:5.1f} dBFS  {loudness(mix, looped):5.1f} LUFS"
    if looped:
        seam, usual = np.abs(mix[0] - mix[-1]).max(), np.percentile(np.abs(np.diff(mix, axis=0)), 99)
        report += f"  step at the seam {seam:.4f} (99% of steps are under {usual:.4f})"
        if seam > usual:
            sys.exit(f"{report}\n{name} clicks where it loops")
    print(report)
    if peak > PEAK_LIMIT:
        sys.exit(f"{name} is too loud: lower its level")


def render(name):
    score = notation.load(SCORES / f"{name}.txt")
    looped = name.startswith("music/")
    rng = np.random.default_rng(1)
    mix = perform(score, rng, looped)
    reverberate(mix, score, rng)
    mix = wrap(mix) if looped else trim(mix)
    mix *= 10 ** ((score.level - loudness(mix, looped)) / 20)
    path = OUTPUT / f"{name}.ogg"
    encode(np.clip(mix, -1, 1), path)
    measure(name, path, looped)


if __name__ == "__main__":
    for each in sys.argv[1:] or sorted(f"{path.parent.name}/{path.stem}" for path in SCORES.glob("*/*.txt")):
        render(each)
