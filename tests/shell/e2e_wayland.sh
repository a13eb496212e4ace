#!/usr/bin/env bash
# End to end on Wayland (weston, wayland_sitzung.sh), natively: the window appears with the
# exact picture of the overview, "Anzeige --> BMP- Datei" saves the program's own window
# (not black, the window's size, the picture in it), and Ctrl+C puts exactly image/png and
# image/svg+xml on the clipboard, each with its real bytes (wl-paste). Then the same program
# on xcb through weston's Xwayland: its picture, and the bitmap export saves its window.
# With $E2E_BILDER (a folder) the screenshots after each start are kept there.
# Usage: e2e_wayland.sh <path of taktomat> <a data set file> <path of taktomat-export>.
# Exit 77 (skipped) when Xvfb, weston, Xwayland, Qt's wayland plugin or wl-clipboard is
# missing.
set -u

programm=$(realpath "$1")
vorlage=$2
exportprogramm=$3
command -v wl-paste >/dev/null || {
    echo "wl-paste (wl-clipboard) ist nicht installiert: Wayland-Test übersprungen."
    exit 77
}
source "$(dirname "$0")/wayland_sitzung.sh" wl-paste file

cp "$vorlage" "$ordner/TAKTOMAT05.DAT"
wl_bild="$arbeit/uebersicht.png"
QT_QPA_PLATFORM=offscreen "$exportprogramm" bild uebersicht "$vorlage" "$wl_bild" ||
    abbrechen "taktomat-export schreibt die Übersicht nicht"
weston_starten --xwayland

# The picture lies whole on the screen, pixel for pixel: a few places across it.
bild_pruefen() { # <what>
    local was=$1 p x y
    for p in "0 0" "433 100" "724 100" "300 339" "600 500" "1023 739"; do
        read -r x y <<<"$p"
        pruefen "$was: Bildpixel $x,$y" "$(convert "$wl_bild" -format "%[hex:p{$x,$y}]" info:)" "$(farbe "$x" "$y")"
    done
}
# "Anzeige --> BMP- Datei", both questions by Enter: the file (the first free number) holds
# the program's window, the picture's width and its height with the menu bar, not the
# output's 1280 x 1024, and in it the exact picture.
bmp_pruefen() { # <BMP file> <what>
    local masse breite hoehe
    bild
    cp "$arbeit/shot.png" "$arbeit/vor_box.png"
    klick 870 695
    box_antworten "$arbeit/vor_box.png"
    box_antworten "$arbeit/vor_box.png"
    for _ in $(seq 50); do [ -s "$1" ] && break; sleep 0.1; done
    [ -s "$1" ] || { pruefen "$2 geschrieben" ja nein; return; }
    masse=$(identify -format %wx%h "$1")
    breite=${masse%x*}
    hoehe=${masse#*x}
    pruefen "$2: Farben" ja "$([ "$(identify -format %k "$1")" -gt 2 ] && echo ja || echo nein)"
    pruefen "$2: Breite" 1024 "$breite"
    pruefen "$2: Höhe des Fensters" ja "$([ "$hoehe" -ge 740 ] && [ "$hoehe" -le 800 ] && echo ja || echo nein)"
    pruefen "$2: Bild darin" "0 $((hoehe - 740))" "$(python3 "$hier/bildschirm.py" finden "$1" "$wl_bild")"
}
programm_ende() {
    kill "$programm_pid"
    wait "$programm_pid" 2>/dev/null
    programm_pid=
}

programm_starten_wayland native "$programm" "$ordner/TAKTOMAT05.DAT"
[ -n "${E2E_BILDER:-}" ] && cp "$arbeit/shot.png" "$E2E_BILDER/wayland_nativ.png"
bild_pruefen nativ
bmp_pruefen "$ordner/TAKTOMAT01.BMP" "BMP nativ"
rm -f "$ordner"/TAKTOMAT*.BMP

# Ctrl+C: exactly the two types, each as what it says.
klick 600 500
xdotool key ctrl+c
sleep 1
export WAYLAND_DISPLAY=$wayland_socket
pruefen "Typen in der Zwischenablage" "image/png image/svg+xml" \
    "$(timeout 5 wl-paste --list-types 2>&1 | sort | tr '\n' ' ' | sed 's/ $//')"
pruefen "PNG in der Zwischenablage" "PNG image data, 1024 x 740" \
    "$(timeout 5 wl-paste -t image/png 2>/dev/null | file -b - | cut -d, -f1,2)"
svg=$(timeout 5 wl-paste -t image/svg+xml 2>/dev/null | head -c 200 | tr -d '\0')
case "$svg" in
    "<?xml"* | "<svg"*) ;;
    *) pruefen "SVG in der Zwischenablage" "<?xml … oder <svg …" "$(tr -cd '[:print:]' <<<"${svg:0:20}")" ;;
esac
unset WAYLAND_DISPLAY
programm_ende

# Through Xwayland: the same picture, and the export saves the window, not the black
# picture of the whole screen that rootless Xwayland gives a screen grab.
programm_starten_wayland xwayland "$programm" "$ordner/TAKTOMAT05.DAT"
[ -n "${E2E_BILDER:-}" ] && cp "$arbeit/shot.png" "$E2E_BILDER/wayland_xwayland.png"
bild_pruefen Xwayland
bmp_pruefen "$ordner/TAKTOMAT01.BMP" "BMP über Xwayland"

[ "$fehler" -ne 0 ] && cat "$arbeit/programm.log" >&2
exit "$fehler"
