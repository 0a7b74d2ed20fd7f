"""Reads a text score into a list of timed notes. README.md describes the notation."""

import re
from dataclasses import dataclass, field

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


@dataclass
class Voice:
    instrument: str
    gain: float
    pan: float  # -1 left to 1 right


@dataclass
class Note:
    voice: Voice
    start: float  # beats
    length: float  # beats
    pitch: int  # MIDI number


@dataclass
class Score:
    tempo: float = 120  # beats a minute
    meter: float = 4  # beats a bar
    reverb: float = 0.2  # level of the room against the dry sound
    room: float = 1.8  # seconds for the room to die away
    level: float = -18  # loudness, LUFS
    tail: float = 0  # an effect's seconds of dying away past its last bar; 0 lets it ring out
    beats: float = 0
    notes: list = field(default_factory=list)


def pitch(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def read_bars(text, meter):
    """Returns (start, length, names) for all but the rests, and the total length."""
    events, now, length = [], 0.0, 1.0
    for number, bar in enumerate(text.strip(" |").split("|"), 1):
        for token in bar.split():
            names, _, beats = token.partition(":")
            length = float(beats) if beats else length
            if names != "r":
                events.append((now, length, names.split("+")))
            now += length
        if abs(now - number * meter) > 1e-6:
            raise ValueError(f"this bar is not {meter:g} beats long: {bar.strip()}")
    return events, now


class Section:
    """Some bars of music: written lines, and patterns that follow the section's harmony."""

    def __init__(self):
        self.harmony = []  # bars, each a list of chord names that share it equally
        self.lines = {}  # voice name -> text
        self.patterns = {}  # voice name -> pattern name

    def notes(self, meter, chords, patterns):
        """Returns (voice name, start, length, pitch) tuples and the section's length."""
        found, lengths = [], {len(self.harmony) * meter} - {0}
        for voice, text in self.lines.items():
            events, length = read_bars(text, meter)
            lengths.add(round(length, 6))
            found += [(voice, start, beats, pitch(name)) for start, beats, names in events for name in names]
        for voice, pattern in self.patterns.items():
            events, _ = read_bars(patterns[pattern], meter)
            for number, bar in enumerate(self.harmony):
                for start, beats, degrees in events:
                    chord = chords[bar[int(start / meter * len(bar))]]
                    found += [(voice, number * meter + start, beats, chord[int(degree)]) for degree in degrees]
        if len(lengths) != 1:
            raise ValueError(f"the lines of a section differ in length: {sorted(lengths)}")
        return found, lengths.pop()


def load(path):
    score, voices, chords, patterns = Score(), {}, {}, {}
    section = Section()
    sections, order = {"": section}, [""]
    for line in path.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        word, *rest = line.split()
        if word in ("tempo", "meter", "reverb", "room", "level", "tail"):
            setattr(score, word, float(rest[0]))
        elif word == "voice":
            voices[rest[0]] = Voice(rest[1], float(rest[2]), float(rest[3]))
        elif word == "chord":
            chords[rest[0]] = [pitch(name) for name in rest[1:]]
        elif word == "pattern":
            patterns[rest[0]] = " ".join(rest[1:])
        elif word == "section":
            section = sections[rest[0]] = Section()
        elif word == "harmony":
            section.harmony += [bar.split() for bar in " ".join(rest).strip(" |").split("|")]
        elif word == "play":
            section.patterns.update(pair.split("=") for pair in rest)
        elif word == "order":
            order = rest
        elif word in voices:
            section.lines[word] = section.lines.get(word, "") + " ".join(rest).strip(" |") + " | "
        else:
            raise ValueError(f"{path.name}: unknown word '{word}'")
    for name in order:
        found, length = sections[name].notes(score.meter, chords, patterns)
        score.notes += [Note(voices[voice], score.beats + start, beats, key) for voice, start, beats, key in found]
        score.beats += length
    return score
