#!/usr/bin/env python3
"""Reads screenshots for the Wayland end-to-end scripts, where no tool tells where a window
lies: a Wayland client does not know its place, so it is found in the picture itself.

  finden SCHIRM BILD     prints "x y", where BILD lies pixel for pixel on SCHIRM (exit 1: nowhere)
  rahmen SCHIRM LEER Y0 Y1  prints "x y w h", the box of the pixels in which SCHIRM differs
                         from the empty desktop LEER, in the rows Y0 to Y1 - 1 (beside the
                         panel, whose clock or focus may change)
  knopf SCHIRM X Y W H   prints "ja" when the lower right of that box shows a whole push
                         button (outline above and below, dark text between), else "nein"

Pictures are read through ImageMagick's convert as binary PPM; only the standard library.
"""
import subprocess
import sys


def lesen(pfad):
    daten = subprocess.run(["convert", pfad, "-depth", "8", "ppm:-"], check=True,
                           stdout=subprocess.PIPE).stdout
    # P6, width, height, maximum, one blank, then the pixels.
    teile = daten.split(maxsplit=4)
    breite, hoehe = int(teile[1]), int(teile[2])
    pixel = teile[4]
    return breite, hoehe, pixel[:breite * hoehe * 3]


def finden(schirm, bild):
    sb, sh, sp = lesen(schirm)
    bb, bh, bp = lesen(bild)
    zeile = lambda p, b, y: p[y * b * 3:(y + 1) * b * 3]
    # A row of the upper picture as a needle (whole rows of different content below confirm
    # it): a window cut off at the bottom is still found, its missing rows then differ.
    probe = [min(100, bh - 1), min(300, bh - 1), min(500, bh - 1)]
    nadel = zeile(bp, bb, probe[0])
    start = 0
    while True:
        stelle = sp.find(nadel, start)
        if stelle < 0:
            return None
        start = stelle + 1
        if stelle % 3:
            continue
        x, y = (stelle // 3) % sb, (stelle // 3) // sb - probe[0]
        if x + bb > sb or y < 0:
            continue
        if all(y + r < sh and sp[((y + r) * sb + x) * 3:((y + r) * sb + x + bb) * 3] ==
               zeile(bp, bb, r) for r in probe[1:]):
            return x, y


def rahmen(schirm, leer, von, bis):
    sb, sh, sp = lesen(schirm)
    lb, lh, lp = lesen(leer)
    if (sb, sh) != (lb, lh):
        return None
    x0, y0, x1, y1 = sb, sh, -1, -1
    for y in range(von, min(bis, sh)):
        a, b = sp[y * sb * 3:(y + 1) * sb * 3], lp[y * sb * 3:(y + 1) * sb * 3]
        if a == b:
            continue
        links = next(i for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]) // 3
        rechts = next(i for i in range(len(a) - 3, -1, -3) if a[i:i + 3] != b[i:i + 3]) // 3
        x0, x1 = min(x0, links), max(x1, rechts)
        y0, y1 = min(y0, y), max(y1, y)
    if x1 < 0:
        return None
    return x0, y0, x1 - x0 + 1, y1 - y0 + 1


def knopf(schirm, x, y, w, h):
    sb, sh, sp = lesen(schirm)
    px_ = lambda px, py: sp[(py * sb + px) * 3:(py * sb + px) * 3 + 3]

    def grau(px, py):
        r, g, b = px_(px, py)
        return 140 <= r <= 200 and abs(r - g) < 8 and abs(r - b) < 8

    # The rightmost button of the bar: its outline's upper and lower edge are long grey runs
    # (Fusion draws them about #ababab at any scale) over the same columns, its text between
    # them is dark. A button cut off by the screen or the panel lacks its lower edge.
    x0, x1 = x + w * 4 // 5, min(x + w, sb)
    laeufe = []
    for py in range(max(y, y + h - 160), min(y + h, sh)):
        anfang = None
        for px in range(x0, x1 + 1):
            if px < x1 and grau(px, py):
                anfang = px if anfang is None else anfang
                continue
            if anfang is not None and px - anfang >= 40:
                laeufe.append((py, anfang, px))
            anfang = None
    for oben, a0, a1 in laeufe:
        for unten, b0, b1 in laeufe:
            if not (15 <= unten - oben <= 90 and abs(a0 - b0) <= 3 and abs(a1 - b1) <= 3):
                continue
            dunkel = sum(1 for py in range(oben + 1, unten) for px in range(a0, a1)
                         if max(px_(px, py)) < 100)
            if dunkel >= 20:
                return True
    return False


def main():
    befehl = sys.argv[1]
    if befehl == "finden":
        ort = finden(sys.argv[2], sys.argv[3])
        if ort is None:
            return 1
        print(*ort)
    elif befehl == "rahmen":
        box = rahmen(sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]))
        if box is None:
            return 1
        print(*box)
    elif befehl == "knopf":
        print("ja" if knopf(sys.argv[2], *map(int, sys.argv[3:7])) else "nein")
    return 0


if __name__ == "__main__":
    sys.exit(main())
