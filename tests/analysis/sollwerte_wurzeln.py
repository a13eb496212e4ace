#!/usr/bin/python3
"""Reference roots for test_nullstellen.cpp, computed by mpmath at 60 digits (Debian's
python3-mpmath).

Prints sollwerte_wurzeln.h, the tables the test holds:
    /usr/bin/python3 sollwerte_wurzeln.py build/tools/taktomat-export > sollwerte_wurzeln.h

Two tables:
- Designs: the denominator of every IIR low-pass at the narrow edges 0.002 to 0.02 and every
  high-pass at 0.48 to 0.498 (orders 1 to 6), and the Tschebyscheff I low-pass of order 6 at
  0.4986, as the program's own design writes them into a file (taktomat-export entwurf): the
  file's 15 digits of b and a, and the roots of exactly those decimal coefficients. The poles
  crowd near z = 1 (or z = -1) there.
- Clusters: polynomials with multiple roots and with distinct roots close together, given by
  exact decimal coefficients, with their roots and multiplicities.

For the designs the table holds the roots of the decimal coefficients and also those of the
coefficients rounded to the 64-bit significand the program reads them into, with the largest
relative distance between the two: the part of the difference that no root search can
remove, because it lies in the rounding of the input.
"""

import os
import subprocess
import sys
import tempfile

import mpmath as mp

mp.mp.dps = 60

ENTWUERFE = []
for methode, extra in (
    ("butterworth", []),
    ("tschebyscheff1", ["--welligkeit", "1"]),
    ("tschebyscheff2", ["--daempfung", "40"]),
    ("cauer", ["--welligkeit", "1", "--daempfung", "40"]),
    ("bessel", []),
):
    for ordnung in range(1, 7):
        for grenze in ("0.002", "0.005", "0.01", "0.02"):
            ENTWUERFE.append((methode, "tiefpass", ordnung, grenze, extra))
        for grenze in ("0.48", "0.49", "0.495", "0.498"):
            ENTWUERFE.append((methode, "hochpass", ordnung, grenze, extra))
for welligkeit in ("1", "2", "3"):
    ENTWUERFE.append(("tschebyscheff1", "tiefpass", 6, "0.4986", ["--welligkeit", welligkeit]))


def wurzeln(koeff_hoch_zuerst):
    """All roots of the polynomial, highest coefficient first, to 60 digits."""
    while koeff_hoch_zuerst and koeff_hoch_zuerst[0] == 0:
        koeff_hoch_zuerst = koeff_hoch_zuerst[1:]
    if len(koeff_hoch_zuerst) < 2:
        return []
    return mp.polyroots(koeff_hoch_zuerst, maxsteps=2000, extraprec=600)


def gerundet64(x):
    """x rounded to the 64-bit significand of the program's reals."""
    with mp.workprec(64):
        return +mp.mpf(x)


def entwurf_lesen(programm, methode, art, ordnung, grenze, extra):
    with tempfile.TemporaryDirectory() as ordner:
        datei = os.path.join(ordner, "E.DAT")
        aufruf = [programm, "entwurf", methode, art, "--ordnung", str(ordnung), "--grenze",
                  grenze] + extra + [datei]
        if subprocess.run(aufruf, capture_output=True).returncode != 0:
            return None
        with open(datei, encoding="latin-1") as f:
            zeilen = f.read().splitlines()
    return [z.strip() for z in zeilen[1:8]], [z.strip() for z in zeilen[8:15]]


