#!/usr/bin/env bash
# The data-set file type for the file manager (paket/taktomat-datensatz.xml), as the desktop's
# MIME database sees it: the program's names in any case by their glob, a data set saved under
# any other name by its content (the 18-line layout's first lines), and nothing else. Built
# with update-mime-database into a folder of its own and asked through GLib (gio), as file
# managers ask. Exit 77 (skipped) without shared-mime-info or gio.
# Usage: dateityp.sh <taktomat-datensatz.xml> <example.DAT>
set -u
xml=$(realpath "$1")
beispiel=$(realpath "$2")
command -v update-mime-database >/dev/null && command -v gio >/dev/null || {
    echo "update-mime-database (shared-mime-info) oder gio fehlt: übersprungen"
    exit 77
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
melden() { echo "FEHLER: $*" >&2; fehler=1; }

mkdir -p "$tmp/share/mime/packages" "$tmp/home" "$tmp/f"
cp "$xml" "$tmp/share/mime/packages/taktomat.xml"
export XDG_DATA_HOME=$tmp/home XDG_DATA_DIRS=$tmp/share:/usr/share
update-mime-database "$tmp/share/mime" 2>"$tmp/umd" || melden "update-mime-database: $(cat "$tmp/umd")"
[ -s "$tmp/umd" ] && melden "update-mime-database meldet: $(cat "$tmp/umd")"

cd "$tmp/f" || exit 1
cp "$beispiel" TAKTOMAT05.DAT
cp "$beispiel" taktomat07.dat
cp "$beispiel" resonanz.dat
cp "$beispiel" "ohne endung"
# A data set with a negative first coefficient, an empty Kenntext and one of 29 characters.
python3 - "$beispiel" <<'PY'
import sys
d = open(sys.argv[1], "rb").read()
zeilen = d.split(b"\r\n")
zeilen[1] = b"-2.50000000000000E-0003"
open("negativ.dat", "wb").write(b"\r\n".join(zeilen))
open("leer.dat", "wb").write(b"\r\n".join([b""] + zeilen[1:]))
open("lang.dat", "wb").write(b"\r\n".join([b"X" * 29] + zeilen[1:]))
open("TAKTOMATxy.DAT", "wb").write(b"kein Datensatz\n")
open("text.dat", "wb").write(b"Hallo\r\n 1.0\r\n 2.0\r\n")
open("lf.dat", "wb").write(b"\n".join(zeilen))
PY
typ() { gio info -a standard::content-type "$1" 2>/dev/null | sed -n 's/^ *standard::content-type: //p'; }
for datei in TAKTOMAT05.DAT taktomat07.dat resonanz.dat "ohne endung" negativ.dat leer.dat lang.dat; do
    [ "$(typ "$datei")" = application/x-taktomat-datensatz ] || melden "$datei: $(typ "$datei")"
done
for datei in TAKTOMATxy.DAT text.dat lf.dat; do
    [ "$(typ "$datei")" = application/x-taktomat-datensatz ] && melden "$datei gilt als Datensatz"
done
[ "$fehler" -eq 0 ] && echo "Dateityp nach Name und Inhalt geprüft."
exit "$fehler"
