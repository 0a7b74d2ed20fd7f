#!/usr/bin/python3
"""Renders scores/ into assets/audio/ and checks the encoded files.

usage: render.py [NAME...]    such as music/day or effects/buy; all by default
"""

import subprocess
import sys
import tempfile
from pathlib import Path

# What this needs of Debian, as listed in tools/packages.txt: installed first where missing.
PACKAGES = ["fluidsynth", "fluid-soundfont-gm", "python3-mido", "python3-numpy", "vorbis-tools"]
ROOT = Path(__file__).resolve().parents[2]
INSTALL = 'source scripts/common.sh && install_missing_packages "$@"'
subprocess.run(["bash", "-c", INSTALL, "-", *PACKAGES], cwd=ROOT, check=True)

import mido  # noqa: E402
import numpy as np  # noqa: E402

import ogg  # noqa: E402
import score as notation  # noqa: E402
import taps  # noqa: E402
from instruments import DRUMS, INSTRUMENTS, SOUNDFONT  # noqa: E402

RATE = 44100
SCORES = ROOT / "tools" / "audio" / "scores"
OUTPUT = ROOT / "assets" / "audio"
TAIL_SECONDS = 6  # room for the last notes and their reverberation
PEAK_LIMIT = -1.5  # dBFS
SILENCE = 0.002
# Effects that a player may start this many times a second, every one heard.
TAPPED = {"summon": 10}
BRIGHT = 8000  # Hz
DULLING_LIMIT = 6  # dB of the bright share that mixing and encoding may lose
LIKENESS_LIMIT = 6  # dB: two effects whose fingerprints differ by less would be taken for one another
RUN_ON = 8192  # samples past a tune's end that the encoder sees, four of its longest blocks
SEAM_TRIES = 8
QUALITY = {"music": 1, "effects": 3}  # oggenc's scale

# The two K-weighting filters of ITU-R BS.1770, as (numerator, denominator) at 48 kHz.
K_WEIGHTING = [
    ([1.53512486, -2.69169619, 1.19839281], [1, -1.69065929, 0.73248077]),
    ([1, -2, 1], [1, -1.99004745, 0.99007225]),
]


def midi(notes, instrument, pan, beat, meter, length, rng, looped):
    """One player's notes as a MIDI file timed in seconds.

    Tunes get a player's slight unevenness; effects stay exact.
    """
    channel = DRUMS if instrument.key is not None else 0
    starts, events = {}, []
    for note in notes:
        start, velocity = note.start * beat, 100.0
        if looped:
            start += rng.uniform(0, 0.009)
            accent = 1 if note.start % meter == 0 else 0.9 if note.start % 1 == 0 else 0.8
            velocity *= rng.uniform(0.92, 1) * accent
        key = note.pitch if instrument.key is None else instrument.key
        starts.setdefault(key, []).append(start)
        end = start + note.length * beat * instrument.held + instrument.ring
        events.append([start, 1, key, round(velocity), end])
    for key, times in starts.items():
        times.sort()
    # A note stops where the same key sounds again, so that its note-off does not cut the next one short.
    offs = []
    for start, _, key, _, end in events:
        later = [time for time in starts[key] if time > start]
        offs.append([min([end, *later[:1]]), 0, key, 0, None])
    timeline = sorted(events + offs, key=lambda event: event[:2])
    track = mido.MidiTrack()
    track.append(mido.MetaMessage("set_tempo", tempo=1_000_000))  # a beat a second: ticks count tenths of milliseconds
    if channel != DRUMS:
        track.append(mido.Message("program_change", channel=channel, program=instrument.program))
    track.append(mido.Message("control_change", channel=channel, control=7, value=127))
    track.append(mido.Message("control_change", channel=channel, control=10, value=round(64 + 63 * pan)))
    now = 0
    for time, is_on, key, velocity, _ in timeline:
        tick = round(time * 10_000)
        kind = "note_on" if is_on else "note_off"
        track.append(mido.Message(kind, channel=channel, note=key, velocity=velocity, time=tick - now))
        now = tick
    # Holds the synthesizer open past the last note-off, so that its release is rendered.
    hold = max(0, round(length * 10_000) - now)
    track.append(mido.Message("control_change", channel=channel, control=11, value=127, time=hold))
    song = mido.MidiFile(ticks_per_beat=10_000)
    song.tracks.append(track)
    return song


