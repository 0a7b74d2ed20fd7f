"""The orchestra: which sound of a General MIDI SoundFont plays each instrument that a score names."""

from dataclasses import dataclass

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"  # Debian's fluid-soundfont-gm
DRUMS = 9  # the channel of the percussion kit


@dataclass(frozen=True)
class Instrument:
    """A melodic program (0-127), or a kit `key` that sounds whatever pitch is written.

    `ring` lets a plucked or struck note sound on for that many seconds past its written length, since a note-off damps
    it; `held` is the share of its length that a blown or bowed note is held, so that repeated notes are heard apart.
    """

    program: int = 0
    key: int | None = None
    ring: float = 0.0
    held: float = 1.0


INSTRUMENTS = {
    # plucked and struck
    "harp": Instrument(46, ring=1.2),
    "pizzicato": Instrument(45, ring=0.15),
    "bass": Instrument(32, ring=0.1),
    "marimba": Instrument(12, ring=0.5),
    "xylophone": Instrument(13, ring=0.4),
    "celesta": Instrument(8, ring=1.5),
    "glockenspiel": Instrument(9, ring=0.8),
    "chime": Instrument(9, ring=0.15),  # the same, damped soon
    "bell": Instrument(112, ring=0.6),  # small tinkling bells
    "block": Instrument(115, ring=0.1),  # a tuned wood block
    "timpani": Instrument(47, ring=1.0),
    # blown and bowed
    "flute": Instrument(73, held=0.95),
    "clarinet": Instrument(71, held=0.95),
    "horn": Instrument(60, held=0.95),
    "brass": Instrument(61, held=0.9),
    "strings": Instrument(48, held=0.97),
    "breath": Instrument(121),  # air through a reed, with no tone
    # the kit
    "kick": Instrument(key=35),
    "tambourine": Instrument(key=54),
    "cymbal": Instrument(key=49),
    "triangle": Instrument(key=81),
    "shaker": Instrument(key=70),
}
