#!/usr/bin/env python3
"""Writes a broad, reproducible set of data set files for the before/after comparison.

Usage: datensaetze.py ORDNER [ANZAHL_ZUFALL]

Besides random systems (orders 0 to 6, real roots and pairs inside and outside the unit
circle, both magnitude modes, every time and frequency axis) it writes the cases that
broke things before: FIR, the integrator, poles at -1 and 1, a six-fold pole (the root
search fails), a0 = 0, poles at 0, pairs on the unit circle, huge and tiny coefficients, and
coefficients near the top of the number range.
"""
import cmath
import random
import sys
from pathlib import Path

NZEIT = [120, 80, 60, 40, 30, 20, 15, 10]
FMAX = [4.0, 2.0, 1.0, 0.5, 0.25, 0.1]


def zahl(x: float) -> str:
    """One number as the program writes it: sign or blank, 15 digits, 4-digit exponent."""
    if x == 0:
        return " 0.00000000000000E+0000"
    text = f"{abs(x):.14E}"
    mantisse, exponent = text.split("E")
    e = int(exponent)
    return ("-" if x < 0 else " ") + mantisse + "E" + ("-" if e < 0 else "+") + f"{abs(e):04d}"


def polynom(wurzeln):
    """Coefficients of prod (1 - r w) in w = 1/z, real parts (pairs come together)."""
    p = [complex(1)]
    for r in wurzeln:
        q = p + [0j]
        for i in range(len(p)):
            q[i + 1] -= r * p[i]
        p = q
    return [c.real for c in p]


def wurzeln_zufall(rng, anzahl, rmax):
    out = []
    while len(out) < anzahl:
        if anzahl - len(out) >= 2 and rng.random() < 0.5:
            z = cmath.rect(rng.uniform(0, rmax), rng.uniform(0.05, 3.1))
            out += [z, z.conjugate()]
        else:
            out.append(complex(rng.uniform(-rmax, rmax)))
    return out


def datei(pfad: Path, kenntext: str, b, a, linear=True, n_zeit=60, fmax=2.0):
    b = (list(b) + [0.0] * 7)[:7]
    a = (list(a) + [0.0] * 7)[:7]
    zeilen = [kenntext] + [zahl(x) for x in b + a] + ["LIN" if linear else "LOG", str(n_zeit), zahl(fmax)]
    pfad.write_bytes(("\r\n".join(zeilen) + "\r\n").encode("cp1252"))


def main():
    ordner = Path(sys.argv[1])
    anzahl = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    ordner.mkdir(parents=True, exist_ok=True)
    faelle = [
        ("BEISPIEL RESONANZ", [0.2, 0, 0.2], [1, -1.3, 0.8]),
        ("FIR MITTELWERT", [0.25] * 4, [1]),
        ("INTEGRATOR", [1], [1, -1]),
        ("POL BEI -1", [1], [1, 1]),
        ("DOPPELPOL 0.5", [1], polynom([0.5, 0.5])),
        ("SECHSFACHER POL", [1], polynom([-0.5] * 6)),
        ("DREIFACHER POL", [1, 0.3], polynom([0.7] * 3)),
        ("A0 NULL", [1, 1], [0, 1, 0.5]),
        ("B NULL", [0], [1, -0.5]),
        ("POLE BEI NULL", [1, 0.5, 0.25], [1]),
        ("PAAR AUF EINHEITSKREIS", [1], polynom([cmath.rect(1, 0.7), cmath.rect(1, -0.7)])),
        ("INSTABIL", [1, -0.2], polynom([1.2, cmath.rect(1.1, 2), cmath.rect(1.1, -2)])),
        ("GROSSE KOEFFIZIENTEN", [1e10, -3e9], [1, -0.9]),
        ("KLEINE KOEFFIZIENTEN", [1e-10, 2e-11], [1e-9, -0.5e-9]),
        ("NZ GLEICH NN", polynom([0.9, -0.9, 0.3]), polynom([0.5, cmath.rect(0.8, 1), cmath.rect(0.8, -1)])),
        ("SECHSTE ORDNUNG", polynom(wurzeln_zufall(random.Random(7), 6, 1.0)), polynom(wurzeln_zufall(random.Random(8), 6, 0.95))),
        ("UMLAUTE ÄÖÜ ß", [0.5], [1, -0.5]),
        ("KAMM", [1, 0, 0, 0, 0, 0, -1], [1]),
        ("ALLPASS", [0.64, -1.3, 1], [1, -1.3, 0.64]),
        ("NULLSTELLE BEI 1", [1, -1], [1, -0.8]),
    ]
    nr = 1
    for i, (text, b, a) in enumerate(faelle):
        for linear in (True, False):
            datei(ordner / f"TAKTOMAT{nr:02d}.DAT", text, b, a, linear, NZEIT[i % 8], FMAX[i % 6])
            nr += 1
    rng = random.Random(20261215)
    for i in range(anzahl):
        nn = rng.randint(0, 6)
        nz = rng.randint(0, nn)
        rmax = rng.choice([0.5, 0.9, 0.99, 1.0, 1.3])
        zaehler = [rng.uniform(0.1, 3) * (1 if rng.random() < 0.5 else -1) * c
                   for c in [1]] + [0] * 0
        b = [zaehler[0] * c for c in polynom(wurzeln_zufall(rng, nz, 1.5))]
        a = [rng.choice([1, 2, -0.5]) * c for c in polynom(wurzeln_zufall(rng, nn, rmax))]
        # A delay shifts the numerator: leading zeros in b.
        b = [0.0] * rng.randint(0, nn - nz) + b
        datei(ordner / f"TAKTOMAT{nr % 100:02d}.DAT" if nr < 100 else ordner / f"Z{nr:03d}.DAT",
              f"ZUFALL {i}", b, a, rng.random() < 0.6, rng.choice(NZEIT), rng.choice(FMAX))
        nr += 1
    # Coefficients near the top of the range: the recursion leaves it, and the frequency
    # response overflows on the way although G itself is representable.
    riesig = " 1.00000000000000E+4000"
    datei(ordner / "RIESIG1.DAT", "NENNER 1E+308", [1], [1, -1e308])
    datei(ordner / "RIESIG2.DAT", "ZAEHLER 1E+4000", [1], [1, -0.5])
    datei(ordner / "RIESIG3.DAT", "BEIDE 1E+4000", [1], [1, -0.5])
    for name, zeilen in (("RIESIG2.DAT", [1]), ("RIESIG3.DAT", [1, 8])):
        text = (ordner / name).read_bytes().decode("cp1252").split("\r\n")
        for z in zeilen:
            text[z] = riesig
        (ordner / name).write_bytes("\r\n".join(text).encode("cp1252"))


if __name__ == "__main__":
    main()
