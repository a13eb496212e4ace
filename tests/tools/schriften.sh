#!/usr/bin/env bash
# The build's check of the glyph tables' faces against the package's list: the faces of this
# build pass; a face fontconfig chose that the list does not declare, or a missing face of a
# package the program depends on, stops the build with a message naming it; a missing face
# of a recommended package only warns.
# Usage: schriften.sh <cmake> <SchriftenPruefen.cmake> <glyphen_gesichter.txt> <schriften.txt>
set -u
cmake=$1 pruefung=$2 gesichter=$3 liste=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
melden() { echo "FEHLER: $*" >&2; fehler=1; }
pruefen() { "$cmake" -DGESICHTER="$1" -DSCHRIFTEN="$2" -P "$pruefung" >"$tmp/aus" 2>&1; }

pruefen "$gesichter" "$liste" || melden "die Schriften dieses Baus: $(cat "$tmp/aus")"
# name | face removed from the tables' list | face removed from the declared list | status | text
faelle=(
    "fremde_schrift||DejaVu Sans|1|aus der Schrift \"DejaVu Sans\", die das Paket nicht nennt"
    "fehlt_noetig|Liberation Sans||1|\"Liberation Sans\" fehlt: installieren Sie das Paket fonts-liberation"
    "fehlt_empfohlen|OCR B||0|\"OCR B\" (Paket fonts-ocr-b) fehlt"
)
for fall in "${faelle[@]}"; do
    IFS='|' read -r name ohne_gesicht ohne_erklaerung status text <<<"$fall"
    grep -vxF -- "${ohne_gesicht:-@}" "$gesichter" >"$tmp/g"
    grep -v -- "^${ohne_erklaerung:-@}|" "$liste" >"$tmp/l"
    pruefen "$tmp/g" "$tmp/l"
    [ $? = "$status" ] || melden "$name: Rückgabe nicht $status"
    tr -s ' \n' ' ' <"$tmp/aus" | grep -qF "$text" || melden "$name: $(cat "$tmp/aus")"
done
[ "$fehler" -eq 0 ] && echo "Schriftenprüfung mit ${#faelle[@]} Fällen geprüft."
exit "$fehler"
