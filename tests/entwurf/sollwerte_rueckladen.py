#!/usr/bin/python3
"""Reference values for test_rueckladen.cpp: every recursive design of the matrix below,
written by taktomat-export, read back from its own file and judged by mpmath at 60 digits.

Prints sollwerte_rueckladen.h:
    /usr/bin/python3 tests/entwurf/sollwerte_rueckladen.py build/tools/taktomat-export \\
        > tests/entwurf/sollwerte_rueckladen.h

The matrix: every method (butterworth, tschebyscheff1, tschebyscheff2, cauer, bessel; ripple
1 dB, attenuation 40 dB where the method takes them) x
- tiefpass, orders 1 to 6, edges 0.002, 0.005, 0.01, 0.02;
- hochpass, orders 1 to 6, edges 0.48, 0.49, 0.495, 0.498;
- bandpass, orders 1 to 3 (a band-pass of order N has the degree 2N, and 6 is the limit),
  the narrow bands [f, 1.5 f] at the low-pass edges f.

For each case the tool writes its file into a temporary folder. A refused case (exit status
1) keeps its exit status and the message on standard error. For a written file:
- the 14 coefficient texts of lines 2 to 15 exactly as the file holds them, and line 18
  (fmax/fs);
- the values the program holds after reading them: each decimal text rounded to the nearest
  80-bit extended real (64-bit significand), as strtold does. The judge works with these, not
  with the decimal values: for the narrowest designs the distance between the two moves |G|
  in the pass band by up to about 1E-6 relative (the script prints the largest such distance
  to standard error), which no program that holds its coefficients in long double could
  undo, and the question is whether the program computes right with what it has read;
- G(z) = C(z)/D(z) with c, d the orders of b, a reversed over their common length M + 1,
  M the highest index at which either is not zero (as the program converts them);
- the poles and zeros: the roots of D and C by mpmath.polyroots at 60 digits with 400 bits
  of extra working precision, computed a second time with 800 bits; the two agree to better
  than 1E-25 or the script stops (exactly multiple roots converge slowest, and their
  accuracy is what limits this figure);
- |G(e^{j 2 pi x})| at x = i fmax/400, i = 0 ... 400, at 60 digits, from the polynomials;
  at the points kept it must agree with |G| from the roots within 1E-40, else the script
  stops.

Which frequency points the header keeps: only those where |G| >= 1E-3 max|G| count. All of
them with |G| >= 0.1 max|G| are kept (the pass band and the start of the transition; these
are the points a narrow design gets wrong), thinned to every k-th where there are more than
40; of the others (transition and stop band between 1E-3 and 0.1 of the maximum) 13 spread
evenly over their index range, the last among them, so the header stays small. The point of the maximum is
always kept.
"""

import os
import subprocess
import sys
import tempfile
from fractions import Fraction

import mpmath as mp

mp.mp.dps = 60

METHODEN = ["butterworth", "tschebyscheff1", "tschebyscheff2", "cauer", "bessel"]
RP, RS = "1", "40"
TIEF = ["0.002", "0.005", "0.01", "0.02"]
HOCH = ["0.48", "0.49", "0.495", "0.498"]


def bandkante(f):
    """1.5 f as the shortest decimal text."""
    return repr(float(mp.mpf(f) * 3 / 2))


def faelle():
    for m in METHODEN:
        for art, kanten, ordnungen in (
            ("tiefpass", TIEF, range(1, 7)),
            ("hochpass", HOCH, range(1, 7)),
            ("bandpass", [f + "," + bandkante(f) for f in TIEF], range(1, 4)),
        ):
            for n in ordnungen:
                for g in kanten:
                    argumente = [m, art, "--ordnung", str(n), "--grenze", g]
                    if m in ("tschebyscheff1", "cauer"):
                        argumente += ["--welligkeit", RP]
                    if m in ("tschebyscheff2", "cauer"):
                        argumente += ["--daempfung", RS]
                    name = "%s_%s_n%d_f%s" % (m, art, n, g.replace(".", "_").replace(",", "_"))
                    yield name, argumente


def auf_long_double(text):
    """The 80-bit extended real nearest to a decimal text (round half to even, as strtold)."""
    with mp.workprec(64):
        return bruch(mp.mpf(text.strip()))


def umkehren(b, a):
    hi = max([i for i in range(7) if b[i] != 0 or a[i] != 0], default=0)
    return [b[hi - k] for k in range(hi + 1)], [a[hi - k] for k in range(hi + 1)]


def bruch(x):
    """An mpf as the exact rational it is."""
    vorzeichen, m, e, _ = x._mpf_
    return (-1) ** vorzeichen * Fraction(m) * Fraction(2) ** e


def rational(x):
    """A Fraction as an mpf of the working precision."""
    return mp.mpf(x.numerator) / x.denominator


def kuerzen(p):
    while p and p[-1] == 0:
        p.pop()
    return p


