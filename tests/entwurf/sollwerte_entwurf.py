#!/usr/bin/python3
"""Reference designs for test_entwurf.cpp, computed by scipy.signal (Debian's python3-scipy).

Prints sollwerte_entwurf.h, the tables the test holds:
    /usr/bin/python3 sollwerte_entwurf.py > sollwerte_entwurf.h Frequencies are f/fs, so every call passes fs=1.

Where the program's conventions differ from scipy's defaults, the reference follows the
program and says so here:
- Bessel: the -3 dB point at the edge (norm='mag'; scipy's default is 'phase').
- Minimum order, Tschebyscheff II: the design takes the stopband edge as its edge, where
  cheb2ord would return the frequency that meets the passband exactly; a band filter's edges
  are centred on the passband (their prewarped product that of the passband edges) and put
  the attenuation exactly at the stopband edge that sets the order.
- Minimum order, Bandsperre: the order and the edges come from the standard transformation
  of the given edges; scipy's *ord functions first move the passband edges by a numerical
  optimisation (fminbound), which is switched off here by letting it return the edge as given.
"""

import numpy as np
import scipy.signal as sig
import scipy.signal._filter_design as fd

METHODEN = {
    "butterworth": "Methode::butterworth",
    "cheby1": "Methode::tschebyscheff1",
    "cheby2": "Methode::tschebyscheff2",
    "ellip": "Methode::cauer",
    "bessel": "Methode::bessel",
}
ARTEN = {
    "lowpass": "Filterart::tiefpass",
    "highpass": "Filterart::hochpass",
    "bandpass": "Filterart::bandpass",
    "bandstop": "Filterart::bandsperre",
}


def zahl(x):
    return repr(float(x)) + "L"


def komplex_liste(w):
    w = sorted(w, key=lambda c: (round(c.real, 12), round(c.imag, 12)))
    return "{" + ", ".join("{%s, %s}" % (zahl(c.real), zahl(c.imag)) for c in w) + "}"


def entwurf(methode, art, n, kanten, rp, rs):
    wn = kanten[0] if len(kanten) == 1 else list(kanten)
    if methode == "butterworth":
        return sig.butter(n, wn, art, output="zpk", fs=1.0)
    if methode == "cheby1":
        return sig.cheby1(n, rp, wn, art, output="zpk", fs=1.0)
    if methode == "cheby2":
        return sig.cheby2(n, rs, wn, art, output="zpk", fs=1.0)
    if methode == "ellip":
        return sig.ellip(n, rp, rs, wn, art, output="zpk", fs=1.0)
    return sig.bessel(n, wn, art, output="zpk", norm="mag", fs=1.0)


def iir_zeile(name, methode, art, n, kanten, rp, rs):
    z, p, k = entwurf(methode, art, n, kanten, rp, rs)
    f2 = kanten[1] if len(kanten) > 1 else 0.0
    print('    {"%s", %s, %s, %d, %s, %s, %s, %s,\n     %s,\n     %s,\n     %s},' % (
        name, METHODEN[methode], ARTEN[art], n, zahl(kanten[0]), zahl(f2), zahl(rp), zahl(rs),
        komplex_liste(z), komplex_liste(p), zahl(k)))


IIR_FAELLE = [
    # name, kind, order, edges
    ("tp1", "lowpass", 1, (0.2,)),
    ("tp4", "lowpass", 4, (0.1,)),
    ("tp5_fast_halbe", "lowpass", 5, (0.45,)),
    ("tp6_fast_null", "lowpass", 6, (0.01,)),
    ("hp3", "highpass", 3, (0.2,)),
    ("hp6_fast_halbe", "highpass", 6, (0.48,)),
    ("bp1_breit", "bandpass", 1, (0.02, 0.45)),
    ("bp2", "bandpass", 2, (0.1, 0.2)),
    ("bp3_schmal", "bandpass", 3, (0.2, 0.21)),
    ("bs2_schmal", "bandstop", 2, (0.3, 0.305)),
    ("bs3", "bandstop", 3, (0.1, 0.3)),
]


