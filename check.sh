#!/usr/bin/env bash
# Builds TAKTOMAT (installing what is missing) and runs every test headless: once in the
# normal build, once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/pakete.sh
pakete_installieren

bauen build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build --output-on-failure -j "$(nproc)"

bauen build-asan -DCMAKE_BUILD_TYPE=Debug -DTAKTOMAT_SANITIZE=ON -DTAKTOMAT_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
echo "Alle Tests bestanden."
