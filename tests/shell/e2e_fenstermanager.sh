#!/bin/bash
# The window under a window manager: started with a data set file from another folder it
# shows that data set in its title; F10 opens the menu "Datei"; Ctrl+O opens a data set from
# a third folder through the file dialog, and the title shows it; "Über TAKTOMAT" opens by
# its access keys; F1 opens the handbook and Escape closes it; Alt+F4 asks the exit
# question, No keeps the window, Yes writes TAKTOMAT00.DAT and ends the program. With
# $E2E_BILD set, the screenshot of the started window is kept there; with $E2E_BILDER (a
# folder), those of the open menu, the file dialog and the box about the program.
# Usage: e2e_fenstermanager.sh <path of taktomat> <data set file>
set -u
hier=$(dirname "$0")
# shellcheck source=xvfb_sitzung.sh
source "$hier/xvfb_sitzung.sh" openbox

openbox --sm-disable >"$arbeit/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; aufraeumen' EXIT
sleep 1

mkdir "$arbeit/anderswo"
cp "$2" "$arbeit/anderswo/TAKTOMAT05.DAT"
programm_starten "$1" "$arbeit/anderswo/TAKTOMAT05.DAT"

pruefen "Titel" "TAKTOMAT – 05 RESONANZ MIT NULLSTELLENPAAR" \
    "$(titel_warten "TAKTOMAT – 05 RESONANZ MIT NULLSTELLENPAAR ")"
sleep 0.5
bild
[ -n "${E2E_BILD:-}" ] && cp "$arbeit/shot.png" "$E2E_BILD"

kopie() { [ -n "${E2E_BILDER:-}" ] && cp "$arbeit/shot.png" "$E2E_BILDER/$1"; }

# F10 opens the menu "Datei"; Enter on its first item, "Öffnen …", brings the file dialog;
# Escape closes it again.
xdotool windowactivate --sync "$fenster" key F10
sleep 0.5
bild
kopie menue_datei.png
xdotool key Return
dialog=$(fenster_warten '^Datensatz öffnen$')
[ -n "$dialog" ] || abbrechen "kein Dateidialog nach F10, Eingabe"
xdotool windowactivate --sync "$dialog" key Escape
sleep 0.5

# Ctrl+O: a data set from another folder, its path typed into the dialog's name field.
mkdir "$arbeit/zweiter"
cp "$2" "$arbeit/zweiter/TAKTOMAT07.DAT"
xdotool windowactivate --sync "$fenster" key ctrl+o
dialog=$(fenster_warten '^Datensatz öffnen$')
[ -n "$dialog" ] || abbrechen "kein Dateidialog nach Strg+O"
sleep 0.5
bild
kopie dateidialog.png
xdotool windowactivate --sync "$dialog" type --delay 20 "$arbeit/zweiter/TAKTOMAT07.DAT"
xdotool key Return
pruefen "Titel nach Strg+O" "TAKTOMAT – 07 RESONANZ MIT NULLSTELLENPAAR" \
    "$(titel_warten "TAKTOMAT – 07 ")"
pruefen "kein Dialog mehr nach dem Öffnen" "" "$(xdotool search --onlyvisible --name '^Datensatz öffnen$' 2>/dev/null)"

# Hilfe, "Über TAKTOMAT" by the access keys; Enter closes the box.
xdotool windowactivate --sync "$fenster" key alt+h
sleep 0.5
xdotool key b
ueber=$(fenster_warten '^Über TAKTOMAT$')
[ -n "$ueber" ] || abbrechen "keine Box Über TAKTOMAT"
sleep 0.5
bild
kopie ueber.png
xdotool windowactivate --sync "$ueber" key Return
sleep 0.5

# F1: the handbook opens in a window of its own; Escape there closes it again.
xdotool windowactivate --sync "$fenster" key F1
handbuch=$(fenster_warten '^TAKTOMAT – Handbuch$')
[ -n "$handbuch" ] || abbrechen "kein Handbuch nach F1"
sleep 0.3
xdotool windowactivate --sync "$handbuch" key Escape
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^TAKTOMAT – Handbuch$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^TAKTOMAT – Handbuch$' >/dev/null 2>&1 &&
    abbrechen "das Handbuch blieb nach Escape offen"

# Alt+F4, No: the window stays and nothing is written.
xdotool windowactivate --sync "$fenster" key alt+F4
box=$(box_warten "Bestätigen") || exit 1
xdotool windowactivate --sync "$box" key alt+n
sleep 1
kill -0 "$programm_pid" 2>/dev/null || abbrechen "das Programm endete nach Nein"
pruefen "TAKTOMAT00.DAT nach Nein" "" "$(ls "$ordner")"

# Alt+F4, Yes: file 00 holds the data set, and the program ends.
xdotool windowactivate --sync "$fenster" key alt+F4
box_bestaetigen "Bestätigen"
for _ in $(seq 50); do kill -0 "$programm_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$programm_pid" 2>/dev/null && abbrechen "das Programm läuft nach Ja weiter"
programm_pid=
pruefen "erste Zeile von TAKTOMAT00.DAT" "LETZTER VERWENDETER DATENSATZ" \
    "$(head -n1 "$ordner/TAKTOMAT00.DAT" 2>/dev/null | tr -d '\r')"
pruefen "b0 aus der Datei" "$(sed -n 2p "$2")" "$(sed -n 2p "$ordner/TAKTOMAT00.DAT" 2>/dev/null)"
exit $fehler