def synthesize(song, frames):
    """Stereo samples of a MIDI file, dry: the hall is added afterwards, to the whole mix."""
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder) / "player.mid", Path(folder) / "player.raw"
        song.save(source)
        command = ["fluidsynth", "-q", "-n", "-i", "-R", "0", "-C", "0", "-g", "0.4", "-r", str(RATE)]
        subprocess.run([*command, "-T", "raw", "-O", "float", "-F", result, SOUNDFONT, source], check=True)
        samples = np.fromfile(result, "<f4").reshape(-1, 2).astype(float)
    return np.pad(samples, ((0, max(0, frames - len(samples))), (0, 0)))[:frames]


def perform(score, rng, looped):
    """The dry stereo mix. Each player is set to its gain in loudness while it plays, as gated loudness tells it."""
    beat = 60 / score.tempo
    frames = round(score.beats * beat * RATE) + TAIL_SECONDS * RATE
    mix = np.zeros((frames, 2))
    players = {}
    for note in score.notes:
        players.setdefault(id(note.voice), (note.voice, []))[1].append(note)
    for voice, notes in players.values():
        song = midi(notes, INSTRUMENTS[voice.instrument], voice.pan, beat, score.meter, frames / RATE, rng, looped)
        samples = synthesize(song, frames)
        mix += samples * voice.gain * 10 ** (-gated_loudness(samples) / 20)
    return mix


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def reverberate(mix, score, rng):
    """Convolves each channel with its own decaying noise, darkened like a stone hall."""
    t = clock(score.room)
    size = 1 << (len(mix) + len(t)).bit_length()
    frequencies = np.fft.rfftfreq(size, 1 / RATE)
    colour = frequencies / np.hypot(frequencies, 200) / np.hypot(1, frequencies / 4000)
    for channel in mix.T:
        response = rng.standard_normal(len(t)) * 1000 ** (-t / score.room) * np.clip((t - 0.015) / 0.03, 0, 1)
        hall = np.fft.rfft(response / np.linalg.norm(response), size) * colour
        channel += score.reverb * np.fft.irfft(np.fft.rfft(channel, size) * hall, size)[: len(mix)]


def wrap(mix):
    """Lays what rings past the last bar over the first, so that the loop has no seam."""
    tail = TAIL_SECONDS * RATE
    mix[:tail] += mix[-tail:]
    return mix[:-tail]


def cut_tail(mix, score):
    """Past the last bar, the effect dies away evenly, by 60 dB over the score's tail: a sound that comes with every tap
    would otherwise pile up into a wash."""
    end = round(score.beats * 60 / score.tempo * RATE)
    t = np.arange(len(mix) - end) / RATE
    mix[end:] *= (1000 ** (-t / score.tail))[:, None]
    return mix


