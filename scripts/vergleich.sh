#!/usr/bin/env bash
# Before/after comparison of everything taktomat-export writes: every view in both colour
# schemes and every CSV and text command, over a broad, reproducible set of data sets.
#
#   scripts/vergleich.sh ALT_EXPORT NEU_EXPORT [ANZAHL_ZUFALL]
#
# ALT_EXPORT and NEU_EXPORT are two taktomat-export binaries (e.g. one built from main
# before a change). Standard output, standard error, exit status and every written file are
# compared byte for byte; each difference is listed. Exit 0 when nothing differs, else 1.
set -uo pipefail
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
vergleiche() {
    local fall=$1
    shift
    local seite
    for seite in alt neu; do
        local ordner="$arbeit/$seite/$fall"
        mkdir -p "$ordner/aus"
        local prog=$alt
        [ "$seite" = neu ] && prog=$neu
        local argumente=("${@//@AUS@/$ordner/aus}")
        "$prog" "${argumente[@]}" >"$ordner/stdout" 2>"$ordner/stderr"
        echo $? >"$ordner/status"
        # Both runs name the same inputs; only the output folder differs in the messages.
        sed -i "s#$ordner/aus#@AUS@#g" "$ordner/stderr" "$ordner/stdout"
        # The batch form's workers report failed files in the order they finish.
        case " $* " in *" --ausgabe "*) sort -o "$ordner/stderr" "$ordner/stderr" ;; esac
    done
    if ! diff -rq "$arbeit/alt/$fall" "$arbeit/neu/$fall" >"$arbeit/diff" 2>&1; then
        echo "UNTERSCHIED in $fall:"
        sed 's/^/    /' "$arbeit/diff" | head -20
        unterschiede=$((unterschiede + 1))
    fi
}

ansichten=(uebersicht zeittabelle frequenztabelle 3d 3d-sichtbar loesung)
for ansicht in "${ansichten[@]}"; do
    vergleiche "bild-$ansicht-hell" bild "$ansicht" --ausgabe @AUS@ "${dateien[@]}"
    vergleiche "bild-$ansicht-dunkel" bild "$ansicht" --ausgabe @AUS@ "${dateien[@]}" --dunkel
done
for befehl in produktform zeit frequenz; do
    vergleiche "csv-$befehl" "$befehl" --ausgabe @AUS@ "${dateien[@]}"
done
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
    i=$((i + 1))
done
echo "${#dateien[@]} Datensätze verglichen, $unterschiede Fälle mit Unterschieden."
[ "$unterschiede" -eq 0 ]