def mindest(methode, art, wp, ws, rp, rs):
    orig = fd.optimize.fminbound
    # The passband edge unchanged: args = (index, passb, stopb, ...).
    fd.optimize.fminbound = lambda f, x1, x2, args, disp=0: args[1][args[0]]
    try:
        f = {"butterworth": sig.buttord, "cheby1": sig.cheb1ord, "cheby2": sig.cheb2ord,
             "ellip": sig.ellipord}[methode]
        n, wn = f(wp, ws, rp, rs, fs=1.0)
    finally:
        fd.optimize.fminbound = orig
    if methode == "cheby2":
        wn = ws
        if art in ("bandpass", "bandstop"):
            wn = cheby2_bandkanten(art, wp, ws)
    return n, np.atleast_1d(wn)


def cheby2_bandkanten(art, wp, ws):
    p1, p2 = np.tan(np.pi * np.asarray(wp))
    s = np.tan(np.pi * np.asarray(ws))
    if art == "bandpass":
        nat = np.min(np.abs((s**2 - p1 * p2) / (s * (p1 - p2))))
        bw = nat * (p2 - p1)
    else:
        nat = np.min(np.abs(s * (p1 - p2) / (s**2 - p1 * p2)))
        bw = (p2 - p1) / nat
    w1 = (np.sqrt(bw * bw + 4 * p1 * p2) - bw) / 2
    return [np.arctan(w1) / np.pi, np.arctan(p1 * p2 / w1) / np.pi]


def mindest_zeile(name, methode, art, wp, ws, rp, rs):
    wp, ws = np.atleast_1d(wp), np.atleast_1d(ws)
    n, wn = mindest(methode, art, list(wp) if len(wp) > 1 else wp[0],
                    list(ws) if len(ws) > 1 else ws[0], rp, rs)
    grenze = 6 if len(wp) == 1 else 3
    if n > grenze:
        z, p, k = [], [], 0.0
    else:
        z, p, k = entwurf(methode, art, n, tuple(wn), rp, rs)
    g = lambda v, i: zahl(v[i]) if len(v) > i else "0.0L"
    print('    {"%s", %s, %s, %s, %s, %s, %s, %s, %s, %d,\n     %s,\n     %s,\n     %s},' % (
        name, METHODEN[methode], ARTEN[art], g(wp, 0), g(wp, 1), g(ws, 0), g(ws, 1), zahl(rp),
        zahl(rs), n, komplex_liste(z), komplex_liste(p), zahl(k)))


MINDEST_FAELLE = [
    # The orders stay the same with rs changed by 0.1 %: no case lies at a step of ceil.
    ("tp", "lowpass", 0.1, 0.2, 1.0, 30.0),
    ("hp", "highpass", 0.3, 0.15, 0.5, 25.0),
    ("bp", "bandpass", (0.2, 0.3), (0.1, 0.4), 1.0, 30.0),
    ("bs", "bandstop", (0.1, 0.4), (0.2, 0.3), 1.0, 20.0),
    ("tp_zu_steil", "lowpass", 0.1, 0.11, 0.1, 80.0),
    # Not centred: the lower stopband edge lies far below, the upper one close above.
    ("bp_schief", "bandpass", (0.1, 0.12), (0.05, 0.16), 1.0, 40.0),
    ("bs_schief", "bandstop", (0.05, 0.3), (0.1, 0.13), 1.0, 20.0),
]

FENSTER = {
    "boxcar": "Fenster::rechteck",
    "hann": "Fenster::hann",
    "hamming": "Fenster::hamming",
    "blackman": "Fenster::blackman",
    "kaiser": "Fenster::kaiser",
}


