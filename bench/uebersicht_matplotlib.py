#!/usr/bin/python3
"""The overview of one data set file drawn the matplotlib way, for comparing whole-process
time and memory with `taktomat-export bild uebersicht`: the same file read, the same
results computed (roots, impulse and step response, frequency response at 401 points)
and the same charts drawn into a 1024 x 740 PNG.

Usage: uebersicht_matplotlib.py DATEI.DAT AUSGABE.png
Needs python3-numpy, python3-scipy and python3-matplotlib (Debian)."""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from scipy import signal  # noqa: E402


def lesen(pfad):
    with open(pfad, encoding="cp1252") as f:
        zeilen = [z.strip() for z in f]
    b = np.array([float(z) for z in zeilen[1:8]])
    a = np.array([float(z) for z in zeilen[8:15]])
    return zeilen[0], b, a, zeilen[15] == "LIN", int(zeilen[16]), float(zeilen[17])


def main(datei, png):
    kenntext, b, a, linear, n_zeit, fmax_fs = lesen(datei)
    nullstellen = np.roots(np.trim_zeros(b, "b")) if np.any(b) else []
    pole = np.roots(np.trim_zeros(a, "b"))
    k = np.arange(n_zeit + 1)
    impuls = np.zeros(n_zeit + 1)
    impuls[0] = 1
    g = signal.lfilter(b, a, impuls)
    h = signal.lfilter(b, a, np.ones(n_zeit + 1))
    f = np.linspace(0.001, fmax_fs, 401)
    _, G = signal.freqz(b, a, worN=2 * np.pi * f)
    betrag = np.abs(G) if linear else 20 * np.log10(np.abs(G))

    fig = plt.figure(figsize=(10.24, 7.40), dpi=100)
    raster = fig.add_gridspec(2, 3, width_ratios=[1.2, 1, 1])
    text = fig.add_subplot(raster[:, 0])
    text.axis("off")
    zeilen = [kenntext] + [f"b[{i}] = {x:+.6e}" for i, x in enumerate(b)]
    zeilen += [f"a[{i}] = {x:+.6e}" for i, x in enumerate(a)]
    zeilen += [f"z0 = {z:.4f}" for z in nullstellen] + [f"zp = {p:.4f}" for p in pole]
    text.text(0, 1, "\n".join(zeilen), va="top", family="monospace", fontsize=7)

    pn = fig.add_subplot(raster[1, 0])
    pn.add_patch(plt.Circle((0, 0), 1, fill=False))
    pn.plot(np.real(nullstellen), np.imag(nullstellen), "o", mfc="none")
    pn.plot(np.real(pole), np.imag(pole), "x")
    pn.set_aspect("equal")
    pn.set_xlim(-2, 2)
    pn.set_ylim(-2, 2)
    pn.set_title("PN-Plan", fontsize=8)

    for ort, werte, titel in ((raster[0, 1], g, "EIA g[k]"), (raster[1, 1], h, "ESA h[k]")):
        achse = fig.add_subplot(ort)
        achse.stem(k, werte, basefmt=" ")
        achse.set_title(titel, fontsize=8)
    for ort, werte, titel in ((raster[0, 2], betrag, "|G|"), (raster[1, 2], np.angle(G), "phi")):
        achse = fig.add_subplot(ort)
        achse.plot(f, werte)
        achse.set_title(titel, fontsize=8)
    fig.savefig(png, dpi=100)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
