#!/usr/bin/python3
"""Measures a sound effect that the player may start many times a second, against the music it plays over.

usage: taps.py [--effect effects/summon] [--rate 10] [--from SECONDS] [--seconds SECONDS] [--out FOLDER]

It plays what the game's mixer would: the day tune at the music's default volume and, over it, the effect once every
1/RATE s at the effects' default volume, each start a one-shot that overlaps the ones before (they share one source of
the pool, and the cool-down is shorter than the gap), summed and clamped to 16 bits. It prints, K-weighted as BS.1770
weighs loudness:

- the effect's presence: its loudest 100 ms against the loudest tune's whole, both at their volumes;
- the mix against the day tune alone over the same stretch: the whole of it, and its 400 ms and 3 s windows.

With --out it writes the single effect and the mix as WAV files and draws their spectrograms with sox.
"""

import argparse
import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
ROOT = Path(__file__).resolve().parents[2]
AUDIO = ROOT / "assets" / "audio"
MUSIC_VOLUME, EFFECT_VOLUME = 0.36, 0.6  # the default levels' volumes
PRESENCE = 3  # dB: the least that an effect's loudest 100 ms stands over the loudest tune
OVER_MUSIC = 8  # dB: the most that the mix may stand over the day tune

# The two K-weighting filters of ITU-R BS.1770, as (numerator, denominator) at 48 kHz.
K_WEIGHTING = [
    ([1.53512486, -2.69169619, 1.19839281], [1, -1.69065929, 0.73248077]),
    ([1, -2, 1], [1, -1.99004745, 0.99007225]),
]


def decode(name):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", str(AUDIO / f"{name}.ogg")], capture_output=True)
    raw.check_returncode()
    return np.frombuffer(raw.stdout, "<i2").reshape(-1, 2) / 32768


def weighted_power(mix):
    """The K-weighted power of each sample, summed over the channels."""
    size = 1 << (2 * len(mix)).bit_length()
    z = np.exp(2j * np.pi * np.fft.rfftfreq(size, 1 / RATE) / 48000)
    weight = np.prod([np.polyval(top, z) / np.polyval(bottom, z) for top, bottom in K_WEIGHTING], axis=0)
    return sum(np.fft.irfft(np.fft.rfft(channel, size) * weight)[: len(mix)] ** 2 for channel in mix.T)


def lufs(power):
    return -0.691 + 10 * np.log10(max(power, 1e-20))


def windows(mix, seconds, step=0.01):
    """LUFS of each window of that many seconds, at steps of 10 ms."""
    power = weighted_power(mix)
    window = int(seconds * RATE)
    energy = np.concatenate([[0], np.cumsum(power)])
    ends = np.arange(window, len(power) + 1, int(step * RATE))
    return -0.691 + 10 * np.log10(np.maximum((energy[ends] - energy[ends - window]) / window, 1e-20))


def whole(mix):
    return lufs(weighted_power(mix).mean())


def taps(effect, music, rate, seconds):
    """The music with the effect started every 1/rate s from its start, as the mixer sums them."""
    frames = int(seconds * RATE)
    mix = MUSIC_VOLUME * music[:frames].copy()
    gap = RATE / rate
    for start in np.round(np.arange(0, frames, gap)).astype(int):
        end = min(frames, start + len(effect))
        mix[start:end] += EFFECT_VOLUME * effect[: end - start]
    return np.clip(mix, -1, 32767 / 32768)


def spectrogram(mix, path, title):
    wav = path.with_suffix(".wav")
    samples = np.round(np.clip(mix, -1, 1) * 32767).astype("<i2")
    command = ["sox", "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "2", "-", str(wav)]
    subprocess.run(command, input=samples.tobytes(), check=True)
    subprocess.run(["sox", str(wav), "-n", "spectrogram", "-t", title, "-o", str(path)], check=True)


def loudest(tunes):
    """LUFS of the loudest tune at the music's volume, and its name."""
    return max((whole(MUSIC_VOLUME * tune), name) for name, tune in tunes.items())


def presence(effect, tune):
    """dB by which the effect's loudest 100 ms at its volume stands over a tune's LUFS."""
    return windows(EFFECT_VOLUME * effect, 0.1).max() - tune


def over_day(effect, day, rate):
    """LU by which the whole day tune with the effect started `rate` times a second stands over the tune alone."""
    return whole(taps(effect, day, rate, len(day) / RATE)) - whole(MUSIC_VOLUME * day)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--effect", default="effects/summon")
    parser.add_argument("--rate", type=float, default=10, help="starts a second")
    parser.add_argument("--from", dest="start", type=float, default=0, help="where in the day tune the mix begins")
    parser.add_argument("--seconds", type=float, help="of the mix; to the day tune's end by default")
    parser.add_argument("--out", type=Path, help="a folder for the WAV files and spectrograms")
    arguments = parser.parse_args()

    effect = decode(arguments.effect)
    tunes = {name: decode(f"music/{name}") for name in ("title", "day", "evening")}
    day = tunes["day"][int(arguments.start * RATE) :]
    seconds = arguments.seconds or len(day) / RATE
    tune, name = loudest(tunes)
    stands = presence(effect, tune)
    print(f"{arguments.effect}: {len(effect) / RATE:.3f} s, loudest 100 ms {tune + stands:.1f} LUFS at its volume")
    print(f"  loudest tune: {name}, {tune:.1f} LUFS at its volume; presence {stands:+.1f} dB")

    mix = taps(effect, day, arguments.rate, seconds)
    alone = MUSIC_VOLUME * day[: len(mix)]
    over = whole(mix) - whole(alone)
    print(f"  {arguments.rate:g} a second over the day tune, {seconds:.1f} s from {arguments.start:g} s:")
    print(f"    whole: mix {whole(mix):.1f} LUFS, day tune {whole(alone):.1f} LUFS, {over:+.1f} LU")
    for span in (0.4, 3):
        ahead = windows(mix, span) - windows(alone, span)
        print(f"    {span:g} s windows: {np.median(ahead):+.1f} LU median, {ahead.max():+.1f} LU at most")
    verdict = []
    if stands < PRESENCE:
        verdict.append(f"the effect is not {PRESENCE} dB over the loudest tune")
    if over > OVER_MUSIC:
        verdict.append(f"the mix is more than {OVER_MUSIC} dB over the day tune")
    print("  " + ("; ".join(verdict) if verdict else "both hold"))

    if arguments.out:
        arguments.out.mkdir(parents=True, exist_ok=True)
        stem = arguments.effect.replace("/", "_")
        spectrogram(EFFECT_VOLUME * effect, arguments.out / f"{stem}.png", f"{arguments.effect} at its volume")
        spectrogram(
            mix,
            arguments.out / f"{stem}_{arguments.rate:g}_a_second.png",
            f"{arguments.effect} {arguments.rate:g} a second over the day tune",
        )
        spectrogram(alone, arguments.out / "day_alone.png", "the day tune alone")
    return 1 if verdict else 0


if __name__ == "__main__":
    raise SystemExit(main())