def teilen(p, q):
    """Quotient and remainder of p / q (lowest power first, exact rationals)."""
    p, q = list(p), kuerzen(list(q))
    quot = [Fraction(0)] * max(len(p) - len(q) + 1, 1)
    while len(kuerzen(p)) >= len(q):
        f = p[-1] / q[-1]
        s = len(p) - len(q)
        quot[s] = f
        for i, x in enumerate(q):
            p[s + i] -= f * x
    return quot, p


def ggt(p, q):
    p, q = kuerzen(list(p)), kuerzen(list(q))
    while q:
        p, q = q, kuerzen(teilen(p, q)[1])
    return [x / p[-1] for x in p]


def minus(p, q):
    n = max(len(p), len(q))
    return [(p[i] if i < len(p) else 0) - (q[i] if i < len(q) else 0) for i in range(n)]


def abgeleitet(p):
    return [i * p[i] for i in range(1, len(p))]


def quadratfrei(p):
    """Yun's square-free factorisation: [(factor, multiplicity)], each factor without
    multiple roots, so that polyroots converges fast even where the roots crowd."""
    a = ggt(p, abgeleitet(p))
    b = teilen(p, a)[0]
    c = teilen(abgeleitet(p), a)[0]
    d = minus(c, abgeleitet(b))
    faktoren = []
    m = 1
    while len(kuerzen(list(b))) > 1:
        a = ggt(b, d)
        if len(a) > 1:
            faktoren.append((a, m))
        b = teilen(b, a)[0]
        c = teilen(d, a)[0]
        d = minus(c, abgeleitet(b))
        m += 1
    return faktoren


def wurzeln(k, extra):
    """The roots of sum k[i] z^i (k exact rationals), each repeated by its multiplicity:
    zeros at the origin split off, the square-free factors solved by polyroots."""
    k = kuerzen(list(k))
    null = []
    while len(k) > 1 and k[0] == 0:
        null.append(mp.mpc(0))
        k.pop(0)
    aus = list(null)
    if len(k) <= 1:
        return aus
    for faktor, m in quadratfrei(k):
        if len(faktor) == 2:
            r = [-rational(faktor[0] / faktor[1])]
        else:
            with mp.workprec(mp.mp.prec + extra):
                koeff = [rational(x) for x in reversed(faktor)]
            r = mp.polyroots(koeff, maxsteps=400, cleanup=True, extraprec=extra)
        for x in r:
            aus += [mp.mpc(x)] * m
    return aus


def paaren(a, b):
    """The largest distance between two lists of roots matched nearest first."""
    b = list(b)
    groesste = mp.mpf(0)
    for x in a:
        j = min(range(len(b)), key=lambda i: abs(b[i] - x))
        groesste = max(groesste, abs(b[j] - x))
        b.pop(j)
    return groesste


def geprueft(k):
    """The roots at 400 and at 800 bits of extra precision, which must agree."""
    w = wurzeln(k, 400)
    w2 = wurzeln(k, 800)
    fehler = paaren(w, w2) if len(w) == len(w2) else mp.inf
    if fehler > mp.mpf("1e-50"):
        sys.exit("polyroots: keine sichere Wurzel, Abstand %s" % mp.nstr(fehler, 5))
    # Real roots with the imaginary part exactly 0.
    return [mp.mpc(x.real, 0) if abs(x.imag) < mp.mpf("1e-40") else x for x in w]


def horner(k, z):
    s = mp.mpc(0)
    for x in reversed(k):
        s = s * z + x
    return s


def betraege(c, d, fmax):
    with mp.workprec(mp.mp.prec + 100):
        c = [rational(x) for x in c]
        d = [rational(x) for x in d]
    werte = []
    for i in range(401):
        x = mp.mpf(i) * rational(fmax) / 400
        z = mp.expjpi(2 * x)
        werte.append(abs(horner(c, z) / horner(d, z)))
    return werte


def produkt_pruefen(c, d, nullstellen, pole, fmax, g, punkte):
    """|G| once more from the roots, Qz prod|z - zero| / (Qn prod|z - pole|): the roots and
    the evaluation from the polynomials judge each other."""
    qz = rational(kuerzen(list(c))[-1])
    qn = rational(kuerzen(list(d))[-1])
    for i in punkte:
        z = mp.expjpi(2 * mp.mpf(i) * rational(fmax) / 400)
        w = abs(qz / qn)
        for x in nullstellen:
            w *= abs(z - x)
        for x in pole:
            w /= abs(z - x)
        if abs(w - g[i]) > mp.mpf("1e-40") * g[i]:
            sys.exit("Produktform und Polynome geben verschiedene |G| bei Punkt %d" % i)