def zahl(x):
    return mp.nstr(x, 25, min_fixed=1, max_fixed=0) + "L"


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else "build/tools/taktomat-export"
    zeilen = []
    schlimmst = mp.mpf(0)
    for methode, art, ordnung, grenze, extra in ENTWUERFE:
        gelesen = entwurf_lesen(programm, methode, art, ordnung, grenze, extra)
        if gelesen is None:
            continue
        b, a = gelesen
        # G(z)'s denominator is a reversed over the common length M + 1 of b and a; its
        # roots are those of a0·z^M + … + aM.
        M = max(i for i in range(7) if mp.mpf(a[i]) != 0 or mp.mpf(b[i]) != 0)
        pole = wurzeln([mp.mpf(x) for x in a[:M + 1]])
        pole64 = wurzeln([gerundet64(x) for x in a[:M + 1]])
        abstand = mp.mpf(0)
        for p in pole:
            naechste = min(abs(p - q) for q in pole64)
            abstand = max(abstand, naechste / max(abs(p), mp.mpf(1E-30)))
        schlimmst = max(schlimmst, abstand)
        pole = sorted(pole, key=lambda p: (float(p.real), float(p.imag)))
        pole64 = sorted(pole64, key=lambda p: (float(p.real), float(p.imag)))
        name = "%s_%s_n%d_f%s%s" % (methode, art, ordnung, grenze.replace(".", ""),
                                    "".join(x.lstrip("-") for x in extra[1::2]))
        zeilen.append(
            '    {"%s",\n     {%s},\n     {%s},\n     {%s},\n     {%s},\n     %s},'
            % (name.replace("-", ""), ", ".join(x + "L" for x in b),
               ", ".join(x + "L" for x in a),
               ", ".join("{%s, %s}" % (zahl(p.real), zahl(p.imag)) for p in pole),
               ", ".join("{%s, %s}" % (zahl(p.real), zahl(p.imag)) for p in pole64),
               mp.nstr(abstand, 3, min_fixed=1, max_fixed=0) + "L"))

    print("// Made by sollwerte_wurzeln.py (mpmath %s, 60 digits); do not edit." % mp.__version__)
    print("// Designs: the roots of the decimal coefficients and of the same coefficients rounded")
    print("// to 64 bits differ by at most %s relative." % mp.nstr(schlimmst, 3))
    print("#pragma once\n")
    print("#include \"model/zustand.h\"\n")
    print("#include <array>\n#include <ostream>\n#include <vector>\n")
    print("namespace taktomat::sollwerte {\n")
    print("struct Entwurfspole {")
    print("    const char* name;")
    print("    Koeffizienten b, a;                 // the file's 15 digits")
    print("    std::vector<std::array<Real, 2>> pole;   // roots of a0·z^M + … + aM")
    print("    std::vector<std::array<Real, 2>> pole64; // the same of a rounded to 64 bits")
    print("    Real abstand64; // the largest relative distance between the two")
    print("    friend void PrintTo(const Entwurfspole& e, std::ostream* os) { *os << e.name; }")
    print("};\n")
    print("inline const std::vector<Entwurfspole> entwurfspole = {")
    print("\n".join(zeilen))
    print("};\n")

    print("struct Haeufung {")
    print("    const char* name;")
    print("    Koeffizienten k;                    // k[i] belongs to z^i, exact decimals")
    print("    struct Wurzel {")
    print("        Real re, im;                    // im > 0 stands for the conjugate pair")
    print("        int v;")
    print("    };")
    print("    std::vector<Wurzel> wurzeln;")
    print("    friend void PrintTo(const Haeufung& h, std::ostream* os) { *os << h.name; }")
    print("};\n")
    print("inline const std::vector<Haeufung> haeufungen = {")
    for name, faktoren in HAEUFUNGEN:
        p = [mp.mpf(1)]
        for (re, im, v) in faktoren:
            re, im = mp.mpf(re), mp.mpf(im)
            f = [re * re + im * im, -2 * re, mp.mpf(1)] if im != 0 else [-re, mp.mpf(1)]
            for _ in range(v):
                q = [mp.mpf(0)] * (len(p) + len(f) - 1)
                for i, x in enumerate(p):
                    for j, y in enumerate(f):
                        q[i + j] += x * y
                p = q
        # The products of these short decimals are exact at 60 digits.
        k = ", ".join(mp.nstr(x, 30, min_fixed=-30, max_fixed=30, strip_zeros=True) + "L"
                      for x in p)
        w = ", ".join("{%s, %s, %d}" % (zahl(mp.mpf(re)), zahl(mp.mpf(im)), v)
                      for (re, im, v) in faktoren)
        print('    {"%s", {%s}, {%s}},' % (name, k, w))
    print("};\n")
    print("} // namespace taktomat::sollwerte")


# (re, im, multiplicity) of each distinct root, im > 0 for a pair.
HAEUFUNGEN = [
    ("sechsfach_09", [("0.9", "0", 6)]),
    ("sechsfach_1", [("1", "0", 6)]),
    ("sechsfach_minus_07", [("-0.7", "0", 6)]),
    ("dreifach_plus_minus_halb", [("0.5", "0", 3), ("-0.5", "0", 3)]),
    ("paar_dreifach", [("0", "1", 3)]),
    ("paar_doppelt_und_doppelt", [("0.6", "0.3", 2), ("-0.4", "0", 2)]),
    ("vierfach_und_doppelt", [("0.8", "0", 4), ("-0.3", "0", 2)]),
    ("fuenffach_und_einfach", [("0.95", "0", 5), ("0.2", "0", 1)]),
    ("doppelt_neben_einfachen", [("0.5", "0", 2), ("-0.3", "0", 1), ("0.8", "0", 1),
                                 ("-0.1", "0.7", 1)]),
    ("zwei_doppelte_neben_einfachem", [("0.25", "0", 2), ("0.75", "0.5", 1), ("-0.6", "0", 2)]),
    ("haufen_um_1", [("1", "0", 1), ("1.001", "0", 1), ("0.999", "0", 1)]),
    ("haufen_um_1_und_paar", [("1", "0", 1), ("1.001", "0", 1), ("0.999", "0", 1),
                              ("0.3", "0.4", 1), ("-0.5", "0", 1)]),
    ("paare_eng", [("0.9", "0.01", 1), ("0.9", "0.02", 1), ("0.9", "0.03", 1)]),
    ("eng_neben_doppelt", [("0.5", "0", 2), ("0.5001", "0", 1), ("-0.2", "0", 1)]),
]

if __name__ == "__main__":
    main()
