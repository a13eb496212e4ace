#!/usr/bin/env bash
# The whole-process figures of taktomat-export, each paired with its yardstick under
# farm-bench on two processors: the overview and the 3D image against the matplotlib scripts,
# zeit and produktform against the floor of a process that links only libstdc++, a batch of
# 1000 overviews, and the peak memory of single pictures (/usr/bin/time -v). Quote the
# medians and the load printed before each figure.
# Usage: bench/prozesse_messen.sh <build folder>
set -euo pipefail
bau=$(realpath "$1")
hier=$(dirname "$(realpath "$0")")
beispiel=$(realpath "$hier/../docs/TAKTOMAT01.DAT")
export_=$bau/tools/taktomat-export
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
last() { echo "Last: $(cut -d' ' -f1-3 /proc/loadavg)"; }
zeilen() { grep -E '^(farm-bench|[AB] (cpu|wall|peak)|A/B (cpu|wall))'; }

last
farm-bench -n 20 --pin 0,1 --timeout 300 \
    --vs "/usr/bin/python3 $hier/uebersicht_matplotlib.py $beispiel $tmp/m.png" \
    -- "$export_" bild uebersicht "$beispiel" "$tmp/u.png" | zeilen
last
farm-bench -n 20 --pin 0,1 --timeout 300 \
    --vs "/usr/bin/python3 $hier/bild3d_matplotlib.py $beispiel $tmp/m3.png" \
    -- "$export_" bild 3d "$beispiel" "$tmp/u3.png" | zeilen
for befehl in zeit produktform; do
    last
    farm-bench -n 60 --pin 0,1 --vs "$bau/bench/taktomat_boden" -- "$export_" "$befehl" "$beispiel" |
        zeilen
done
mkdir "$tmp/stapel" "$tmp/aus"
for i in $(seq -w 1 1000); do cp "$beispiel" "$tmp/stapel/S$i.DAT"; done
last
farm-bench -n 5 --pin 0,1 --timeout 300 \
    -- sh -c "exec $export_ bild uebersicht --ausgabe $tmp/aus $tmp/stapel/*.DAT" | zeilen
for ansicht in uebersicht 3d; do
    for i in 1 2 3 4 5 6 7; do
        /usr/bin/time -v "$export_" bild "$ansicht" "$beispiel" "$tmp/r.png" 2>&1 |
            sed -n 's/.*Maximum resident set size (kbytes): //p'
    done | sort -n | sed -n 4p | awk -v a="$ansicht" '{ printf "max RSS %s: %.1f MiB (Median)\n", a, $1 / 1024 }'
done