def fir_zeile(name, fenster, beta, art, n, kanten):
    w = ("kaiser", beta) if fenster == "kaiser" else fenster
    cutoff = kanten[0] if len(kanten) == 1 else list(kanten)
    pass_zero = art in ("lowpass", "bandstop")
    h = sig.firwin(n + 1, cutoff, window=w, pass_zero=pass_zero, fs=1.0)
    f2 = kanten[1] if len(kanten) > 1 else 0.0
    print('    {"%s", %s, %s, %s, %d, %s, %s, {%s}},' % (
        name, FENSTER[fenster], zahl(beta), ARTEN[art], n, zahl(kanten[0]), zahl(f2),
        ", ".join(zahl(x) for x in h)))


FIR_FAELLE = [
    ("rechteck_tp1", "boxcar", 0, "lowpass", 1, (0.25,)),
    ("rechteck_hp6", "boxcar", 0, "highpass", 6, (0.3,)),
    ("hann_tp2", "hann", 0, "lowpass", 2, (0.1,)),
    ("hann_bp5", "hann", 0, "bandpass", 5, (0.1, 0.3)),
    ("hamming_tp6_fast_null", "hamming", 0, "lowpass", 6, (0.01,)),
    ("hamming_bs4", "hamming", 0, "bandstop", 4, (0.2, 0.3)),
    # The end taps fall on a zero of si: true zeros, not a root far out in the plane.
    ("hamming_tp5_si_null", "hamming", 0, "lowpass", 5, (0.2,)),
    ("blackman_hp4_fast_halbe", "blackman", 0, "highpass", 4, (0.49,)),
    ("blackman_bp6_schmal", "blackman", 0, "bandpass", 6, (0.2, 0.21)),
    ("kaiser0_tp3", "kaiser", 0.0, "lowpass", 3, (0.2,)),
    ("kaiser5_bs6", "kaiser", 5.0, "bandstop", 6, (0.1, 0.35)),
    ("kaiser8_hp2", "kaiser", 8.6, "highpass", 2, (0.4,)),
]

KOPF = """#pragma once
// Written by sollwerte_entwurf.py from scipy.signal; do not edit by hand.
// clang-format off

#include "entwurf/entwurf.h"

#include <complex>
#include <vector>

namespace taktomat {

using Wurzelliste = std::vector<std::complex<long double>>;

// Zeros and poles with every conjugate pair in full; the gain k of G(z).
struct IirSoll {
    const char* name;
    Methode methode;
    Filterart art;
    int n;
    long double f1, f2, rp, rs;
    Wurzelliste nullstellen, pole;
    long double k;
};

// The order chosen (above the limit: a refusal, with empty lists).
struct MindestSoll {
    const char* name;
    Methode methode;
    Filterart art;
    long double fd1, fd2, fs1, fs2, rp, rs;
    int n;
    Wurzelliste nullstellen, pole;
    long double k;
};

struct FirSoll {
    const char* name;
    Fenster fenster;
    long double beta;
    Filterart art;
    int n;
    long double f1, f2;
    std::vector<long double> h;
};
"""

if __name__ == "__main__":
    print(KOPF)
    print("inline const std::vector<IirSoll> iir_soll{")
    for methode in METHODEN:
        for name, art, n, kanten in IIR_FAELLE:
            rp, rs = (0.5, 60.0) if n % 2 else (1.0, 40.0)
            iir_zeile(methode + "_" + name, methode, art, n, kanten, rp, rs)
    print("};\n\ninline const std::vector<MindestSoll> mindest_soll{")
    for methode in ("butterworth", "cheby1", "cheby2", "ellip"):
        for name, art, wp, ws, rp, rs in MINDEST_FAELLE:
            mindest_zeile(methode + "_" + name, methode, art, wp, ws, rp, rs)
    print("};\n\ninline const std::vector<FirSoll> fir_soll{")
    for f in FIR_FAELLE:
        fir_zeile(*f)
    print("};\n\n} // namespace taktomat\n// clang-format on")
