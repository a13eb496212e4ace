#!/usr/bin/env bash
# End to end: dragging a pole in the overview with the real program on its own Xvfb screen,
# driven with xdotool: load the resonator, drag its upper pole from 0.65 + j 0.61 to
# 0.37 + j 0.81, check the plan and the saved data set, undo with Ctrl+Z, check again; then
# drag the pair onto the real axis, where it becomes a double real pole, save that and open
# the worked solution of g(k), which must be the tool's picture of the saved file.
# Usage: e2e_direktbedienung.sh <path of taktomat> <the resonator's data set file>
# <path of taktomat-export>. Exit 77 (skipped) when Xvfb is not installed.
set -u

programm=$1
vorlage=$2
exportprogramm=$3
source "$(dirname "$0")/xvfb_sitzung.sh" cp

cp "$vorlage" "$ordner/TAKTOMAT05.DAT"
programm_starten "$programm"

speichern() { # <file expected>
    datensatzmenue speichern
    box_bestaetigen "Bestätigen"
    box_bestaetigen "Bestätigen"
    for _ in $(seq 50); do [ -e "$ordner/$1" ] && return 0; sleep 0.1; done
    abbrechen "$1 fehlt"
}
# A pixel of the screen and whether it is the foreground (black) or not.
schwarz() { bild; [ "$(farbe "$1" "$2")" = 000000 ] && echo ja || echo nein; }

# Load the resonator (" Datensatz einlesen", the list holds 05 only).
datensatzmenue einlesen
auswaehlen 256 161 0
sleep 0.5
pruefen "Polkreuz vor dem Ziehen" ja "$(schwarz 352 108)"

# Drag the upper pole.
ziehen "352 108" "348 104" "340 98" "330 92" "324 88"
pruefen "Polkreuz nach dem Ziehen" ja "$(schwarz 324 88)"
pruefen "Spiegelbild nach dem Ziehen" ja "$(schwarz 324 250)"
pruefen "alte Stelle leer" nein "$(schwarz 352 108)"

# Saved: the numerator stays, the denominator is (z - 0.37)² + 0.81² = z² - 0.74 z + 0.793.
speichern TAKTOMAT01.DAT
pruefen "Zähler gespeichert" "$(sed -n 2,8p "$vorlage")" "$(sed -n 2,8p "$ordner/TAKTOMAT01.DAT")"
pruefen "a1 gespeichert" "-7.40000000000000E-0001" "$(sed -n 10p "$ordner/TAKTOMAT01.DAT" | tr -d '\r ')"
pruefen "a2 gespeichert" "7.93000000000000E-0001" "$(sed -n 11p "$ordner/TAKTOMAT01.DAT" | tr -d '\r ')"

# Ctrl+Z: the resonator as loaded, on the screen and in the next saved file.
xdotool key ctrl+z
sleep 0.5
pruefen "Polkreuz nach Rückgängig" ja "$(schwarz 352 108)"
pruefen "gezogene Stelle leer" nein "$(schwarz 324 88)"
speichern TAKTOMAT02.DAT
pruefen "Datensatz nach Rückgängig" "$(sed -n 2,18p "$vorlage" | tr -d '\r')" "$(sed -n 2,18p "$ordner/TAKTOMAT02.DAT" | tr -d '\r')"

# Onto the real axis, released 2 pixels below it: a double real pole at 0.65, so the
# denominator is (z - 0.65)² = z² - 1.3 z + 0.4225. The cross carries the corner square of
# multiplicity 2 at its upper left.
ziehen "352 108" "352 130" "352 150" "352 165" "352 171"
pruefen "Eckquadrat der doppelten Polstelle" ja "$(schwarz 346 165)"
pruefen "Paar nicht mehr oben" nein "$(schwarz 352 108)"
pruefen "Paar nicht mehr unten" nein "$(schwarz 352 230)"
cp "$arbeit/shot.png" "${E2E_BILD:-/tmp}/e2e_direktbedienung_achse.png" 2>/dev/null
speichern TAKTOMAT03.DAT
pruefen "Zähler nach dem Ablegen" "$(sed -n 2,8p "$vorlage")" "$(sed -n 2,8p "$ordner/TAKTOMAT03.DAT")"
pruefen "a1 doppelte Polstelle" "-1.30000000000000E+0000" "$(sed -n 10p "$ordner/TAKTOMAT03.DAT" | tr -d '\r ')"
pruefen "a2 doppelte Polstelle" "4.22500000000000E-0001" "$(sed -n 11p "$ordner/TAKTOMAT03.DAT" | tr -d '\r ')"

# The worked solution of the double pole: one pole of multiplicity 2 in the expansion and a
# closed form that agrees with the recursion (no warning).
auswaehlen 618 696 4
sleep 0.5
bild
cp "$arbeit/shot.png" "${E2E_BILD:-/tmp}/e2e_direktbedienung_loesung.png" 2>/dev/null
loesung=$(QT_QPA_PLATFORM=offscreen "$exportprogramm" loesung "$ordner/TAKTOMAT03.DAT" 2>&1)
pruefen "doppelter Pol in der Zerlegung" ja \
    "$(grep -q '(1 − 6.500E−001·z⁻¹)²' <<<"$loesung" && echo ja || echo nein)"
pruefen "keine Warnung vor der geschlossenen Form" nein \
    "$(grep -q 'ist keine Lösung' <<<"$loesung" && echo ja || echo nein)"

# The saved file loaded again shows the very worked solution the tool draws of it (above the
# radio group and the bottom bar, which cover the rest). The data set as dragged differs from
# the saved one in the last bits, which can turn a rounding of the check table.
maus 664 695 click 1
sleep 0.5
datensatzmenue einlesen
auswaehlen 256 161 2
sleep 0.5
auswaehlen 618 696 4
sleep 0.5
bild
QT_QPA_PLATFORM=offscreen "$exportprogramm" bild loesung "$ordner/TAKTOMAT03.DAT" "$arbeit/loesung.png" \
    >"$arbeit/werkzeug.log" 2>&1 || abbrechen "bild loesung gescheitert: $(cat "$arbeit/werkzeug.log")"
convert "$arbeit/shot.png" -crop "$(ausschnitt 1024 615 0 0)" +repage "$arbeit/oben_fenster.png"
convert "$arbeit/loesung.png" -crop 1024x615+0+0 +repage "$arbeit/oben_werkzeug.png"
pruefen "Lösungsweg wie das Bild des Werkzeugs" 0 \
    "$(compare -metric AE "$arbeit/oben_fenster.png" "$arbeit/oben_werkzeug.png" null: 2>&1)"

if [ "$fehler" -ne 0 ]; then
    bild
    cp "$arbeit/shot.png" /tmp/e2e_direktbedienung_fehler.png 2>/dev/null
    ls -la "$ordner" >&2
    cat "$arbeit/programm.log" >&2
fi
exit "$fehler"
