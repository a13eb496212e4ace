#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it: the files it holds, its
# dependencies and recommendation, the licence, the man pages in English and German, lintian
# (no hardening or man-page spelling tag), the desktop entry, the AppStream metainfo, and
# taktomat-export run from the unpacked package. Usage: scripts/paket_pruefen.sh <build folder>
set -euo pipefail
quellen=$(cd "$(dirname "$0")/.." && pwd)
cd "$1"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)
paket=taktomat_${version}_amd64.deb
rm -f "$paket"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB >"$tmp/cpack" 2>&1 || { cat "$tmp/cpack" >&2; exit 1; }
[ -f "$paket" ] || { echo "FEHLER: cpack hat $paket nicht gebaut" >&2; exit 1; }
fehler=0
melden() { echo "FEHLER: $*" >&2; fehler=1; }

dpkg-deb --contents "$paket" | awk '{print $6}' >"$tmp/inhalt"
for datei in ./usr/bin/taktomat ./usr/bin/taktomat-export ./usr/libexec/taktomat/taktomat-export-maler \
    ./usr/share/applications/taktomat.desktop \
    ./usr/share/icons/hicolor/scalable/apps/taktomat.svg \
    ./usr/share/man/man1/taktomat.1.gz ./usr/share/man/man1/taktomat-export.1.gz \
    ./usr/share/man/de/man1/taktomat.1.gz ./usr/share/man/de/man1/taktomat-export.1.gz \
    ./usr/share/mime/packages/taktomat.xml \
    ./usr/share/doc/taktomat/bilder/uebersicht.png ./usr/share/doc/taktomat/bilder/loesungsweg.png \
    ./usr/share/metainfo/de.taktomat.Taktomat.metainfo.xml \
    ./usr/share/doc/taktomat/copyright ./usr/share/doc/taktomat/changelog.gz; do
    grep -qx "$datei" "$tmp/inhalt" || melden "$datei fehlt im Paket"
done
# Nothing of the build's tests, benchmarks or headers goes into the package.
if grep -v -e '/$' "$tmp/inhalt" | grep -qv -e '^./usr/bin/taktomat' -e '^./usr/share/' \
    -e '^./usr/libexec/taktomat/taktomat-export-maler$'; then
    melden "unerwartete Dateien im Paket: $(grep -v -e '/$' -e '^./usr/bin/taktomat' \
        -e '^./usr/share/' -e '^./usr/libexec/taktomat/taktomat-export-maler$' "$tmp/inhalt" |
        tr '\n' ' ')"
fi
abhaengig=$(dpkg-deb --field "$paket" Depends)
# The fonts the glyph tables were made from and SVG, PDF and the window draw with.
for p in libqt6widgets6 libqt6gui6 libstdc++6 fonts-liberation fonts-dejavu-core; do
    grep -q "$p" <<<"$abhaengig" || melden "Depends nennt $p nicht: $abhaengig"
done
empfohlen=$(dpkg-deb --field "$paket" Recommends)
# OCR-B for the fixed-pitch text, the toolkit's German texts, and its Wayland plugin.
for p in fonts-ocr-b qt6-translations-l10n qt6-wayland; do
    grep -qw -- "$p" <<<"$empfohlen" || melden "Recommends nennt $p nicht: $empfohlen"
done

dpkg-deb -x "$paket" "$tmp/wurzel"
# The copyright file is machine-readable and names the MIT licence (Expat in Debian's
# words) for every file, with the licence's text as LICENSE holds it.
kopie="$tmp/wurzel/usr/share/doc/taktomat/copyright"
head -1 "$kopie" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    melden "copyright ist nicht maschinenlesbar"
grep -qx 'License: Expat' "$kopie" || melden "copyright nennt die MIT-Lizenz nicht"
grep -q 'Permission is hereby granted, free of charge' "$quellen/LICENSE" ||
    melden "LICENSE enthält die MIT-Lizenz nicht"
grep -q 'Permission is hereby granted, free of charge' "$kopie" ||
    melden "copyright enthält den Text der Lizenz nicht"
