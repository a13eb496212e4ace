#!/usr/bin/env bash
# End to end: the real program on its own Xvfb screen (1024 x 768 x 24, no window manager),
# driven with xdotool like a user: the overview's pixels at their places, a value table,
# back, the pseudo-3D image, back, and the end of the program.
# Usage: rauchtest.sh <path of taktomat>. Exit 77 (skipped) when Xvfb is not installed.
set -u

programm=$1
source "$(dirname "$0")/xvfb_sitzung.sh"

# The shared start: waits for the window and starts once more if the program ended before it.
programm_starten "$programm"

gruen=00AF00
schwarz=000000
uebersicht_pruefen() { # <when>
    warten_auf_farbe 453 200 "$gruen" || { echo "FEHLER: keine Übersicht $1" >&2; fehler=1; return; }
    # The impulse of G = 1: a green stem from the zero line y = 309 up to its dot at y = 50.
    for y in 52 100 200 309; do pruefen "Impuls x=453 y=$y $1" "$gruen" "$(farbe 453 $y)"; done
    pruefen "Punkt des Impulses $1" "$schwarz" "$(farbe 453 50)"
    # Frame lines between the columns and the rows of the overview.
    pruefen "Rahmen x=433 $1" "$schwarz" "$(farbe 433 100)"
    pruefen "Rahmen x=724 $1" "$schwarz" "$(farbe 724 100)"
    pruefen "Rahmen y=339 $1" "$schwarz" "$(farbe 300 339)"
    # |G| = 1: the green magnitude line on y = 50.
    for x in 800 871 940; do pruefen "Betrag x=$x $1" "$gruen" "$(farbe $x 50)"; done
}

uebersicht_pruefen "nach dem Start"
xdotool windowfocus --sync "$fenster"

anzeige_waehlen() { auswaehlen 600 695 "$1"; }
zurueck() { maus 664 695 click 1; }

# "Tabelle Zeitverhalten": the charts give way to the table, the coefficients stay.
anzeige_waehlen 1
if warten_auf_farbe 453 200 FFFFFF; then
    pruefen "Koeffizientenrahmen in der Tabelle" "$schwarz" "$(farbe 142 100)"
else
    echo "FEHLER: die Tabelle erscheint nicht" >&2
    fehler=1
fi
zurueck
uebersicht_pruefen "nach der Tabelle"

# "Pseudo 3D-Bild |G(z)|": the colour scale, blue at the bottom, magenta-red above.
anzeige_waehlen 3
if warten_auf_farbe 224 600 0095FF; then
    pruefen "Farbskala oben" FF0089 "$(farbe 224 400)"
else
    echo "FEHLER: das 3D-Bild erscheint nicht" >&2
    fehler=1
fi
zurueck
uebersicht_pruefen "nach dem 3D-Bild"

kill -0 "$programm_pid" 2>/dev/null || { echo "FEHLER: das Programm ist abgestürzt" >&2; fehler=1; }
if [ "$fehler" -ne 0 ]; then
    cp "$arbeit/shot.png" "${TMPDIR:-/tmp}/taktomat-rauchtest.png" 2>/dev/null &&
        echo "Letztes Bildschirmfoto: ${TMPDIR:-/tmp}/taktomat-rauchtest.png" >&2
    cat "$arbeit/programm.log" >&2
fi

# The end: the program goes when asked to, and leaves no file behind.
kill -TERM "$programm_pid"
for _ in $(seq 50); do kill -0 "$programm_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$programm_pid" 2>/dev/null; then
    echo "FEHLER: das Programm endet nicht" >&2
    fehler=1
else
    programm_pid=
fi
exit "$fehler"
