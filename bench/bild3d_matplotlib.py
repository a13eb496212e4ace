#!/usr/bin/python3
"""The pseudo-3D image of one data set file drawn the mplot3d way, for comparing
whole-process time and memory with `taktomat-export bild 3d`: the same file read, the same
surface sampled (|G(z)| in dB, limited to -40 .. +60 dB, on 301 x 301 points over the square
-2 .. +2 of the z-plane), drawn as a coloured mesh
with every fourth line, the unit circle on the surface and the poles and zeros in the base
plane, into a 1024 x 740 PNG.

Usage: bild3d_matplotlib.py DATEI.DAT AUSGABE.png
Needs python3-numpy and python3-matplotlib (Debian)."""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def lesen(pfad):
    with open(pfad, encoding="cp1252") as f:
        zeilen = [z.strip() for z in f]
    b = np.array([float(z) for z in zeilen[1:8]])
    a = np.array([float(z) for z in zeilen[8:15]])
    return zeilen[0], b, a


def pegel_db(z, b, a):
    w = 1 / np.where(z == 0, 1e-100, z)
    betrag = np.abs(np.polyval(b[::-1], w)) / np.maximum(np.abs(np.polyval(a[::-1], w)), 1e-100)
    return np.clip(20 * np.log10(np.maximum(betrag, 1e-100)), -40, 60)


def main(datei, png):
    kenntext, b, a = lesen(datei)
    b_rest = np.trim_zeros(b, "b")
    a_rest = np.trim_zeros(a, "b")
    nullstellen = np.roots(b_rest) if b_rest.size else np.array([])
    pole = np.roots(a_rest)
    achse = np.linspace(-2, 2, 301)
    re, im = np.meshgrid(achse, achse)
    db = pegel_db(re + 1j * im, b, a)

    fig = plt.figure(figsize=(10.24, 7.40), dpi=100)
    ax = fig.add_subplot(projection="3d")
    ax.plot_surface(re, im, db, rstride=4, cstride=4, cmap="jet", vmin=-40, vmax=60,
                    linewidth=0.3, edgecolor="k")
    w = np.linspace(0, 2 * np.pi, 361)
    kreis = np.exp(1j * w)
    ax.plot(kreis.real, kreis.imag, pegel_db(kreis, b, a), "k", linewidth=2)
    ax.plot(kreis.real, kreis.imag, np.full(w.shape, -40), "k", linewidth=0.5)
    ax.scatter(np.real(pole), np.imag(pole), -40, marker="x", color="k")
    ax.scatter(np.real(nullstellen), np.imag(nullstellen), -40, marker="s", facecolors="none",
               edgecolors="k")
    ax.set_zlim(-40, 60)
    ax.set_title("Pseudo 3D-Bild |G(z)|  " + kenntext, fontsize=9)
    fig.savefig(png, dpi=100)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