ausgabe=$("$tmp/wurzel/usr/bin/taktomat-export" --version) || melden "taktomat-export --version"
[ "$ausgabe" = "taktomat-export $version" ] || melden "--version sagt \"$ausgabe\""
ausgabe=$("$tmp/wurzel/usr/bin/taktomat" --version) || melden "taktomat --version"
[ "$ausgabe" = "taktomat $version" ] || melden "--version sagt \"$ausgabe\""
"$tmp/wurzel/usr/bin/taktomat-export" bild uebersicht "$quellen/docs/TAKTOMAT01.DAT" \
    "$tmp/bild.png" || melden "das Programm aus dem Paket zeichnet keine Übersicht"
# The companion links no Qt; its painter tool, found in libexec, draws the SVG.
if readelf -d "$tmp/wurzel/usr/bin/taktomat-export" | grep NEEDED | grep -qi qt; then
    melden "taktomat-export braucht Qt: $(readelf -d "$tmp/wurzel/usr/bin/taktomat-export" |
        grep NEEDED | grep -i qt | tr '\n' ' ')"
fi
QT_QPA_PLATFORM=offscreen "$tmp/wurzel/usr/bin/taktomat-export" bild uebersicht \
    "$quellen/docs/TAKTOMAT01.DAT" "$tmp/bild.svg" ||
    melden "das Programm aus dem Paket findet taktomat-export-maler nicht"
head -c 5 "$tmp/bild.svg" 2>/dev/null | grep -q '<?xml' || melden "das SVG aus dem Paket ist keines"
# Both languages hold every page, without a warning from man; the English page is English
# and the German one German (their section headings say which).
for seite in taktomat taktomat-export; do
    for ort in man1:SYNOPSIS de/man1:ÜBERSICHT; do
        datei="$tmp/wurzel/usr/share/man/${ort%%:*}/$seite.1.gz"
        warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$datei" 2>&1 >/dev/null)
        [ -z "$warnungen" ] || melden "man ${ort%%:*} $seite: $warnungen"
        zcat "$datei" | grep -qx ".SH ${ort#*:}" || melden "man ${ort%%:*} $seite: falsche Sprache"
    done
done

desktop-file-validate "$tmp/wurzel/usr/share/applications/taktomat.desktop" >"$tmp/desktop" 2>&1 ||
    melden "desktop-file-validate: $(cat "$tmp/desktop")"
[ ! -s "$tmp/desktop" ] || melden "desktop-file-validate: $(cat "$tmp/desktop")"
# The menu entry hands a data set from the file manager to the program.
eintrag="$tmp/wurzel/usr/share/applications/taktomat.desktop"
grep -qx 'Exec=taktomat --dokumentordner %f' "$eintrag" || melden "der Menüeintrag gibt keine Datei weiter"
mime=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$eintrag")
grep -q "type=\"$mime\"" "$tmp/wurzel/usr/share/mime/packages/taktomat.xml" ||
    melden "der Menüeintrag nennt keinen Dateityp des Pakets: \"$mime\""

appstreamcli validate --no-net \
    "$tmp/wurzel/usr/share/metainfo/de.taktomat.Taktomat.metainfo.xml" >"$tmp/appstream" 2>&1 ||
    melden "appstreamcli: $(cat "$tmp/appstream")"
lintian --fail-on error --suppress-tags-from-file /dev/null "$paket" >"$tmp/lintian" 2>&1 ||
    melden "lintian: $(cat "$tmp/lintian")"
# The binaries are hardened, and the man pages are read in their own language.
lintian -I --pedantic --suppress-tags-from-file /dev/null "$paket" >"$tmp/lintian_alle" 2>&1 || true
if grep -e 'hardening' -e 'spelling-error-in-manpage' -e 'typo-in-manual-page' \
    "$tmp/lintian_alle" >"$tmp/lintian_tags"; then
    melden "lintian: $(cat "$tmp/lintian_tags")"
fi

[ "$fehler" -eq 0 ] && echo "Paket $paket geprüft."
exit "$fehler"
