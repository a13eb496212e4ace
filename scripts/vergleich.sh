#!/usr/bin/env bash
# Before/after comparison of everything taktomat-export writes: every view in both colour
# schemes and every CSV and text command, over a broad, reproducible set of data sets.
#
#   scripts/vergleich.sh ALT_EXPORT NEU_EXPORT [ANZAHL_ZUFALL]
#   scripts/vergleich.sh --fingerabdruck EXPORT [ANZAHL_ZUFALL]
#
# ALT_EXPORT and NEU_EXPORT are two taktomat-export binaries (e.g. one built from main
# before a change). Standard output, standard error, exit status and every written file are
# compared byte for byte; each difference is listed. Exit 0 when nothing differs, else 1.
# With --fingerabdruck the same cases run with one binary only and every file of each case
# (standard output, standard error and status included) is printed with its SHA-256, sorted:
# the test command compares that list with the one the program gave before (see HACKING).
# The SVG, PDF and scaled PNG cases need a binary that writes them: where ALT_EXPORT does
# not (it refuses the call or writes another format), those cases run NEU_EXPORT twice,
# each run a process of its own, so they still check that its output is reproducible.
set -uo pipefail
fingerabdruck=
if [ "$1" = --fingerabdruck ]; then
    fingerabdruck=1
    shift
    set -- "$1" "$@"
fi
alt=$(realpath "$1")
neu=$(realpath "$2")
anzahl=${3:-60}
hier=$(dirname "$(realpath "$0")")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$arbeit/run}
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

