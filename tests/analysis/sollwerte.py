#!/usr/bin/env python3
"""Expected values of the analysis tests' outside tables, computed independently of the
program: exact rational arithmetic (fractions) where the values are rational, otherwise
mpmath at 60 significant digits. Every input is a binary fraction, so the long double the
test passes is exactly the number used here. Prints the rows the tests hold, rounded to 25
significant digits.

    python3 tests/analysis/sollwerte.py
"""
from fractions import Fraction as F

import mpmath

mpmath.mp.dps = 60


def mp(x):
    return mpmath.mpf(x.numerator) / x.denominator if isinstance(x, F) else mpmath.mpf(x)


def zahl(x):
    return mpmath.nstr(mp(x), 25, strip_zeros=False, min_fixed=1, max_fixed=0) + "L"


def abschnitt(titel):
    print("\n// " + titel)


# Roots of polynomials with binary-fraction coefficients (ascending powers).
abschnitt("nullstellensuche: roots, sorted by real part, then imaginary part")
NULLSTELLEN_POLYNOME = [
    [F(-3, 8), F(5, 4), F(-3, 2), F(1)],
    [F(1, 4), F(0), F(-1, 2), F(3, 4), F(1)],
    [F(-1, 16), F(1, 8), F(3, 4), F(-1, 2), F(-5, 8), F(1, 4), F(1, 2)],
]
for p in NULLSTELLEN_POLYNOME:
    wurzeln = mpmath.polyroots([mp(x) for x in reversed(p)], maxsteps=200, extraprec=300)
    wurzeln = sorted((mpmath.mpc(w) for w in wurzeln), key=lambda w: (float(w.real), float(w.imag)))
    print("{" + ", ".join("{%s, %s}" % (zahl(w.real), zahl(w.imag)) for w in wurzeln) + "}")

# Impulse and step response by the difference equation in exact fractions.
abschnitt("zeitverhalten_berechnen: g[k] and h[k]")
B = [F(1, 4), F(-3, 4), F(1, 8)]
A = [F(1), F(-1, 2), F(1, 4), F(-1, 8)]
g = []
for k in range(121):
    s = B[k] if k < len(B) else F(0)
    for i in range(1, len(A)):
        if k - i >= 0:
            s -= A[i] * g[k - i]
    g.append(s / A[0])
h = [sum(g[: k + 1]) for k in range(121)]
for k in (0, 1, 2, 3, 7, 20, 60, 120):
    print("{%d, %s, %s}," % (k, zahl(g[k]),
                             zahl(h[k])))

# Frequency response G = N/D on the unit circle, N = sum c_j e^(j 2 pi j x), x = i / 512.
abschnitt("frequenzgang_berechnen: re, im, |G|, dB, phase in degrees")


def phase(G):
    # A negative real G has phase -180, as the program writes it.
    w = mpmath.degrees(mpmath.arg(G))
    return w - 360 if w >= 180 else w


C = [F(1, 4), F(-1, 2), F(1, 8)]
D = [F(3, 16), F(-1, 2), F(1, 4), F(1)]
for i in (0, 1, 137, 300, 400):
    x = mpmath.mpf(i) / 512  # point 0 lies on z = 1 itself
    e = lambda koeff: mpmath.fsum(mp(k) * mpmath.expjpi(2 * j * x)
                                  for j, k in enumerate(koeff))
    G = e(C) / e(D)
    betrag = abs(G)
    print("{%d, %s, %s, %s, %s, %s}," % (i, zahl(G.real), zahl(G.imag), zahl(betrag),
                                         zahl(20 * mpmath.log10(betrag)),
                                         zahl(phase(G))))

# Magnitudes and angles of roots in cartesian form.
# Angles as the polar mask holds them: arctan(im/re), plus 180 degrees left of the imaginary
# axis, so they run from -90 to 270 degrees.
abschnitt("kartesisch_nach_polar: magnitude, angle in degrees")
for re, im in ((F(3, 4), F(1, 2)), (F(-5, 8), F(3, 16)), (F(-1, 4), F(-7, 8)), (F(1, 1024), F(9, 8))):
    w = mpmath.mpc(mp(re), mp(im))
    print("{%s, %s, %s, %s}," % (zahl(w.real), zahl(w.imag), zahl(abs(w)),
                                 zahl(mpmath.degrees(mpmath.atan(w.imag / w.real)) + (180 if re < 0 else 0))))

# The product form multiplied out, in exact fractions.
abschnitt("produkt_nach_summe: coefficients c0 .. c6")
def mal(p, q):
    r = [F(0)] * (len(p) + len(q) - 1)
    for i, x in enumerate(p):
        for j, y in enumerate(q):
            r[i + j] += x * y
    return r
# Q = 3/2; the real zero 3/4 twice, the pair -1/4 +- j/2 once, the real zero -1/8 once.
P = [F(3, 2)]
for re, im, v in ((F(3, 4), F(0), 2), (F(-1, 4), F(1, 2), 1), (F(-1, 8), F(0), 1)):
    faktor = [re * re + im * im, -2 * re, F(1)] if im else [-re, F(1)]
    for _ in range(v):
        P = mal(P, faktor)
print("{" + ", ".join(zahl(x) for x in P) + "}")
