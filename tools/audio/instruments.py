"""The orchestra. An instrument maps (hertz, seconds held, random generator) to mono samples."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi
HIGHEST_PARTIAL = 9000  # Hz; anything brighter tires the ear over a long sitting


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(t, attack, release):
    """Rises from and falls to exact silence, so that no note clicks."""
    ramp = np.minimum(np.minimum(t / attack, (t[-1] - t) / release), 1)
    return np.sin(ramp * np.pi / 2) ** 2


def band_noise(count, centre, octaves, rng):
    frequencies = np.fft.rfftfreq(count, 1 / RATE) + 1
    shape = np.exp(-((np.log2(frequencies / centre) / octaves) ** 2))
    noise = np.fft.irfft(np.fft.rfft(rng.standard_normal(count)) * shape, count)
    return noise / noise.std()


def struck(partials, ring, attack=0.003):
    """Plucked or struck. `partials` are (ratio, level, decay seconds at middle C); `ring` outlasts the note."""

    def play(hertz, seconds, rng):
        t = clock(seconds + ring)
        shorter = (hertz / 262) ** 0.35
        tone = sum(
            level * np.exp(-t * shorter / decay) * np.sin(TAU * hertz * ratio * t)
            for ratio, level, decay in partials
            if hertz * ratio < HIGHEST_PARTIAL
        )
        return tone * envelope(t, attack, ring)

    return play


def sustained(harmonics, attack, release, vibrato=0.0, breath=0.0, players=(0,)):
    """Blown or bowed. Overtones swell after the fundamental; `players` are detunings in cents."""

    def play(hertz, seconds, rng):
        t = clock(seconds * 0.95 + release)
        tone = np.zeros_like(t)
        for cents in players:
            waver = vibrato * np.clip((t - 0.18) / 0.4, 0, 1) * np.sin(TAU * rng.uniform(4.7, 5.3) * t)
            phase = TAU * np.cumsum(hertz * 2 ** (cents / 1200) * (1 + waver)) / RATE + rng.uniform(0, TAU)
            for number, level in enumerate(harmonics, 1):
                if level and hertz * number < HIGHEST_PARTIAL:
                    tone += level * (1 - np.exp(-t / (attack * 0.3 * number))) * np.sin(number * phase)
        if breath:
            tone += breath * band_noise(len(t), hertz * 2, 0.7, rng) * (0.35 + np.exp(-t / 0.06))
        return tone * (0.75 + 0.25 * np.exp(-t / 0.6)) * envelope(t, attack, release) / len(players) ** 0.5

    return play


def drum(hertz, seconds, rng):
    t = clock(0.7)
    phase = TAU * np.cumsum(hertz * (1 + 0.5 * np.exp(-t / 0.02))) / RATE
    skin = np.sin(phase) * np.exp(-t / 0.17) + 0.4 * np.sin(1.5 * phase) * np.exp(-t / 0.09)
    return (skin + 0.15 * band_noise(len(t), 500, 1.2, rng) * np.exp(-t / 0.025)) * envelope(t, 0.002, 0.2)


def shaker(hertz, seconds, rng):
    t = clock(0.11)
    return band_noise(len(t), hertz * 2, 0.5, rng) * np.exp(-t / 0.03) * envelope(t, 0.012, 0.03)


def swoosh(hertz, seconds, rng):
    """Air and a soft tone that slide up an octave into the written pitch."""
    t = clock(seconds + 0.05)
    phase = TAU * np.cumsum(hertz * 2 ** (t / t[-1] - 1)) / RATE
    return np.sin(phase) * (0.6 + 0.5 * band_noise(len(t), 120, 1.5, rng)) * envelope(t, seconds * 0.5, seconds * 0.5)


INSTRUMENTS = {
    "harp": struck([(n, n**-1.7, 0.9 / n**0.8) for n in range(1, 9)], ring=0.9, attack=0.004),
    "pizzicato": struck([(n, n**-1.3, 0.2 / n**0.7) for n in range(1, 9)], ring=0.15, attack=0.006),
    "bass": struck([(1, 1, 0.6), (2, 0.6, 0.35), (3, 0.28, 0.2), (4, 0.12, 0.12), (5, 0.05, 0.08)], 0.12, 0.008),
    "marimba": struck([(1, 1, 0.36), (4, 0.25, 0.08), (9.9, 0.05, 0.025)], ring=0.4),
    "celesta": struck([(1, 1, 1.3), (2, 0.22, 0.6), (4, 0.12, 0.25), (6.27, 0.03, 0.08)], ring=1.2),
    "chime": struck([(1, 1, 0.2), (2.01, 0.3, 0.13), (2.76, 0.16, 0.07), (5.4, 0.06, 0.03)], 0.25, 0.002),
    "block": struck([(1, 1, 0.055), (2, 0.2, 0.03), (3.9, 0.1, 0.012)], ring=0.06, attack=0.002),
    "flute": sustained([1, 0.28, 0.11, 0.03, 0.012], 0.045, 0.12, vibrato=0.004, breath=0.025),
    "clarinet": sustained([1, 0.04, 0.42, 0.05, 0.16, 0.02, 0.05], 0.04, 0.11, vibrato=0.0015, breath=0.01),
    "horn": sustained([0.9, 0.62, 0.36, 0.19, 0.09, 0.04, 0.02], 0.05, 0.15, vibrato=0.002, breath=0.006),
    "strings": sustained([n**-1.5 for n in range(1, 9)], 0.3, 0.5, vibrato=0.003, players=(-6, 0, 7)),
    "drum": drum,
    "shaker": shaker,
    "swoosh": swoosh,
}
