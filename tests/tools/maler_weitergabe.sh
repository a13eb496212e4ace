#!/usr/bin/env bash
# The Qt-free taktomat-export hands every picture it cannot draw itself to the painter tool:
# SVG, PDF, a larger scale, and an exact picture with a text outside the glyph tables (here a
# Kenntext with the Windows-1252 byte 0x81, a control character no table holds), alone and
# in a batch, where only those files go to the painter. Each case must give the very bytes, messages and exit code of the
# painter tool run directly; from an installed layout (bin/ and libexec/taktomat/) as well;
# and without the painter tool, the pictures that need it fail with a clear message while
# everything else still works.
# Usage: maler_weitergabe.sh <taktomat-export> <taktomat-export-maler> <example.DAT>
#        <libexec folder relative to bin>
set -uo pipefail
export_=$(realpath "$1")
maler=$(realpath "$2")
beispiel=$3
libexec_relativ=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp/run
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fehler=0
melden() { echo "FEHLER: $*" >&2; fehler=1; }

cd "$tmp" || exit 1
cp "$beispiel" DOKU.DAT
python3 - <<'PY'
d = open("DOKU.DAT", "rb").read()
erste = d.index(b"\r\n")
open("KENN.DAT", "wb").write(b"Kenntext mit \x81 darin" + d[erste:])
open("KENN2.DAT", "wb").write(b"\x81 am Anfang" + d[erste:])
PY

# Runs one call with a program in its own folder: stdout, stderr, exit code, files written.
lauf() {
    local ordner=$1 prog=$2
    shift 2
    mkdir -p "$ordner/aus"
    local argumente=("${@//@AUS@/$ordner/aus}")
    "$prog" "${argumente[@]}" >"$ordner/stdout" 2>"$ordner/stderr"
    echo $? >"$ordner/status"
    sed -i "s#$ordner/aus#@AUS@#g" "$ordner/stderr" "$ordner/stdout"
    sort -o "$ordner/stderr" "$ordner/stderr"
}

# name | arguments
faelle=(
    "svg|bild uebersicht DOKU.DAT @AUS@/b.svg"
    "pdf|bild uebersicht DOKU.DAT @AUS@/b.pdf"
    "skala|bild 3d DOKU.DAT @AUS@/b.png --skala 2"
    "kenntext|bild uebersicht KENN.DAT @AUS@/b.png"
    "kenntext_dunkel|bild uebersicht KENN.DAT @AUS@/b.png --dunkel"
    "stapel_gemischt|bild uebersicht --ausgabe @AUS@ KENN2.DAT DOKU.DAT KENN.DAT"
    "stapel_svg|bild uebersicht --ausgabe @AUS@ --format svg DOKU.DAT KENN.DAT"
    "stapel_fehlende_datei|bild uebersicht --ausgabe @AUS@ KENN.DAT FEHLT.DAT --dunkel"
    "zugeschnitten|bild uebersicht KENN.DAT @AUS@/b.png --zuschneiden"
    "stapel_zugeschnitten|bild 3d --ausgabe @AUS@ KENN2.DAT DOKU.DAT KENN.DAT --zuschneiden"
    "svg_zugeschnitten|bild uebersicht DOKU.DAT @AUS@/b.svg --zuschneiden"
    "stapel_toleranz|bild uebersicht --ausgabe @AUS@ KENN.DAT DOKU.DAT --toleranz cauer tiefpass --ordnung 4 --grenze 0.1 --welligkeit 1 --daempfung 40"
)
for fall in "${faelle[@]}"; do
    name=${fall%%|*}
    read -ra argumente <<<"${fall#*|}"
    lauf "ohne/$name" "$export_" "${argumente[@]}"
    lauf "maler/$name" "$maler" "${argumente[@]}"
    [ -n "$(ls "ohne/$name/aus")" ] || melden "$name: nichts geschrieben"
    diff -r "ohne/$name" "maler/$name" >/dev/null || melden "$name: anders als taktomat-export-maler"
done
# A cropped picture the painter draws is cropped as this tool crops its own.
[ "$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(); print(*struct.unpack(">II", d[16:24]))' ohne/stapel_zugeschnitten/aus/KENN.png)" = "1024 660" ] ||
    melden "Stapel zugeschnitten: KENN.png nicht 1024 x 660"
# The batch with a file the tables cannot draw still gives the single call's bytes.
cmp -s ohne/kenntext/aus/b.png ohne/stapel_gemischt/aus/KENN.png ||
    melden "Stapel: KENN.png anders als der Einzelaufruf"

# An installed layout: the painter tool in the libexec folder relative to the program's own.
mkdir -p inst/bin "inst/bin/$libexec_relativ/taktomat"
cp "$export_" inst/bin/taktomat-export
ln -s "$maler" "inst/bin/$libexec_relativ/taktomat/taktomat-export-maler"
lauf inst/svg inst/bin/taktomat-export bild uebersicht DOKU.DAT @AUS@/b.svg
diff -r inst/svg ohne/svg >/dev/null || melden "installiert: SVG anders"

# Without the painter tool.
mkdir -p allein
cp "$export_" allein/taktomat-export
lauf allein/zeit allein/taktomat-export zeit DOKU.DAT
[ "$(cat allein/zeit/status)" = 0 ] || melden "ohne Maler: zeit gescheitert"
lauf allein/png allein/taktomat-export bild uebersicht DOKU.DAT @AUS@/b.png
[ "$(cat allein/png/status)" = 0 ] || melden "ohne Maler: PNG gescheitert"
for name in svg kenntext; do
    fall=$(printf '%s\n' "${faelle[@]}" | grep "^$name|")
    read -ra argumente <<<"${fall#*|}"
    lauf "allein/$name" allein/taktomat-export "${argumente[@]}"
    [ "$(cat "allein/$name/status")" = 2 ] || melden "ohne Maler, $name: Rückgabe $(cat "allein/$name/status")"
    grep -q "taktomat-export-maler.*fehlt" "allein/$name/stderr" || melden "ohne Maler, $name: keine Meldung"
    [ -z "$(ls "allein/$name/aus")" ] || melden "ohne Maler, $name: trotzdem geschrieben"
