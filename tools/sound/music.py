"""The three music loops, written as chord charts, note lists and
accompaniment patterns, and the arranger that turns them into one loop
period of samples.

Each loop is a whole number of bars and every beat a whole number of
samples, so the loop length is exact. Notes are mixed into a circular
buffer: a tail that rings past the last bar continues at the first, so the
end of the loop flows into its start with nothing faded at the seam.
"""
import math
import random

import dsp

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_of(name):
    """'C4' -> 60, 'F#5' -> 78, 'Bb3' -> 58."""
    pitch, octave = name[:-1], int(name[-1])
    semitone = NOTE_INDEX[pitch[0]] + pitch[1:].count("#") - pitch[1:].count("b")
    return 12 * (octave + 1) + semitone


def freq_of(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def chord_tones(chord, octave):
    """Root, third and fifth (midi numbers) of 'C', 'Am', 'F#m' ... with the root in `octave`."""
    minor = chord.endswith("m")
    root = midi_of((chord[:-1] if minor else chord) + str(octave))
    return [root, root + (3 if minor else 4), root + 7]


# ---- voices: (frequency, duration in s) -> samples --------------------------

def v_epiano(f, d):
    return dsp.partials_tone(f, d + 0.25, [(1, 1.0, 1.1), (2, 0.22, 0.45), (3, 0.06, 0.2), (7.1, 0.015, 0.04)],
                             attack=0.004, release=0.2, gate=d)


def v_ocarina(f, d):
    return dsp.partials_tone(f, d + 0.1, [(1, 1.0, None), (2, 0.07, None), (3, 0.1, None), (4, 0.02, None)],
                             attack=0.03, release=0.08, gate=d)


def v_marimba(f, d):
    return dsp.partials_tone(f, max(d, 0.3) + 0.15, [(1, 1.0, 0.38), (3.93, 0.22, 0.05), (9.8, 0.04, 0.012)],
                             attack=0.0015, release=0.1, gate=max(d, 0.3))


def v_pluck(f, d):
    return dsp.partials_tone(f, d + 0.1, [(1, 1.0, 0.3), (2, 0.45, 0.14), (3, 0.2, 0.07), (4, 0.1, 0.04)],
                             attack=0.003, release=0.08, gate=d)


def v_pad(f, d):
    return dsp.partials_tone(f, d + 0.5, [(1, 0.6, None), (1.0035, 0.5, None), (2, 0.08, None)],
                             attack=0.35, release=0.5, gate=d)


def v_bass(f, d):
    return dsp.partials_tone(f, d + 0.08, [(1, 1.0, 0.9), (2, 0.6, 0.4), (3, 0.3, 0.2), (4, 0.08, 0.1)],
                             attack=0.006, release=0.06, gate=d)


def d_kick(rng):
    s = dsp.sweep_tone(120, 45, 0.3, sweep_time=0.08)
    return dsp.envelope_exp(s, 0.002, 0.09)


def d_snare(rng):
    n = dsp.seconds(0.2)
    body = dsp.envelope_exp(dsp.bandpass(dsp.noise(n, rng), 1800, 0.9), 0.001, 0.05)
    tone = dsp.envelope_exp(dsp.sweep_tone(210, 180, 0.2), 0.001, 0.035)
    return [1.6 * b + 0.4 * t for b, t in zip(body, tone)]


def d_shaker(rng):
    s = dsp.highpass(dsp.noise(dsp.seconds(0.09), rng), 7000)
    return dsp.envelope_exp(s, 0.008, 0.022)


def d_block_high(rng):
    return dsp.partials_tone(880, 0.12, [(1, 1.0, 0.035), (2.7, 0.35, 0.015)], attack=0.0008, release=0.02)


def d_block_low(rng):
    return dsp.partials_tone(660, 0.12, [(1, 1.0, 0.04), (2.7, 0.3, 0.015)], attack=0.0008, release=0.02)


def d_tom(rng):
    s = dsp.sweep_tone(175, 118, 0.35, partials=((1, 1.0), (1.5, 0.2)), sweep_time=0.12)
    return dsp.envelope_exp(s, 0.002, 0.15)


VOICES = {"epiano": v_epiano, "ocarina": v_ocarina, "marimba": v_marimba, "pluck": v_pluck,
          "pad": v_pad, "bass": v_bass}
DRUMS = {"kick": d_kick, "snare": d_snare, "shaker": d_shaker, "block_hi": d_block_high,
         "block_lo": d_block_low, "tom": d_tom}


# ---- the loops --------------------------------------------------------------
# melody: one string per bar, "note:beats" items, "r" a rest; each bar must
#   fill exactly its beats.
# bass: (beat, "R" root / "F" fifth / "O" octave, beats), root in E2..D#3.
# comp: ("arp", [(beat, tone, beats)]) with tone 0..3 = root, third, fifth,
#   octave in `comp_octave`; or ("stab", [(beat, beats)]) for a whole triad.
# drums: (beat, drum, level).

LOOPS = {
    # Main menu: calm, warm, C major, electric-piano tune over a gentle arpeggio.
    "bg_UI": dict(
        bpm=100, beats_per_bar=4, swing=0.5, seed=101,
        chords="C Am F G C Am F G Am Em F C Dm G F G",
        lead="epiano",
        melody=[
            "E5:1 G5:1 C6:1.5 B5:.5", "A5:2 G5:1 E5:1", "F5:1 A5:1 C6:1 A5:1", "G5:3 r:1",
            "E5:1 G5:1 C6:1 D6:1", "E6:2 C6:1 A5:1", "C6:1.5 A5:.5 F5:1 A5:1", "G5:2 B5:1 D6:1",
            "C6:1 B5:.5 A5:.5 E5:2", "G5:1 B5:1 E6:2", "D6:1 C6:1 A5:1 F5:1", "G5:2 E5:1 G5:1",
            "F5:1 A5:1 D6:1.5 C6:.5", "B5:2 G5:1 r:1", "A5:1 C6:1 F6:1 E6:.5 D6:.5", "D6:2 B5:1 r:1",
        ],
        bass=[(0, "R", 1.9), (2, "F", 0.9), (3, "R", 0.9)],
        comp=("arp", [(0, 0, .5), (.5, 2, .5), (1, 3, .5), (1.5, 2, .5),
                      (2, 1, .5), (2.5, 2, .5), (3, 3, .5), (3.5, 2, .5)]),
        comp_voice="pluck", comp_octave=4,
        drums=[(0, "kick", 0.5), (0.5, "shaker", 0.5), (1.5, "shaker", 0.5), (2.5, "shaker", 0.5),
               (3.5, "shaker", 0.5)],
        levels=dict(lead=0.5, comp=0.16, bass=0.32, pad=0.09, drums=0.22),
    ),
    # Ludo: bright and bouncy, G major, ocarina tune over off-beat stabs.
    "bg_Flay": dict(
        bpm=120, beats_per_bar=4, swing=0.5, seed=102,
        chords="G D Em C G D C D Em C G D C Am D D",
        lead="ocarina",
        melody=[
            "B4:.5 D5:.5 G5:1 F#5:.5 G5:.5 A5:1", "F#5:1.5 E5:.5 D5:1 A4:1", "G5:.5 F#5:.5 E5:1 B4:1 E5:1",
            "G5:1 E5:1 C5:1.5 D5:.5",
            "B4:.5 D5:.5 G5:1 A5:.5 B5:.5 D6:1", "A5:1.5 F#5:.5 D5:1 F#5:1", "E5:1 G5:1 C6:1 B5:.5 A5:.5",
            "A5:2 F#5:1 r:1",
            "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1", "G5:1 E5:.5 G5:.5 C6:2", "B5:1 A5:.5 G5:.5 D5:1 G5:1",
            "F#5:1 A5:1 D6:1 C6:.5 A5:.5",
            "G5:1 E5:1 G5:1 C6:1", "C6:1 A5:.5 G5:.5 E5:1 A5:1", "F#5:1 A5:1 D6:1.5 C6:.5", "A5:1 F#5:1 D5:1 r:1",
        ],
        bass=[(0, "R", 0.8), (1, "O", 0.8), (2, "F", 0.8), (3, "O", 0.8)],
        comp=("stab", [(.5, .3), (1.5, .3), (2.5, .3), (3.5, .3)]),
        comp_voice="pluck", comp_octave=4,
        drums=[(0, "kick", 0.6), (1, "snare", 0.35), (2, "kick", 0.6), (3, "snare", 0.35)]
              + [(b / 2, "shaker", 0.5 if b % 2 else 0.3) for b in range(8)],
        levels=dict(lead=0.42, comp=0.14, bass=0.3, pad=0.06, drums=0.24),
    ),
    # Snakes and ladders: playful, swung, A minor, marimba tune and wood blocks.
    "bg_Snake": dict(
        bpm=105, beats_per_bar=4, swing=0.64, seed=103,
        chords="Am F C G Am F G G F G Am Am F G E E",
        lead="marimba",
        melody=[
            "A4:.5 C5:.5 E5:1 D5:.5 C5:.5 A4:1", "C5:.5 D5:.5 F5:1 E5:.5 D5:.5 C5:1",
            "E5:1 G5:.5 E5:.5 D5:.5 C5:.5 G4:1", "D5:1.5 B4:.5 G4:1 r:1",
            "A4:.5 C5:.5 E5:1 G5:.5 E5:.5 D5:1", "C5:.5 A4:.5 C5:1 F5:1 A5:1",
            "G5:1 E5:.5 D5:.5 B4:1 D5:1", "G5:2 D5:.5 E5:.5 G5:1",
            "A5:1 G5:.5 F5:.5 C5:1 F5:1", "G5:1 D5:.5 E5:.5 G5:1 B5:1",
            "A5:1.5 G5:.5 E5:1 C5:1", "E5:.5 D5:.5 C5:.5 D5:.5 E5:2",
            "F5:.5 E5:.5 F5:.5 A5:.5 C6:2", "B5:.5 A5:.5 G5:.5 D5:.5 G5:2",
            "G#5:1 E5:.5 G#5:.5 B5:1 G#5:1", "E5:1 D5:1 B4:1 G#4:1",
        ],
        bass=[(0, "R", 0.9), (1.5, "F", 0.4), (2, "R", 0.9), (3, "O", 0.4), (3.5, "F", 0.4)],
        comp=("stab", [(1, .4), (3, .4)]),
        comp_voice="marimba", comp_octave=4,
        drums=[(0, "tom", 0.5), (2, "tom", 0.4), (0.5, "block_hi", 0.35), (1.5, "block_lo", 0.3),
               (2.5, "block_hi", 0.35), (3.5, "block_lo", 0.3), (3.75, "block_hi", 0.2)]
              + [(b / 2, "shaker", 0.25) for b in range(8)],
        levels=dict(lead=0.5, comp=0.18, bass=0.32, pad=0.08, drums=0.26),
    ),
}


def parse_bar(text, beats_per_bar, bar_no):
    notes, beat = [], 0.0
    for item in text.split():
        name, length = item.split(":")
        length = float(length)
        if name != "r":
            notes.append((beat, midi_of(name), length))
        beat += length
    assert abs(beat - beats_per_bar) < 1e-9, f"bar {bar_no + 1} holds {beat} beats, not {beats_per_bar}"
    return notes


class Arranger:
    """Places notes on a circular buffer of one loop period."""

    def __init__(self, loop):
        self.loop = loop
        self.beat_samples = dsp.SAMPLE_RATE * 60 / loop["bpm"]
        assert self.beat_samples == int(self.beat_samples), "a beat must be a whole number of samples"
        self.bars = len(loop["chords"].split())
        self.length = int(self.bars * loop["beats_per_bar"] * self.beat_samples)
        self.buffer = [0.0] * self.length
        self.cache = {}

    def time_of(self, beat):
        """Sample position of a beat, with off-beat eighths pushed late by the swing ratio."""
        whole = math.floor(beat)
        frac = beat - whole
        s = self.loop["swing"]
        warped = frac * 2 * s if frac <= 0.5 else s + (frac - 0.5) * 2 * (1 - s)
        return int(round((whole + warped) * self.beat_samples))

    def play(self, voice, midi, start_beat, beats, gain):
        start, end = self.time_of(start_beat), self.time_of(start_beat + beats)
        key = (voice, midi, end - start)
        if key not in self.cache:
            self.cache[key] = VOICES[voice](freq_of(midi), (end - start) / dsp.SAMPLE_RATE)
        dsp.mix_into(self.buffer, self.cache[key], start, gain, wrap=True)

    def hit(self, drum, start_beat, gain, variants):
        dsp.mix_into(self.buffer, variants[drum][int(start_beat * 2) % len(variants[drum])],
                     self.time_of(start_beat), gain, wrap=True)


def render(name):
    """Returns one loop period of the named music, not yet normalised."""
    loop = LOOPS[name]
    arr = Arranger(loop)
    bpb = loop["beats_per_bar"]
    lv = loop["levels"]
    rng = random.Random(loop["seed"])
    variants = {d: [DRUMS[d](rng) for _ in range(3)] for d in DRUMS}
    assert len(loop["melody"]) == arr.bars, f"{name}: {len(loop['melody'])} melody bars for {arr.bars} chords"

    for bar, chord in enumerate(loop["chords"].split()):
        at = bar * bpb
        accent = 1.0 if bar % 2 == 0 else 0.9
        for beat, midi, length in parse_bar(loop["melody"][bar], bpb, bar):
            on_beat = 1.0 if beat == int(beat) else 0.85
            arr.play(loop["lead"], midi, at + beat, length, lv["lead"] * on_beat * accent)

        triad = chord_tones(chord, loop["comp_octave"])
        kind, pattern = loop["comp"]
        if kind == "arp":
            tones = triad + [triad[0] + 12]
            for beat, tone, length in pattern:
                arr.play(loop["comp_voice"], tones[tone], at + beat, length, lv["comp"])
        else:
            for beat, length in pattern:
                for midi in triad:
                    arr.play(loop["comp_voice"], midi, at + beat, length, lv["comp"])

        root = chord_tones(chord, 2)[0]
        while root < midi_of("E2"):
            root += 12
        while root >= midi_of("E3"):
            root -= 12
        for beat, what, length in loop["bass"]:
            arr.play("bass", root + {"R": 0, "F": 7, "O": 12}[what], at + beat, length, lv["bass"])

        for midi in chord_tones(chord, 3 if chord_tones(chord, 3)[0] >= midi_of("E3") else 4):
            arr.play("pad", midi, at, bpb, lv["pad"])

        for beat, drum, level in loop["drums"]:
            arr.hit(drum, at + beat, lv["drums"] * level, variants)
    return arr.buffer, loop["bpm"], arr.bars
