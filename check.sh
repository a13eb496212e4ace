#!/usr/bin/env bash
# Builds TAKTOMAT (installing what is missing) and runs every test headless: once in the
# Release build that is packaged, with the benchmarks and the Debian package, once with
# AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/pakete.sh
pakete_installieren

bauen build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DTAKTOMAT_BENCH=ON \
    -DTAKTOMAT_WERROR=ON
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
scripts/paket_pruefen.sh build

bauen build-asan -DCMAKE_BUILD_TYPE=Debug -DTAKTOMAT_SANITIZE=ON -DBUILD_TESTING=ON \
    -DTAKTOMAT_BENCH=OFF -DTAKTOMAT_WERROR=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$(nproc)"
echo "Alle Tests bestanden."
