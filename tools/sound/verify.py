"""Checks the encoded sounds against the rendered WAV files they came from.

Usage: verify.py WAV_DIR MP3_DIR

Each MP3 is decoded with `lame --decode`, which honours the encoder's delay
and padding as a gapless player does. A file passes when the decoded length
equals the rendered length (so a loop keeps its exact bar length and its
seam), the peak is near its target level and below clipping, and its
length fits its kind: music at least 20 s, effects 0.05-2 s.
Prints one line per sound; exit status 1 when any check fails.
"""
import math
import os
import subprocess
import sys
import tempfile
import wave

import render


def read_wav(path):
    with wave.open(path, "rb") as w:
        rate, frames = w.getframerate(), w.readframes(w.getnframes())
    samples = memoryview(frames).cast("h")
    return rate, [s / 32768.0 for s in samples]


def db(x):
    return 20.0 * math.log10(x) if x > 0 else -math.inf


def check(name, wav_dir, mp3_dir, tmp):
    is_music = name in render.MUSIC_NAMES
    target = render.MUSIC_PEAK_DBFS if is_music else render.EFFECT_PEAK_DBFS
    mp3 = os.path.join(mp3_dir, name + ".mp3")
    decoded = os.path.join(tmp, name + ".wav")
    subprocess.run(["lame", "--quiet", "--decode", mp3, decoded], check=True)
    rate, source = read_wav(os.path.join(wav_dir, name + ".wav"))
    _, out = read_wav(decoded)
    seconds = len(out) / rate
    peak = max(abs(x) for x in out)
    rms = math.sqrt(sum(x * x for x in out) / len(out))
    faults = []
    if len(out) != len(source):
        faults.append(f"decodes to {len(out)} samples, rendered {len(source)}")
    if peak >= 0.99:
        faults.append("clips")
    if abs(db(peak) - target) > 1.5:
        faults.append(f"peak {db(peak):.1f} dBFS is off the {target:.0f} dBFS target")
    if is_music and seconds < 20.0:
        faults.append("loop shorter than 20 s")
    if not is_music and not 0.05 <= seconds <= 2.0:
        faults.append("effect outside 0.05-2 s")
    line = (f"{name:11s} {seconds:7.3f} s  peak {db(peak):6.1f} dBFS  rms {db(rms):6.1f} dBFS  "
            f"{os.path.getsize(mp3):7d} bytes")
    if is_music:
        inner = max(abs(b - a) for a, b in zip(out, out[1:]))
        line += f"  seam step {abs(out[0] - out[-1]):.4f} (max inner {inner:.4f})"
    print(("verify: " + line + ("  FAIL: " + "; ".join(faults) if faults else "")).rstrip())
    return not faults


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    names = list(render.MUSIC_NAMES) + list(render.effects.EFFECTS)
    with tempfile.TemporaryDirectory() as tmp:
        results = [check(name, argv[1], argv[2], tmp) for name in names]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
