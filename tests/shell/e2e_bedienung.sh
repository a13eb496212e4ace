#!/usr/bin/env bash
# End to end: what a user meets beyond the numbers, with the real program on its own Xvfb
# screen, driven with xdotool.
# - The mouse wheel over the data-set and view lists, and over the setting lists without
#   focus, changes nothing: no mask opens, the picture stays.
# - A keystroke right after a message box is not lost: b0 := 1, "Koeffizienten und Kenntext
#   rücksetzen" answered by Escape, then at once Tab, 7, Tab, "Eingabe beenden"; the saved
#   data set has b0 = 7 (the 7 was checked, not appended to the 1).
# Usage: e2e_bedienung.sh <path of taktomat>. Exit 77 (skipped) when Xvfb is not installed.
set -u

programm=$1
source "$(dirname "$0")/xvfb_sitzung.sh" compare

programm_starten "$programm"

# The drawing area as it is now, to compare with later.
flaeche() { # <file>
    import -window root "$arbeit/voll.png"
    convert "$arbeit/voll.png" -crop "$(ausschnitt 1024 676 0 0)" +repage "$1"
}

# --- The wheel: five notches down and up over each list; nothing may change.
sleep 0.5
flaeche "$arbeit/vorher.png"
for stelle in "400 696" "600 696" "75 696" "213 696"; do
    set -- $stelle
    maus "$1" "$2"
    sleep 0.2
    for _ in 1 2 3 4 5; do xdotool click 5; sleep 0.1; done
    for _ in 1 2; do xdotool click 4; sleep 0.1; done
    sleep 0.5
    flaeche "$arbeit/nachher.png"
    abweichung=$(compare -metric AE "$arbeit/vorher.png" "$arbeit/nachher.png" null: 2>&1)
    pruefen "Mausrad über $1,$2 ändert das Bild" 0 "$abweichung"
done
pruefen "keine Box nach dem Mausrad" "" "$(xdotool search --onlyvisible --name '^(Bestätigen|Informationen|Fehler)$' 2>/dev/null)"

# --- No keystroke lost after a box.
datensatzmenue differenzengleichung
maus 383 211 click 1 # b0
sleep 0.2
xdotool type --delay 20 "1"
xdotool key Tab
sleep 0.2
maus 382 556 click 1 # "Koeffizienten und Kenntext  rücksetzen"
box=$(box_warten "Bestätigen") || exit 1
xdotool windowfocus --sync "$box" key Escape
# No help here: the next keys go wherever the program's focus is after the box.
xdotool key Tab
xdotool type --delay 20 "7"
xdotool key Tab
sleep 0.3
maus 653 556 click 1 # "Eingabe beenden"
sleep 1
pruefen "keine Box nach Eingabe beenden" "" "$(xdotool search --onlyvisible --name '^(Fehler|Warnung)$' 2>/dev/null)"
# Save and read b0 from the file.
xdotool windowfocus --sync "$fenster"
datensatzmenue speichern
for _ in 1 2; do box_bestaetigen "Bestätigen"; done
for _ in $(seq 50); do [ -e "$ordner/TAKTOMAT01.DAT" ] && break; sleep 0.1; done
pruefen "b0 im gespeicherten Datensatz" " 7.00000000000000E+0000" \
    "$(sed -n 2p "$ordner/TAKTOMAT01.DAT" 2>/dev/null | tr -d '\r')"

if [ "$fehler" -ne 0 ]; then
    bild
    cp "$arbeit/shot.png" /tmp/e2e_bedienung_fehler.png 2>/dev/null
    cat "$arbeit/programm.log" >&2
fi
exit "$fehler"
