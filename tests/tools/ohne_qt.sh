#!/usr/bin/env bash
# taktomat-export links no Qt library: its dynamic section names none, so it starts without
# loading Qt. Usage: ohne_qt.sh <taktomat-export>
set -euo pipefail
benoetigt=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$benoetigt" ] || { echo "FEHLER: readelf nennt keine Bibliothek von $1" >&2; exit 1; }
if grep -i 'qt' <<<"$benoetigt"; then
    echo "FEHLER: $1 braucht Qt" >&2
    exit 1
fi
echo "taktomat-export braucht nur: $(tr '\n' ' ' <<<"$benoetigt")"
