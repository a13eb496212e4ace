#!/bin/bash
# The window under a window manager: started with a data set file from another folder it
# shows that data set in its title; F1 opens the handbook and Escape closes it; Alt+F4 asks the exit question, No keeps the window, Yes
# writes TAKTOMAT00.DAT and ends the program. With $E2E_BILD set, the screenshot of the
# started window is kept there.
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

titel=
for _ in $(seq 50); do
    titel=$(xdotool getwindowname "$fenster")
    case "$titel" in "TAKTOMAT – 05 RESONANZ MIT NULLSTELLENPAAR "*) break ;; esac
    sleep 0.1
done
pruefen "Titel" "TAKTOMAT – 05 RESONANZ MIT NULLSTELLENPAAR" "${titel%%      *}"
sleep 0.5
bild
[ -n "${E2E_BILD:-}" ] && cp "$arbeit/shot.png" "$E2E_BILD"

# F1: the handbook opens in a window of its own; Escape there closes it again.
xdotool windowactivate --sync "$fenster" key F1
handbuch=
for _ in $(seq 50); do
    handbuch=$(xdotool search --onlyvisible --name '^TAKTOMAT – Handbuch$' 2>/dev/null | head -n1)
    [ -n "$handbuch" ] && break
    sleep 0.1
done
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
box=
for _ in $(seq 50); do
    box=$(xdotool search --name '^Bestätigen$' 2>/dev/null | head -n1)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || abbrechen "keine Frage nach Alt+F4"
sleep 0.3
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
