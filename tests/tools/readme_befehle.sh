#!/usr/bin/env bash
# Runs every taktomat-export command of the README's shell examples as printed, from the root
# of a temporary copy of the repository's documents, with the freshly built tool in the place
# the README names; a command that fails, or a README without such commands, fails the test.
# Usage: readme_befehle.sh <source folder> <taktomat-export>
set -euo pipefail
quellen=$1
werkzeug=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$quellen/README.md" "$tmp/"
cp -r "$quellen/docs" "$tmp/docs"
mkdir -p "$tmp/build/tools"
ln -s "$werkzeug" "$tmp/build/tools/taktomat-export"

# The lines of ```sh blocks that call the tool, in the README's order.
awk '/^```sh$/ { drin = 1; next } /^```/ { drin = 0 } drin && /^build\/tools\/taktomat-export / \
    { print }' "$tmp/README.md" >"$tmp/befehle"
[ -s "$tmp/befehle" ] || { echo "FEHLER: das README zeigt keinen taktomat-export-Befehl" >&2; exit 1; }

fehler=0
while IFS= read -r befehl; do
    if ! (cd "$tmp" && bash -c "$befehl") >"$tmp/ausgabe" 2>&1 </dev/null; then
        echo "FEHLER: $befehl" >&2
        cat "$tmp/ausgabe" >&2
        fehler=1
    fi
done <"$tmp/befehle"
[ "$fehler" -eq 0 ] && echo "$(wc -l <"$tmp/befehle") Befehle des README gelingen."
exit "$fehler"
