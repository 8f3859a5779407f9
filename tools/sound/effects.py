"""The game's seven sound effects, each a function returning a mono signal.
Peak level is set later by render.py; here only the shape and balance.
Random parts use fixed seeds, so every run gives the same samples.
"""
import math
import random

import dsp
from dsp import seconds


def button():
    """Soft click: a short wooden 'tock' with a tiny noise tick on top."""
    body = dsp.sweep_tone(1400, 950, 0.07, partials=((1, 1.0), (2.3, 0.15)), sweep_time=0.025)
    body = dsp.envelope_exp(body, 0.001, 0.012)
    low = dsp.envelope_exp(dsp.sweep_tone(520, 420, 0.07), 0.001, 0.018)
    tick = dsp.envelope_exp(dsp.bandpass(dsp.noise(seconds(0.07), random.Random(11)), 3500, 1.2), 0.0005, 0.003)
    sig = [b + 0.6 * l + 0.5 * t for b, l, t in zip(body, low, tick)]
    return dsp.fade_edges(sig, 0.001, 0.01)


def start():
    """Pop for a pawn leaving base: a rising 'bloop' like a cork or a bubble."""
    pop = dsp.sweep_tone(320, 980, 0.28, partials=((1, 1.0), (2, 0.18), (3, 0.05)), sweep_time=0.07)
    pop = dsp.envelope_exp(pop, 0.002, 0.06)
    puff = dsp.envelope_exp(dsp.bandpass(dsp.noise(seconds(0.28), random.Random(12)), 1800, 0.8), 0.001, 0.012)
    return dsp.fade_edges([p + 0.25 * q for p, q in zip(pop, puff)], 0.001, 0.03)


def kick():
    """Kick: a soft thump, then a whoosh of air rising in pitch and fading."""
    length = 0.6
    thump = dsp.sweep_tone(150, 48, length, partials=((1, 1.0), (2, 0.2)), sweep_time=0.09)
    thump = dsp.envelope_exp(thump, 0.002, 0.07)
    air = dsp.bandpass(dsp.noise(seconds(length), random.Random(13)), 300, 2.5, centre_end=2800)
    air = dsp.lowpass(air, 5000)
    air = dsp.envelope_points(air, [(0.0, 0.0), (0.03, 0.15), (0.2, 1.0), (0.34, 0.55), (0.6, 0.0)])
    # The band-pass leaves the noise quieter than the thump; lift it to balance.
    return dsp.fade_edges([t + 2.2 * a for t, a in zip(thump, air)], 0.001, 0.02)


def _bell(freq, duration):
    # Glockenspiel-like: fundamental plus the slightly inharmonic partials of a bar.
    return dsp.partials_tone(freq, duration, [(1, 1.0, 0.55), (2.76, 0.35, 0.18), (5.40, 0.12, 0.07),
                                              (8.93, 0.04, 0.03)], attack=0.002, release=0.05)


def end():
    """Chime for a pawn reaching home: a quick rising arpeggio of bells, G C E G."""
    out = dsp.silence(1.3)
    for k, freq in enumerate((783.99, 1046.50, 1318.51, 1567.98)):
        dsp.mix_into(out, _bell(freq, 1.3 - 0.09 * k), seconds(0.09 * k), 0.8 if k < 3 else 1.0)
    return dsp.fade_edges(out, 0.001, 0.15)


def _brass(freq, duration, vibrato=0.0):
    """A mellow brass-like voice: harmonics falling off as 1/n^1.3 behind a soft low-pass."""
    partials = [(h, 1.0 / h ** 1.3, None) for h in range(1, 9)]
    tone = dsp.partials_tone(freq, duration, partials, attack=0.025, release=0.08, gate=duration - 0.08)
    if vibrato:
        # Gentle swell instead of pitch vibrato: cheap and it cannot detune the chord.
        tone = [x * (1.0 - vibrato + vibrato * math.cos(dsp.TWO_PI * 5.0 * i / dsp.SAMPLE_RATE))
                for i, x in enumerate(tone)]
    return dsp.lowpass(tone, 3200)


def victory():
    """Short fanfare: G C E rising to a held C major chord, with a light shimmer."""
    out = dsp.silence(1.9)
    lead = [(0.00, 392.00, 0.14), (0.13, 523.25, 0.14), (0.26, 659.25, 0.14), (0.39, 783.99, 0.32),
            (0.70, 659.25, 0.14), (0.83, 783.99, 0.14)]
    for t, f, d in lead:
        dsp.mix_into(out, _brass(f, d + 0.06), seconds(t), 0.8)
    for f, g in ((1046.50, 0.8), (783.99, 0.45), (659.25, 0.4), (523.25, 0.45)):
        dsp.mix_into(out, _brass(f, 0.95, vibrato=0.12), seconds(0.96), g)
    shimmer = dsp.highpass(dsp.noise(seconds(0.9), random.Random(16)), 6000)
    dsp.mix_into(out, dsp.envelope_exp(shimmer, 0.005, 0.25), seconds(0.96), 0.18)
    return dsp.fade_edges(out, 0.001, 0.12)


def failure():
    """Soft 'aw': three muted notes stepping down, the last sagging in pitch."""
    out = dsp.silence(1.55)
    notes = [(0.00, 392.00, 392.00, 0.26), (0.28, 369.99, 369.99, 0.26), (0.56, 349.23, 311.13, 0.95)]
    for t, f0, f1, d in notes:
        partials = tuple((h, 1.0 / h ** 1.6) for h in range(1, 7))
        tone = dsp.sweep_tone(f0, f1, d, partials=partials, sweep_time=d)
        tone = dsp.envelope_points(tone, [(0.0, 0.0), (0.04, 1.0), (d - 0.12, 0.8), (d, 0.0)])
        # A broad band-pass near 700 Hz gives the muted, vowel-like 'aw' colour.
        tone = [0.55 * x + 0.9 * y for x, y in zip(tone, dsp.bandpass(tone, 700, 1.2))]
        dsp.mix_into(out, tone, seconds(t))
    return dsp.fade_edges(dsp.lowpass(out, 2500), 0.001, 0.05)


def dice():
    """Dice rattle: a die clattering in a cup, hits coming faster and softer."""
    rng = random.Random(17)
    length = 0.62
    out = dsp.silence(length)
    t, gap, level = 0.0, 0.075, 1.0
    while t < length - 0.06:
        n = seconds(0.05)
        click = dsp.envelope_exp(dsp.bandpass(dsp.noise(n, rng), rng.uniform(2500, 4500), 2.0), 0.0003, 0.006)
        ring = dsp.envelope_exp(dsp.partials_tone(rng.uniform(1800, 3000), 0.05, [(1, 1.0, None), (1.6, 0.4, None)],
                                                  attack=0.0005, release=0.002), 0.0003, 0.012)
        knock = dsp.envelope_exp(dsp.partials_tone(rng.uniform(520, 760), 0.05, [(1, 1.0, None)],
                                                   attack=0.0005, release=0.002), 0.0005, 0.015)
        hit = [1.3 * c + 0.35 * r + 0.45 * k for c, r, k in zip(click, ring, knock)]
        dsp.mix_into(out, hit, seconds(t), level * rng.uniform(0.7, 1.0))
        t += gap * rng.uniform(0.75, 1.25)
        gap *= 0.9
        level *= 0.9
    return dsp.fade_edges(out, 0.0005, 0.03)


EFFECTS = {
    "yx_Button": button,
    "yx_Start": start,
    "yx_Kick": kick,
    "yx_End": end,
    "yx_Victory": victory,
    "yx_Failure": failure,
    "yx_dice": dice,
}
