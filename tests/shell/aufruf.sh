#!/usr/bin/env bash
# The program's command line before any window: --version and --help end at once, and a wrong
# call (an unknown option, a second file, --dokumentordner twice) ends with exit code 2 and
# says why on standard error, without a display; a start without a usable display ends with
# exit code 1 and says so in one line.
# Usage: aufruf.sh <path of taktomat>
set -u
programm=$1
fehler=0
melden() { echo "FEHLER: $*" >&2; fehler=1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

"$programm" --version >"$tmp/aus" 2>"$tmp/err"
[ $? = 0 ] && grep -q '^taktomat ' "$tmp/aus" || melden "--version"
"$programm" --help >"$tmp/aus" 2>"$tmp/err"
[ $? = 0 ] && grep -q 'dokumentordner' "$tmp/aus" || melden "--help"

# name | arguments | a line standard error must hold
faelle=(
    "zweimal_dokumentordner|--dokumentordner --dokumentordner|taktomat: --dokumentordner ist mehrfach angegeben."
    "zweimal_getrennt|--dokumentordner A.DAT --dokumentordner|taktomat: --dokumentordner ist mehrfach angegeben."
    "unbekannt|--gibtsnicht|Aufruf: taktomat [--dokumentordner] [DATEI.DAT]"
    "zwei_dateien|A.DAT B.DAT|Aufruf: taktomat [--dokumentordner] [DATEI.DAT]"
)
for fall in "${faelle[@]}"; do
    IFS='|' read -r name argumente zeile <<<"$fall"
    read -ra a <<<"$argumente"
    (cd "$tmp" && "$programm" "${a[@]}" >aus 2>err)
    status=$?
    [ "$status" = 2 ] || melden "$name: Rückgabe $status"
    grep -qxF "$zeile" "$tmp/err" || melden "$name: $(head -3 "$tmp/err")"
    [ -s "$tmp/aus" ] && melden "$name: schreibt auf die Standardausgabe"
    [ -e "$tmp/TAKTOMAT" ] && melden "$name: hat einen Ordner angelegt"
done

# No display it could use: exit code 1 and one German line, not Qt's abort and its long text.
# A Wayland display that takes no connection stands for one Qt cannot start on (the plugin
# missing is the same decision, tested without the program).
# name | environment | the one line on standard error
anzeigen=(
    "keine_anzeige||taktomat: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)."
    "wayland_antwortet_nicht|WAYLAND_DISPLAY=taktomat-keine|taktomat: keine grafische Anzeige nutzbar: die Wayland-Anzeige taktomat-keine nimmt keine Verbindung an, und DISPLAY ist nicht gesetzt."
    "wayland_verlangt|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=taktomat-keine|taktomat: QT_QPA_PLATFORM=wayland verlangt Wayland, aber die Wayland-Anzeige taktomat-keine nimmt keine Verbindung an."
)
mkdir -m 700 "$tmp/laufzeit"
for fall in "${anzeigen[@]}"; do
    IFS='|' read -r name umgebung zeile <<<"$fall"
    read -ra u <<<"$umgebung"
    (cd "$tmp" && env XDG_RUNTIME_DIR="$tmp/laufzeit" "${u[@]}" "$programm" >aus 2>err)
    status=$?
    [ "$status" = 1 ] || melden "$name: Rückgabe $status"
    [ "$(cat "$tmp/err")" = "$zeile" ] || melden "$name: $(head -3 "$tmp/err")"
done

[ "$fehler" -eq 0 ] &&
    echo "${#faelle[@]} falsche Aufrufe, ${#anzeigen[@]} fehlende Anzeigen und --version, --help geprüft."
exit "$fehler"