python3 "$hier/vergleich/datensaetze.py" "$arbeit/ds" "$anzahl"
cp "$hier/../docs/TAKTOMAT01.DAT" "$arbeit/ds/DOKU01.DAT"
dateien=("$arbeit"/ds/*.DAT)
unterschiede=0

# Runs one command line with both binaries in their own folders and compares everything.
# $1: a name for the case; the rest: arguments, where @AUS@ stands for the output folder.
# `links` is the binary of the first side (ALT_EXPORT unless a case says otherwise).
links=$alt
vergleiche() {
    local fall=$1
    shift
    local seite seiten=(alt neu)
    [ -n "$fingerabdruck" ] && seiten=(neu)
    for seite in "${seiten[@]}"; do
        local ordner="$arbeit/$seite/$fall"
        mkdir -p "$ordner/aus"
        local prog=$links
        [ "$seite" = neu ] && prog=$neu
        local argumente=("${@//@AUS@/$ordner/aus}")
        "$prog" "${argumente[@]}" >"$ordner/stdout" 2>"$ordner/stderr"
        echo $? >"$ordner/status"
        # Both runs name the same inputs; only the output folder differs in the messages.
        sed -i "s#$ordner/aus#@AUS@#g; s#$arbeit#@ARBEIT@#g" "$ordner/stderr" "$ordner/stdout"
        # The batch form's workers report failed files in the order they finish.
        case " $* " in *" --ausgabe "*) sort -o "$ordner/stderr" "$ordner/stderr" ;; esac
    done
    if [ -n "$fingerabdruck" ]; then
        (cd "$arbeit/neu" && find "$fall" -type f -print0 | LC_ALL=C sort -z |
            xargs -0 sha256sum) >>"$arbeit/fingerabdruck"
        return
    fi
    if ! diff -rq "$arbeit/alt/$fall" "$arbeit/neu/$fall" >"$arbeit/diff" 2>&1; then
        echo "UNTERSCHIED in $fall:"
        sed 's/^/    /' "$arbeit/diff" | head -20
        unterschiede=$((unterschiede + 1))
    fi
}

# Whether ALT_EXPORT writes a format: the file it writes for the call starts as that format
# does. $1: the expected first bytes; the rest: the call's arguments after the data set.
probe=$arbeit/probe
mkdir -p "$probe"
alt_kann() {
    local anfang=$1 LC_ALL=C
    shift
    rm -f "$probe"/*
    "$alt" bild uebersicht "$arbeit/ds/DOKU01.DAT" "$@" >/dev/null 2>&1 || return 1
    [ "$(head -c ${#anfang} "$probe/probe.${1##*.}" 2>/dev/null)" = "$anfang" ]
}
declare -A alt_links
for format in svg pdf skala; do
    if [ -n "$fingerabdruck" ]; then
        alt_links[$format]=$alt
        continue
    fi
    case $format in
    svg) alt_kann '<?xml' "$probe/probe.svg" ;;
    pdf) alt_kann '%PDF-' "$probe/probe.pdf" ;;
    skala) alt_kann $'\x89PNG' "$probe/probe.png" --skala 2 ;;
    esac
    if [ $? -eq 0 ]; then
        alt_links[$format]=$alt
    else
        alt_links[$format]=$neu
        echo "ALT_EXPORT kann \"$format\" nicht: diese Fälle vergleichen NEU_EXPORT mit sich selbst."
    fi
done
# A case of a new format: $1 the format (svg, pdf, skala), the rest as for vergleiche.
vergleiche_format() {
    links=${alt_links[$1]}
    shift
    vergleiche "$@"
    links=$alt
}

ansichten=(uebersicht zeittabelle frequenztabelle 3d 3d-sichtbar loesung)
for ansicht in "${ansichten[@]}"; do
    vergleiche "bild-$ansicht-hell" bild "$ansicht" --ausgabe @AUS@ "${dateien[@]}"
    vergleiche "bild-$ansicht-dunkel" bild "$ansicht" --ausgabe @AUS@ "${dateien[@]}" --dunkel
done
for befehl in produktform zeit frequenz; do
    vergleiche "csv-$befehl" "$befehl" --ausgabe @AUS@ "${dateien[@]}"
done
vergleiche_format svg "bild-uebersicht-svg" bild uebersicht --format svg --ausgabe @AUS@ "${dateien[@]}"
vergleiche_format pdf "bild-loesung-pdf" bild loesung --format pdf --ausgabe @AUS@ "${dateien[@]}"
vergleiche_format skala "bild-uebersicht-skala2" bild uebersicht --skala 2 --ausgabe @AUS@ \
    "${dateien[@]}" --dunkel
# Single runs: the batch form must agree with them, and these commands have no batch form.
# The formats and the single picture take every fifth file; they share their paths with
# the commands that take every file.
i=0
for d in "${dateien[@]}"; do
    n=$(basename "$d" .DAT)
    vergleiche "einzeln-$n-partialbruch" partialbruch "$d"
    vergleiche "einzeln-$n-partialbruch-sprung" partialbruch "$d" --sprung
    vergleiche "einzeln-$n-loesung-text" loesung "$d"
    vergleiche "einzeln-$n-loesung-werte" loesung "$d" --werte
    if [ $((i % 5)) -eq 0 ]; then
        vergleiche "einzeln-$n-produktform" produktform "$d"
        vergleiche "einzeln-$n-bild" bild uebersicht "$d" @AUS@/u.png --dunkel
        vergleiche "einzeln-$n-loesung-markdown" loesung "$d" --format markdown
        vergleiche "einzeln-$n-loesung-latex" loesung "$d" --format latex
    fi
    if [ $((i % 10)) -eq 0 ]; then
        vergleiche_format svg "einzeln-$n-bild-svg" bild 3d "$d" @AUS@/b.svg
        vergleiche_format pdf "einzeln-$n-bild-pdf" bild uebersicht "$d" @AUS@/b.pdf --dunkel
        vergleiche_format skala "einzeln-$n-bild-skala" bild zeittabelle "$d" @AUS@/b.png --skala 2
    fi
    i=$((i + 1))
done
if [ -n "$fingerabdruck" ]; then
    LC_ALL=C sort -k2 "$arbeit/fingerabdruck"
    exit 0
fi
echo "${#dateien[@]} Datensätze verglichen, $unterschiede Fälle mit Unterschieden."
[ "$unterschiede" -eq 0 ]