def punkte_waehlen(g):
    gmax = max(g)
    zaehlen = [i for i in range(401) if g[i] >= gmax / 1000]
    oben = [i for i in zaehlen if g[i] >= gmax / 10]
    unten = [i for i in zaehlen if g[i] < gmax / 10]
    if len(oben) > 40:
        schritt = -(-len(oben) // 40)
        oben = oben[::schritt]
    if len(unten) > 12:
        schritt = len(unten) / 12
        unten = sorted({unten[int(j * schritt)] for j in range(12)} | {unten[-1]})
    imax = max(range(401), key=lambda i: g[i])
    return sorted(set(oben) | set(unten) | {imax})


def zahl(x):
    return mp.nstr(x, 21, min_fixed=1, max_fixed=0, strip_zeros=False) + "L"


def c_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def wurzelliste(w):
    w = sorted(w, key=lambda x: (float(x.real), float(x.imag)))
    return "{" + ", ".join("{%s, %s}" % (zahl(x.real), zahl(x.imag)) for x in w) + "}"


def zeile(werkzeug, ordner, name, argumente, abstand):
    datei = os.path.join(ordner, name + ".DAT")
    lauf = subprocess.run([werkzeug, "entwurf"] + argumente + [datei], capture_output=True)
    kopf = "    {%s,\n     {%s},\n" % (c_text(name), ", ".join(c_text(a) for a in argumente))
    if lauf.returncode != 0:
        if lauf.returncode != 1 or not lauf.stderr.strip():
            sys.exit("%s: Ausgang %d ohne Ablehnung" % (name, lauf.returncode))
        meldung = lauf.stderr.decode("utf-8").strip()
        return kopf + "     %s, {}, {}, {}, {}, {}},\n" % c_text(meldung), 0
    with open(datei, "rb") as f:
        zeilen = f.read().decode("cp1252").split("\r\n")
    texte = zeilen[1:15]
    fmax_text = zeilen[17]
    werte = [auf_long_double(t) for t in texte]
    b, a = werte[:7], werte[7:]
    c, d = umkehren(b, a)
    pole = geprueft(d)
    nullstellen = geprueft(c)
    fmax = auf_long_double(fmax_text)
    g = betraege(c, d, fmax)
    # How far the decimal values themselves lie from what the program can hold.
    dezimal = [Fraction(t.strip()) for t in texte]
    cd, dd = umkehren(dezimal[:7], dezimal[7:])
    gd = betraege(cd, dd, fmax)
    gmax = max(g)
    for i in range(401):
        if g[i] >= gmax / 1000:
            abstand[0] = max(abstand[0], abs(gd[i] - g[i]) / g[i])
    abstand[1] = max(abstand[1], paaren(pole, geprueft(dd)))
    punkte = punkte_waehlen(g)
    produkt_pruefen(c, d, nullstellen, pole, fmax, g, punkte)
    return (
        kopf
        + "     nullptr,\n     {%s},\n     %s,\n     %s,\n     %s,\n     {%s}},\n"
        % (
            ", ".join(c_text(t) for t in texte),
            c_text(fmax_text),
            wurzelliste(pole),
            wurzelliste(nullstellen),
            ", ".join("{%d, %s}" % (i, zahl(g[i])) for i in punkte),
        ),
        1,
    )


KOPF = """#pragma once
// Written by sollwerte_rueckladen.py from the files taktomat-export writes and mpmath at 60
// digits; do not edit by hand.
// clang-format off

#include <complex>
#include <utility>
#include <vector>

namespace taktomat {

struct RueckladenSoll {
    const char* name;
    // The arguments of `taktomat-export entwurf` before the output file.
    std::vector<const char*> argumente;
    // The refusal on standard error, or nullptr for a design that was written.
    const char* ablehnung;
    // Lines 2 to 15 (b0 ... b6, a0 ... a6) and line 18 (fmax/fs) exactly as in the file.
    std::vector<const char*> koeffizienten;
    const char* fmax_fs;
    // The roots of the file's polynomials, every conjugate pair in full.
    std::vector<std::complex<long double>> pole, nullstellen;
    // |G| at the frequency points i fmax/fs / 400 that the table keeps.
    std::vector<std::pair<int, long double>> betrag;
};

inline const std::vector<RueckladenSoll> rueckladen_soll = {
"""


def main():
    if len(sys.argv) != 2:
        sys.exit("Aufruf: sollwerte_rueckladen.py PFAD/ZU/taktomat-export")
    werkzeug = sys.argv[1]
    abstand = [mp.mpf(0), mp.mpf(0)]
    geschrieben = 0
    zeilen = []
    with tempfile.TemporaryDirectory() as ordner:
        for name, argumente in faelle():
            text, n = zeile(werkzeug, ordner, name, argumente, abstand)
            zeilen.append(text)
            geschrieben += n
    sys.stdout.write(KOPF + "".join(zeilen) + "};\n\n} // namespace taktomat\n")
    print(
        "%d Zeilen, %d geschrieben, %d abgelehnt; die Dezimalwerte gegen die gelesenen: |G| bis "
        "%s relativ, Pole bis %s" % (len(zeilen), geschrieben, len(zeilen) - geschrieben,
                                     mp.nstr(abstand[0], 3), mp.nstr(abstand[1], 3)),
        file=sys.stderr,
    )


if __name__ == "__main__":
    main()
