#!/usr/bin/env bash
# Builds TAKTOMAT (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/pakete.sh
pakete_installieren
bauen build -DCMAKE_BUILD_TYPE=Release >/dev/null
exec ./build/src/shell/taktomat