done
lauf allein/stapel allein/taktomat-export bild uebersicht --ausgabe @AUS@ DOKU.DAT KENN.DAT
# The same exit code as the single call: the tool is missing, not a file faulty.
[ "$(cat allein/stapel/status)" = 2 ] || melden "ohne Maler, Stapel: Rückgabe $(cat allein/stapel/status)"
[ "$(ls allein/stapel/aus)" = DOKU.png ] || melden "ohne Maler, Stapel: $(ls allein/stapel/aus)"
grep -q "taktomat-export-maler.*fehlt" allein/stapel/stderr || melden "ohne Maler, Stapel: keine Meldung"

# A painter tool that is there but can't be run: the same line and exit code 2, alone and in
# a batch, whatever the reason (no execute permission, an interpreter that is missing, a
# file that is no program, a folder of that name), and the reason in words.
for art in nicht_ausfuehrbar kaputt kein_programm ordner; do
    mkdir -p "$art"
    cp "$export_" "$art/taktomat-export"
    case $art in
    nicht_ausfuehrbar) printf '#!/bin/sh\nexit 0\n' >"$art/taktomat-export-maler" ;;
    kaputt) printf '#!/nicht/vorhanden/sh\nexit 0\n' >"$art/taktomat-export-maler" ;;
    kein_programm) printf 'kein Programm\n' >"$art/taktomat-export-maler" ;;
    ordner) mkdir "$art/taktomat-export-maler" ;;
    esac
    [ "$art" = nicht_ausfuehrbar ] || chmod +x "$art/taktomat-export-maler"
    lauf "$art/einzeln" "$art/taktomat-export" bild uebersicht KENN.DAT @AUS@/b.png
    lauf "$art/stapel" "$art/taktomat-export" bild uebersicht --ausgabe @AUS@ DOKU.DAT KENN.DAT
    for form in einzeln stapel; do
        [ "$(cat "$art/$form/status")" = 2 ] ||
            melden "$art, $form: Rückgabe $(cat "$art/$form/status")"
        grep -q "taktomat-export-maler kann nicht gestartet werden: " "$art/$form/stderr" ||
            melden "$art, $form: keine Meldung: $(cat "$art/$form/stderr")"
        grep -q "Systemfehler Nummer" "$art/$form/stderr" &&
            melden "$art, $form: kein Grund in Worten: $(cat "$art/$form/stderr")"
        [ "$art" = ordner ] && ! grep -q "Das ist ein Ordner." "$art/$form/stderr" &&
            melden "$art, $form: $(cat "$art/$form/stderr")"
    done
    cmp -s "$art/einzeln/stderr" "$art/stapel/stderr" ||
        melden "$art: Einzelaufruf und Stapel melden Verschiedenes"
    [ "$(ls "$art/stapel/aus")" = DOKU.png ] || melden "$art, Stapel: $(ls "$art/stapel/aus")"
done

# A painter tool that ends without a word (another exit code, a signal): the batch names the
# files it was given and how it ended, and fails.
for art in rueckgabe signal; do
    mkdir -p "$art"
    cp "$export_" "$art/taktomat-export"
    if [ "$art" = rueckgabe ]; then
        printf '#!/bin/sh\nexit 3\n' >"$art/taktomat-export-maler"
        erwartet="KENN2.DAT und KENN.DAT nicht fertig gezeichnet: beendet mit dem Rückgabewert 3."
    else
        printf '#!/bin/sh\nkill -9 $$\n' >"$art/taktomat-export-maler"
        erwartet="KENN2.DAT und KENN.DAT nicht fertig gezeichnet: abgebrochen durch das Signal 9."
    fi
    chmod +x "$art/taktomat-export-maler"
    lauf "$art/stapel" "$art/taktomat-export" bild uebersicht --ausgabe @AUS@ KENN2.DAT DOKU.DAT KENN.DAT
    [ "$(cat "$art/stapel/status")" = 1 ] || melden "$art: Rückgabe $(cat "$art/stapel/status")"
    grep -qF "taktomat-export: taktomat-export-maler hat $erwartet" "$art/stapel/stderr" ||
        melden "$art: Meldung $(cat "$art/stapel/stderr")"
done

# A write error on standard output is said, with its reason, and fails.
if [ -w /dev/full ]; then
    for prog in "$export_" "$maler"; do
        "$prog" zeit DOKU.DAT >/dev/full 2>voll.err
        status=$?
        [ "$status" = 1 ] || melden "$prog >/dev/full: Rückgabe $status"
        grep -qx "taktomat-export: Die Standardausgabe kann nicht geschrieben werden: Der Datenträger ist voll." voll.err ||
            melden "$prog >/dev/full: Meldung $(cat voll.err)"
    done
    "$export_" zeit DOKU.DAT >&- 2>zu.err
    [ $? = 1 ] && grep -q "Standardausgabe kann nicht geschrieben werden" zu.err ||
        melden "geschlossene Standardausgabe: $(cat zu.err)"
fi

[ "$fehler" -eq 0 ] && echo "${#faelle[@]} Fälle wie taktomat-export-maler, installiert und ohne Maler geprüft."
exit "$fehler"