def trim(mix):
    mix = mix[: np.flatnonzero(np.abs(mix).max(axis=1) > SILENCE * np.abs(mix).max())[-1]]
    fade = RATE // 50
    mix[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return mix


def block_powers(mix):
    """The K-weighted power of each 400 ms, at steps of 100 ms."""
    window, step = int(0.4 * RATE), int(0.1 * RATE)
    mix = np.pad(mix, ((0, max(0, window - len(mix))), (0, 0)))
    size = 1 << (len(mix) + window).bit_length()
    z = np.exp(2j * np.pi * np.fft.rfftfreq(size, 1 / RATE) / 48000)
    weight = np.prod([np.polyval(top, z) / np.polyval(bottom, z) for top, bottom in K_WEIGHTING], axis=0)
    weighted = sum(np.fft.irfft(np.fft.rfft(channel, size) * weight)[: len(mix)] ** 2 for channel in mix.T)
    energy = np.concatenate([[0], np.cumsum(weighted)])
    ends = np.arange(window, len(mix) + 1, step)
    return (energy[ends] - energy[ends - window]) / window, energy[-1] / len(mix)


def loudness(mix, looped):
    """LUFS: of the whole of a tune, or of the loudest 400 ms of an effect."""
    blocks, whole = block_powers(mix)
    return -0.691 + 10 * np.log10(whole if looped else blocks.max())


def gated_loudness(mix):
    """LUFS of the parts that sound, gated as BS.1770 does: the measure of a player that rests at times."""
    blocks, _ = block_powers(mix)
    blocks = blocks[blocks > 10 ** ((-70 + 0.691) / 10)]
    blocks = blocks[blocks > blocks.mean() / 10]
    return -0.691 + 10 * np.log10(blocks.mean())


def bright_share(mix):
    """dB of the energy above BRIGHT against the whole."""
    power = np.abs(np.fft.rfft(mix.mean(axis=1))) ** 2
    return 10 * np.log10(power[np.fft.rfftfreq(len(mix), 1 / RATE) > BRIGHT].sum() / power.sum())


def fingerprint(mix):
    """The spectrum's shape in octaves from 63 Hz to 16 kHz, in dB against the whole, of the first 50 ms (the attack),
    the next 200 ms and the rest: what tells one effect from another."""
    mono, bounds = mix.mean(axis=1), [0, RATE // 20, RATE // 4, max(len(mix), RATE // 4 + 64)]
    mono = np.pad(mono, (0, bounds[-1] - len(mono)))
    centres, shape = 62.5 * 2.0 ** np.arange(9), []
    for start, end in zip(bounds, bounds[1:]):
        part = mono[start:end] * np.hanning(end - start)
        power, frequencies = np.abs(np.fft.rfft(part)) ** 2, np.fft.rfftfreq(end - start, 1 / RATE)
        octaves = [power[(f / 2**0.5 <= frequencies) & (frequencies < f * 2**0.5)].sum() for f in centres]
        shape += list(10 * np.log10(np.maximum(octaves, 1e-12) / power.sum()))
    return np.maximum(shape, -60)


def encode(mix, quality):
    command = ["oggenc", "--quiet", "--raw", "--raw-rate", str(RATE), "--quality", str(quality), "--serial", "1"]
    samples = np.round(np.clip(mix, -1, 1) * 32767).astype("<i2").tobytes()
    return subprocess.run([*command, "-o", "-", "-"], input=samples, capture_output=True, check=True).stdout


def decode(data):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", "-"], input=data, capture_output=True, check=True)
    return np.frombuffer(raw.stdout, "<i2").reshape(-1, 2) / 32768


def encode_loop(mix, quality):
    """A lossy codec errs a little everywhere, and at a loop's seam the errors of its two ends meet as a step. So the
    tune is encoded with its start once more after its end, which the stream then leaves out: that run-on decodes as the
    codec's own continuation of the end, and the start is nudged towards it until the two join."""
    start, fade = mix.copy(), 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, RUN_ON))[:, None]
    tries = []
    for _ in range(SEAM_TRIES):
        data = encode(np.concatenate([start, mix[:RUN_ON]]), quality)
        whole = decode(data)
        tries.append((seam_step(whole[: len(mix)]), len(tries), data, whole))
        if tries[-1][0] <= 1:
            break
        start[:RUN_ON] -= (whole[:RUN_ON] - whole[len(mix) : len(mix) + RUN_ON]) * fade
    *_, data, whole = min(tries)
    stream = ogg.cut(data, len(mix))
    if not np.array_equal(decode(stream), whole[: len(mix)]):
        raise RuntimeError("the cut stream does not decode as the whole one began")
    return stream


