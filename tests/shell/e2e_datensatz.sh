#!/usr/bin/env bash
# End to end: the data set files with the real program on its own Xvfb screen (1024 x 768 x
# 24, no window manager), driven with xdotool in a temporary working folder: enter a system
# through the difference-equation mask, save it as TAKTOMAT01.DAT (checked byte for byte
# against the stored data set of the same system), load that again, answer the question for
# deleting 05 by Enter (No: nothing changes), delete 01, export the screen as TAKTOMAT01.BMP,
# and leave with "Beenden" and "Ja". With $E2E_BILDER (a folder) the screenshot of the
# question for deleting is kept there.
# Usage: e2e_datensatz.sh <path of taktomat> <a data set file>. Exit 77 (skipped) when Xvfb
# is not installed.
set -u

programm=$1
vorlage=$2
source "$(dirname "$0")/xvfb_sitzung.sh" cmp

# The working folder holds one stored data set, number 05.
cp "$vorlage" "$ordner/TAKTOMAT05.DAT"
programm_starten "$programm"

liste() { auswaehlen 256 161 "$1"; }
warten_auf_datei() { # <name> <present: 1 or 0>
    for _ in $(seq 50); do
        if [ "$2" = 1 ]; then [ -e "$ordner/$1" ] && return 0; else [ -e "$ordner/$1" ] || return 0; fi
        sleep 0.1
    done
    return 1
}

# Enter the system of the stored data set through the difference-equation mask (item 0),
# by keyboard: b0, b2, a1, a2 and the Kenntext, then "Eingabe beenden"; f max / f s 1.00.
datensatzmenue differenzengleichung
xdotool type --delay 20 "0,2"
xdotool key Tab Tab
xdotool type --delay 20 "0.2"
xdotool key Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 -- "-1.3"
xdotool key Tab
xdotool type --delay 20 "0.8"
xdotool key Tab
sleep 0.3
maus 616 498 click 1
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "resonanz mit nullstellenpaar"
xdotool key Tab
sleep 0.3
maus 653 556 click 1
sleep 1
auswaehlen 213 696 2
# Save it: " Datensatz abspeichern" is item 5; the first free number is 01.
datensatzmenue speichern
box_bestaetigen "Bestätigen"
box_bestaetigen "Bestätigen"
warten_auf_datei TAKTOMAT01.DAT 1 || abbrechen "TAKTOMAT01.DAT fehlt"
# Saved from what was typed: the same 18 lines as the stored data set, byte for byte.
cmp "$ordner/TAKTOMAT01.DAT" "$vorlage" >&2 || { echo "FEHLER: TAKTOMAT01.DAT weicht ab" >&2; fehler=1; }

# Load 01 again (the list: 01, 05).
datensatzmenue einlesen
liste 0
# The two digits the title shows after "TAKTOMAT – ".
nummer_im_titel() { xdotool getwindowname "$fenster" | sed -n 's/^TAKTOMAT – \([0-9][0-9]\) .*/\1/p'; }
pruefen "Nummer im Titel nach dem Einlesen" 01 "$(nummer_im_titel)"

# Choose 05 for deleting and answer the question by Enter alone: its default is No, and No
# changes nothing, not the file, not the number of the data set shown.
datensatzmenue loeschen
liste 1
sleep 0.5
bild
[ -n "${E2E_BILDER:-}" ] && cp "$arbeit/shot.png" "$E2E_BILDER/loeschfrage.png"
box_bestaetigen "Bestätigen"
pruefen "TAKTOMAT05.DAT nach Nein" 1 "$([ -e "$ordner/TAKTOMAT05.DAT" ] && echo 1 || echo 0)"
pruefen "Nummer im Titel nach Nein" 01 "$(nummer_im_titel)"

# Delete 01 (the deleting list: 01, 05).
datensatzmenue loeschen
liste 0
# Enter alone would answer No: deleting can't be undone.
box_bestaetigen "Bestätigen" alt+j
warten_auf_datei TAKTOMAT01.DAT 0 || { echo "FEHLER: TAKTOMAT01.DAT nicht gelöscht" >&2; fehler=1; }
pruefen "TAKTOMAT05.DAT bleibt" 1 "$([ -e "$ordner/TAKTOMAT05.DAT" ] && echo 1 || echo 0)"

# The screen as TAKTOMAT01.BMP: 1024 x 768 at 24 bits, like a screenshot at the same places.
sleep 0.5
maus 870 695 click 1
box_bestaetigen "Bestätigen"
box_bestaetigen "Bestätigen"
warten_auf_datei TAKTOMAT01.BMP 1 || abbrechen "TAKTOMAT01.BMP fehlt"
pruefen "Größe von TAKTOMAT01.BMP" 2359350 "$(stat -c %s "$ordner/TAKTOMAT01.BMP")"
bild
bmp() { convert "$ordner/TAKTOMAT01.BMP" -format "%[hex:p{$(($bx + $1)),$(($by + $2))}]" info:; }
pruefen "Maße von TAKTOMAT01.BMP" "1024x768" "$(identify -format %wx%h "$ordner/TAKTOMAT01.BMP")"
for p in "433 100" "724 100" "300 339" "453 200" "600 500" "870 695"; do
    set -- $p
    pruefen "BMP-Pixel $1,$2" "$(farbe "$1" "$2")" "$(bmp "$1" "$2")"
done
pruefen "Rahmenlinie im BMP" 000000 "$(bmp 433 100)"

# "Beenden", "Ja": the program ends and leaves the last data set as TAKTOMAT00.DAT.
maus 980 695 click 1
box_bestaetigen "Bestätigen"
for _ in $(seq 50); do kill -0 "$programm_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$programm_pid" 2>/dev/null; then
    echo "FEHLER: das Programm endet nicht" >&2
    fehler=1
else
    programm_pid=
fi
pruefen "erste Zeile von TAKTOMAT00.DAT" "LETZTER VERWENDETER DATENSATZ" \
    "$(head -n1 "$ordner/TAKTOMAT00.DAT" 2>/dev/null | tr -d '\r')"
pruefen "Zeilen von TAKTOMAT00.DAT" 18 "$(wc -l <"$ordner/TAKTOMAT00.DAT" 2>/dev/null)"
pruefen "Koeffizienten in TAKTOMAT00.DAT" "$(sed -n 2,18p "$vorlage")" "$(sed -n 2,18p "$ordner/TAKTOMAT00.DAT" 2>/dev/null)"

if [ "$fehler" -ne 0 ]; then
    ls -la "$ordner" >&2
    cat "$arbeit/programm.log" >&2
fi
exit "$fehler"
