"""Renders the game's ten sounds to 16-bit mono WAV files, levelled:
music loops to a peak of -18 dBFS (quiet under the effects), effects to a
peak of -6 dBFS. Prints one line per sound, and for each loop how large the
step across its seam is compared with the largest step inside it.

Usage: render.py OUT_DIR
"""
import os
import sys

import dsp
import effects
import music

MUSIC_PEAK_DBFS = -18.0
EFFECT_PEAK_DBFS = -6.0
MUSIC_NAMES = ("bg_UI", "bg_Flay", "bg_Snake")


def seam_report(signal):
    """Step from the last sample to the first, against the largest step inside."""
    inner = max(abs(b - a) for a, b in zip(signal, signal[1:]))
    return abs(signal[0] - signal[-1]), inner


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    ok = True
    for name in MUSIC_NAMES:
        samples, bpm, bars = music.render(name)
        samples = dsp.normalise_peak(samples, MUSIC_PEAK_DBFS)
        seam, inner = seam_report(samples)
        # A click would show as a seam step far above the steps of the music itself.
        if seam > inner:
            print(f"render: {name}: seam step {seam:.5f} exceeds the largest inner step {inner:.5f}")
            ok = False
        dsp.write_wav(os.path.join(out_dir, name + ".wav"), samples)
        print(f"render: {name}: loop {len(samples) / dsp.SAMPLE_RATE:.3f} s = {bars} bars at {bpm} bpm, "
              f"seam step {seam:.5f} (largest inner step {inner:.5f})")
    for name, make in effects.EFFECTS.items():
        samples = dsp.normalise_peak(make(), EFFECT_PEAK_DBFS)
        dsp.write_wav(os.path.join(out_dir, name + ".wav"), samples)
        print(f"render: {name}: {len(samples) / dsp.SAMPLE_RATE:.3f} s")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