def seam_step(mix):
    """How far the sample after the last one strays from where the last ones head, against the same at the steps
    nearby: a wave that runs on across the seam gives about 1."""
    curve = np.abs(np.diff(np.concatenate([mix[-3:], mix[:3]]), 2, axis=0))
    nearby = np.abs(np.diff(np.concatenate([mix[-RATE // 100 :], mix[: RATE // 100]]), 2, axis=0))
    return curve[1:3].max() / np.percentile(nearby, 99)


def measure(name, path, looped, frames, dry_bright):
    """Checks what the player will hear: the decoded file."""
    mix = decode(path.read_bytes())
    peak = 20 * np.log10(np.abs(mix).max())
    bright = bright_share(mix)
    report = f"{name:18} {len(mix) / RATE:6.2f} s  peak {peak:5.1f} dBFS  {loudness(mix, looped):5.1f} LUFS"
    report += f"  above 8 kHz {bright:5.1f} dB  {path.stat().st_size // 1024:4} KiB"
    faults = []
    if looped:
        seam = seam_step(mix)
        report += f"  seam {seam:4.2f}"
        if seam > 1:
            faults.append("clicks where it loops")
        if len(mix) != frames:
            faults.append(f"lasts {len(mix)} samples, not the score's {frames}")
    if peak > PEAK_LIMIT:
        faults.append("is too loud: lower its level")
    if bright < dry_bright - DULLING_LIMIT:
        faults.append(f"has lost its brightness: {dry_bright:.1f} dB above 8 kHz before the mix")
    print(report)
    return [f"{name} {fault}" for fault in faults]


def render(name):
    score = notation.load(SCORES / f"{name}.txt")
    looped = name.startswith("music/")
    rng = np.random.default_rng(1)
    mix = perform(score, rng, looped)
    dry_bright = bright_share(mix)
    reverberate(mix, score, rng)
    if not looped and score.tail:
        mix = cut_tail(mix, score)
    mix = wrap(mix) if looped else trim(mix)
    mix *= 10 ** ((score.level - loudness(mix, looped)) / 20)
    path = OUTPUT / f"{name}.ogg"
    quality = QUALITY[name.split("/")[0]]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(encode_loop(mix, quality) if looped else encode(mix, quality))
    return measure(name, path, looped, round(score.beats * 60 / score.tempo * RATE), dry_bright)


def compare():
    """Checks the effects against the tunes and against one another, rendered now or before."""
    tunes = {path.stem: decode(path.read_bytes()) for path in sorted(OUTPUT.glob("music/*.ogg"))}
    effects = {path.stem: decode(path.read_bytes()) for path in sorted(OUTPUT.glob("effects/*.ogg"))}
    faults, (loudest, _) = [], taps.loudest(tunes)
    for name, mix in effects.items():
        if taps.presence(mix, loudest) < taps.PRESENCE:
            faults.append(f"effects/{name} is not {taps.PRESENCE} dB above the loudest tune, {loudest:.1f} LUFS")
    for name, rate in TAPPED.items():
        over = taps.over_day(effects[name], tunes["day"], rate)
        print(f"effects/{name} {rate} times a second stands {over:.1f} LU over the day tune")
        if over > taps.OVER_MUSIC:
            faults.append(f"effects/{name} {rate} times a second drowns the day tune")
    shapes = {name: fingerprint(mix) for name, mix in effects.items()}
    names = list(shapes)
    likeness = [
        (np.sqrt(np.mean((shapes[a] - shapes[b]) ** 2)), a, b) for i, a in enumerate(names) for b in names[i + 1 :]
    ]
    for difference, a, b in sorted(likeness)[:3]:
        print(f"the fingerprints of {a} and {b} differ by {difference:.1f} dB")
    faults += [f"effects/{a} and {b} sound alike" for difference, a, b in likeness if difference < LIKENESS_LIMIT]
    return faults


if __name__ == "__main__":
    chosen = sys.argv[1:] or sorted(f"{path.parent.name}/{path.stem}" for path in SCORES.glob("*/*.txt"))
    faults = [fault for name in chosen for fault in render(name)] + compare()
    if faults:
        sys.exit("\n".join(faults))
