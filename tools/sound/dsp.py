"""Small synthesis toolkit for the game's sounds: oscillators, envelopes,
filters, mixing and WAV output. Standard library only, so the generator runs
with Debian's plain python3; everything is deterministic (noise comes from a
seeded random.Random handed in by the caller).

Signals are Python lists of floats at SAMPLE_RATE, nominally within -1..1.
"""
import math
import struct
import wave

SAMPLE_RATE = 44100
TWO_PI = 2.0 * math.pi


def seconds(n):
    return int(round(n * SAMPLE_RATE))


def silence(duration):
    return [0.0] * seconds(duration)


def partials_tone(freq, duration, partials, attack=0.005, release=0.05, gate=None):
    """Sum of sine partials, each with its own exponential decay.

    partials: (frequency ratio, amplitude, decay time constant in s or None
    for no decay). The note sounds `gate` seconds (default: all of it), then
    fades out over `release`; the attack is a raised-cosine rise, so no note
    starts or ends with a step.
    """
    n = seconds(duration)
    gate_n = n if gate is None else min(n, seconds(gate))
    rel_n = max(1, seconds(release))
    att_n = max(1, seconds(attack))
    out = [0.0] * n
    nyquist = SAMPLE_RATE * 0.45
    for ratio, amp, tau in partials:
        f = freq * ratio
        if f >= nyquist:
            continue
        w = TWO_PI * f / SAMPLE_RATE
        decay = math.exp(-1.0 / (tau * SAMPLE_RATE)) if tau else 1.0
        a = amp
        for i in range(n):
            out[i] += a * math.sin(w * i)
            a *= decay
    for i in range(n):
        env = 1.0
        if i < att_n:
            env = 0.5 - 0.5 * math.cos(math.pi * i / att_n)
        if i >= gate_n:
            k = i - gate_n
            env *= 0.0 if k >= rel_n else 0.5 + 0.5 * math.cos(math.pi * k / rel_n)
        out[i] *= env
    return out


def sweep_tone(f_start, f_end, duration, partials=((1, 1.0),), sweep_time=None, curve="exp"):
    """Sine partials whose pitch glides from f_start to f_end over sweep_time
    (default: the whole duration), then holds. No envelope: shape it after."""
    n = seconds(duration)
    sweep_n = max(1, seconds(sweep_time if sweep_time is not None else duration))
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = min(1.0, i / sweep_n)
        if curve == "exp":
            f = f_start * (f_end / f_start) ** t
        else:
            f = f_start + (f_end - f_start) * t
        phase += TWO_PI * f / SAMPLE_RATE
        out[i] = sum(a * math.sin(r * phase) for r, a in partials)
    return out


def noise(n_samples, rng):
    return [rng.random() * 2.0 - 1.0 for _ in range(n_samples)]


def envelope_exp(signal, attack, tau, start=0.0):
    """Raised-cosine attack then exponential decay, starting `start` s in."""
    s0 = seconds(start)
    att_n = max(1, seconds(attack))
    decay = math.exp(-1.0 / (tau * SAMPLE_RATE))
    out = [0.0] * len(signal)
    level = 1.0
    for i in range(s0, len(signal)):
        k = i - s0
        if k < att_n:
            env = 0.5 - 0.5 * math.cos(math.pi * k / att_n)
        else:
            level *= decay
            env = level
        out[i] = signal[i] * env
    return out


def envelope_points(signal, points):
    """Multiplies by a piecewise-linear envelope of (time s, level) points."""
    out = list(signal)
    pts = [(seconds(t), v) for t, v in points]
    j = 0
    for i in range(len(out)):
        while j + 1 < len(pts) and i >= pts[j + 1][0]:
            j += 1
        if j + 1 < len(pts):
            (i0, v0), (i1, v1) = pts[j], pts[j + 1]
            v = v0 + (v1 - v0) * (i - i0) / max(1, i1 - i0) if i >= i0 else v0
        else:
            v = pts[-1][1]
        out[i] *= v
    return out


def lowpass(signal, cutoff):
    """One-pole low-pass."""
    a = math.exp(-TWO_PI * cutoff / SAMPLE_RATE)
    y = 0.0
    out = [0.0] * len(signal)
    for i, x in enumerate(signal):
        y = (1.0 - a) * x + a * y
        out[i] = y
    return out


def highpass(signal, cutoff):
    """One-pole high-pass (input minus its low-passed self)."""
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, centre, q, centre_end=None):
    """Biquad band-pass (constant 0 dB peak gain); the centre may glide
    exponentially to centre_end over the signal's length."""
    out = [0.0] * len(signal)
    x1 = x2 = y1 = y2 = 0.0
    n = len(signal)
    for i, x in enumerate(signal):
        f = centre if centre_end is None else centre * (centre_end / centre) ** (i / max(1, n - 1))
        w = TWO_PI * f / SAMPLE_RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def mix_into(buffer, signal, start, gain=1.0, wrap=False):
    """Adds signal into buffer from sample `start`. With wrap, whatever runs
    past the end continues at the beginning: the buffer is one loop period."""
    n = len(buffer)
    if wrap:
        for i, x in enumerate(signal):
            buffer[(start + i) % n] += gain * x
    else:
        for i, x in enumerate(signal[:max(0, n - start)]):
            buffer[start + i] += gain * x


def peak(signal):
    return max((abs(x) for x in signal), default=0.0)


def normalise_peak(signal, dbfs):
    p = peak(signal)
    g = (10.0 ** (dbfs / 20.0)) / p if p > 0 else 1.0
    return [x * g for x in signal]


def fade_edges(signal, fade_in=0.002, fade_out=0.01):
    """Raised-cosine ramps at both ends, so an effect starts and stops at 0."""
    out = list(signal)
    fi, fo = max(1, seconds(fade_in)), max(1, seconds(fade_out))
    for i in range(min(fi, len(out))):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for k in range(min(fo, len(out))):
        out[len(out) - 1 - k] *= 0.5 - 0.5 * math.cos(math.pi * k / fo)
    return out


def write_wav(path, signal):
    """16-bit mono PCM; values are clamped to the 16-bit range."""
    frames = bytearray()
    for x in signal:
        v = int(round(x * 32767.0))
        frames += struct.pack("<h", max(-32768, min(32767, v)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SAMPLE_RATE)
        w.writeframes(bytes(frames))
