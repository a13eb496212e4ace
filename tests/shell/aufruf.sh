#!/usr/bin/env bash
# The program's command line before any window: --version and --help end at once, and a wrong
# call (an unknown option, a second file, --dokumentordner twice) ends with exit code 2 and
# says why on standard error, without a display.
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

[ "$fehler" -eq 0 ] && echo "${#faelle[@]} falsche Aufrufe und --version, --help geprüft."
exit "$fehler"
