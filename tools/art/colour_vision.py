"""Colour-vision check of the four seat colours: are they still apart for a player
with protanopia or deuteranopia?

Simulates both dichromacies with two published models — Machado, Oliveira and
Fernandes (2009, severity 1.0) and Vienot, Brettel and Mollon (1999) — applied in
linear sRGB, converts to CIELAB (D65) and prints the CIEDE2000 difference and the
luminance contrast ratio of every pair of seat colours, plain and filtered.

    /usr/bin/python3 tools/art/colour_vision.py            # the table; exit 1 if a pair is too close
    /usr/bin/python3 tools/art/colour_vision.py --json     # the same figures as JSON

The functions are also used by the docs picture (docs_seats.py) to draw the filtered
views. Pure Python, no packages needed."""
import itertools
import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette as P  # noqa: E402

# A pair closer than this (CIEDE2000) under any filter fails: at pawn size on a busy
# board two colours need a clear gap, not a just-noticeable one.
MIN_DELTA_E = 20.0

# Machado et al. 2009, severity 1.0, linear RGB -> linear RGB.
MACHADO = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
}

# Vienot et al. 1999: linear RGB -> LMS, the missing cone rebuilt from the other two.
RGB_TO_LMS = ((17.8824, 43.5161, 4.11935),
              (3.45565, 27.1554, 3.86714),
              (0.0299566, 0.184309, 1.46709))


def _mat_vec(m, v):
    return tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] for i in range(3))


def _inverse(m):
    a, b, c = m[0]
    d, e, f = m[1]
    g, h, i = m[2]
    det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g)
    return ((( e * i - f * h) / det, -(b * i - c * h) / det, ( b * f - c * e) / det),
            (-(d * i - f * g) / det, ( a * i - c * g) / det, -(a * f - c * d) / det),
            (( d * h - e * g) / det, -(a * h - b * g) / det, ( a * e - b * d) / det))


LMS_TO_RGB = _inverse(RGB_TO_LMS)


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(1.0, max(0.0, c))
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def hex_rgb(color):
    c = color.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def simulate(rgb, kind, model="machado"):
    """sRGB (0..1) as a viewer with `kind` ("protanopia", "deuteranopia") sees it; "none": as is."""
    if kind == "none":
        return tuple(rgb)
    lin = tuple(to_linear(v) for v in rgb)
    if model == "machado":
        out = _mat_vec(MACHADO[kind], lin)
    else:
        l, m, s = _mat_vec(RGB_TO_LMS, lin)
        if kind == "protanopia":
            l = 2.02344 * m - 2.52581 * s
        else:
            m = 0.494207 * l + 1.24827 * s
        out = _mat_vec(LMS_TO_RGB, (l, m, s))
    return tuple(to_srgb(v) for v in out)


def luminance(rgb):
    r, g, b = (to_linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def lab(rgb):
    r, g, b = (to_linear(v) for v in rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883
    f = [t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116 for t in (x, y, z)]
    return (116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2]))


def delta_e2000(lab1, lab2):
    """CIEDE2000 (Sharma, Wu and Dalal's formulation), kL = kC = kH = 1."""
    L1, a1, b1 = lab1
    L2, a2, b2 = lab2
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    cm = (c1 + c2) / 2
    g = 0.5 * (1 - math.sqrt(cm ** 7 / (cm ** 7 + 25 ** 7)))
    a1p, a2p = a1 * (1 + g), a2 * (1 + g)
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0
    dl = L2 - L1
    dc = c2p - c1p
    if c1p * c2p == 0:
        dh = 0.0
    else:
        dh = h2p - h1p
        if dh > 180:
            dh -= 360
        elif dh < -180:
            dh += 360
    dH = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    lm = (L1 + L2) / 2
    cmp_ = (c1p + c2p) / 2
    if c1p * c2p == 0:
        hm = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hm = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        hm = (h1p + h2p + 360) / 2
    else:
        hm = (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hm - 30)) + 0.24 * math.cos(math.radians(2 * hm))
         + 0.32 * math.cos(math.radians(3 * hm + 6)) - 0.20 * math.cos(math.radians(4 * hm - 63)))
    d_theta = 30 * math.exp(-(((hm - 275) / 25) ** 2))
    rc = 2 * math.sqrt(cmp_ ** 7 / (cmp_ ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (lm - 50) ** 2 / math.sqrt(20 + (lm - 50) ** 2)
    sc = 1 + 0.045 * cmp_
    sh = 1 + 0.015 * cmp_ * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dH / sh) ** 2 + rt * (dc / sc) * (dH / sh))


VIEWS = [("none", "machado"), ("protanopia", "machado"), ("deuteranopia", "machado"),
         ("protanopia", "vienot"), ("deuteranopia", "vienot")]


def pair_figures(colours=None):
    """Rows of (view, model, name a, name b, dE2000, contrast) for every pair of seat colours."""
    colours = colours or [(s["name"], hex_rgb(s["base"])) for s in P.SEAT]
    rows = []
    for kind, model in VIEWS:
        seen = [(n, simulate(c, kind, model)) for n, c in colours]
        for (na, ca), (nb, cb) in itertools.combinations(seen, 2):
            rows.append((kind, model if kind != "none" else "-", na, nb, delta_e2000(lab(ca), lab(cb)), contrast(ca, cb)))
    return rows


def main(argv):
    rows = pair_figures()
    worst = min(r[4] for r in rows)
    if "--json" in argv:
        print(json.dumps([{"view": r[0], "model": r[1], "a": r[2], "b": r[3], "delta_e2000": round(r[4], 1),
                           "contrast": round(r[5], 2)} for r in rows], indent=1))
    else:
        print("seat colours: " + ", ".join(f"{s['name']} {s['base']}" for s in P.SEAT))
        print(f"{'view':<13}{'model':<9}{'pair':<16}{'dE2000':>8}{'contrast':>10}")
        for kind, model, a, b, de, cr in rows:
            mark = "  < too close" if de < MIN_DELTA_E else ""
            print(f"{kind:<13}{model:<9}{a + '/' + b:<16}{de:8.1f}{cr:10.2f}{mark}")
        print(f"closest pair: dE2000 {worst:.1f} (needed {MIN_DELTA_E:.0f})")
    return 0 if worst >= MIN_DELTA_E else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
