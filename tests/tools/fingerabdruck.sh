#!/usr/bin/env bash
# Everything taktomat-export writes - every view in both schemes as PNG, SVG, PDF and scaled
# PNG, every CSV and text, batch and single, over 60 data sets - must keep the bytes it had:
# the SHA-256 of each output is compared with the list in fingerabdruck.txt.
# Usage: fingerabdruck.sh QUELLORDNER TAKTOMAT-EXPORT
# When an output changes on purpose, make the list anew (HACKING.md says how) and say in the
# commit which outputs changed and why.
set -uo pipefail
quelle=$1
programm=$2
liste=$quelle/tests/tools/fingerabdruck.txt
neu=$(mktemp)
trap 'rm -f "$neu"' EXIT
"$quelle/scripts/vergleich.sh" --fingerabdruck "$programm" 20 >"$neu" || exit 1
if ! diff -u "$liste" "$neu" >"$neu.diff"; then
    echo "Diese Ausgaben haben andere Bytes als in $liste:"
    grep '^[-+][0-9a-f]' "$neu.diff" | sed 's/^[-+][0-9a-f]*  //' | sort -u | head -40
    rm -f "$neu.diff"
    exit 1
fi
rm -f "$neu.diff"
echo "$(wc -l <"$liste") Ausgaben mit unveränderten Bytes."
