#!/usr/bin/env bash
# The worked solution's LaTeX fits the page: for the longest cases (sixth-order designs with
# three pole pairs, multiple pairs and poles, a sentence listing several complex poles) the
# fragment, set by pdflatex in a plain article with amsmath, leaves no "Overfull \hbox" in the
# log. Without pdflatex or amsmath the test is skipped (exit 77).
# Usage: latex_seitenbreite.sh <taktomat-export> <docs/TAKTOMAT01.DAT>
set -uo pipefail
werkzeug=$1
beispiel=$2
if ! command -v pdflatex >/dev/null || ! kpsewhich amsmath.sty >/dev/null 2>&1; then
    echo "pdflatex mit amsmath fehlt (texlive-latex-base, texlive-latex-recommended): übersprungen"
    exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A data set from its Kenntext and its 14 coefficients b0 … b6, a0 … a6.
datensatz() {
    local name=$1 kenntext=$2
    shift 2
    { printf '%s\r\n' "$kenntext" "$@"; printf 'LIN\r\n60\r\n 2.00000000000000E+0000\r\n'; } \
        >"$tmp/$name.DAT"
}
# The products of roots at 0.85∠±34.4° and 0.7∠±120.3°, each pair twice, with real poles
# and zeros among them, and a system with two complex poles outside the unit circle.
datensatz doppelpaar DOPPELPAAR 1 -0.5 -0.36 0 0 0 0 \
    1 -3.80614109069291 6.46974804591170 -6.14257916591765 3.40284492683032 \
    -1.02886548450641 0.1305015625
datensatz dreifachpaar DREIFACHPAAR 1 0.2 0 0 0 0 0 \
    1 -4.20921163603936 8.07332086565638 -8.84440524830853 5.83297432543674 \
    -2.19723478158527 0.377149515625
datensatz dreifachpol "DREIFACHER POL UND PAARE" 1 -0.907192242851155 0.0975 0.818740999173167 \
    -0.9025 0 0 1 2.20678454643980 2.09017681965970 1.00866365507749 0.123467268984502 \
    -0.0987196386092991 -0.031752
datensatz zwei_paare "ZWEI PAARE" 1 1.44205850798448 0.81 0 0 0 0 \
    1 0.0104985475331481 0.218707237054642 -0.361952636161247 0.337235618014296 \
    0.163561560169017 0.17347225
datensatz doppelpole "DREI DOPPELPOLE" 0.3 -0.1 0.05 0 0 0 0 \
    1 -1.4 -0.57 1.372 -0.1601 -0.3339 0.099225
datensatz instabil INSTABIL 1 -0.3 -1.36 0.528 0 0 0 \
    1 -1.24023113518889 -0.164210082353789 0.915411375797117 -0.484003842052308 \
    -0.648396534284875 -0.103194
datensatz zwei_pole_aussen "ZWEI PAARE AUSSEN" 0 -2.43603306932640 -1.14818497194003 \
    1.09828737272437 0 0 0 -0.5 -0.651171292156368 0.662011709931887 0.195178768875719 \
    -1.63118645232279 0 0
cp "$beispiel" "$tmp/beispiel.DAT"
entwuerfe=(
    "butterworth tiefpass --ordnung 6 --grenze 0.1"
    "butterworth tiefpass --ordnung 6 --grenze 0.02"
    "butterworth bandpass --ordnung 3 --grenze 0.2,0.3"
    "tschebyscheff1 tiefpass --ordnung 6 --grenze 0.05 --welligkeit 1"
    "tschebyscheff1 bandpass --ordnung 3 --grenze 0.1,0.12 --welligkeit 0.5"
    "tschebyscheff2 hochpass --ordnung 6 --grenze 0.3 --daempfung 40"
    "tschebyscheff2 bandsperre --ordnung 3 --grenze 0.15,0.25 --daempfung 50"
    "cauer tiefpass --ordnung 6 --grenze 0.2 --welligkeit 1 --daempfung 60"
    "cauer bandpass --ordnung 3 --grenze 0.1,0.2 --welligkeit 1 --daempfung 40"
    "bessel tiefpass --ordnung 6 --grenze 0.2"
)
n=0
for e in "${entwuerfe[@]}"; do
    n=$((n + 1))
    # shellcheck disable=SC2086
    "$werkzeug" entwurf $e "$tmp/entwurf$n.DAT" >/dev/null ||
        { echo "FEHLER: entwurf $e" >&2; exit 1; }
done

fehler=0
faelle=0
for d in "$tmp"/*.DAT; do
    name=$(basename "$d" .DAT)
    if ! "$werkzeug" loesung "$d" --format latex >"$tmp/$name-teil.tex" 2>"$tmp/$name.fehler"; then
        echo "FEHLER: loesung $name" >&2
        cat "$tmp/$name.fehler" >&2
        fehler=1
        continue
    fi
    # The output is a fragment for a document with amsmath, as its first line says.
    grep -q '^% .*\\usepackage{amsmath}' "$tmp/$name-teil.tex" ||
        { echo "FEHLER: $name ist kein Fragment für amsmath" >&2; fehler=1; }
    printf '\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n\\input{%s-teil}\n\\end{document}\n' \
        "$name" >"$tmp/$name.tex"
    if ! (cd "$tmp" && pdflatex -interaction=nonstopmode -halt-on-error "$name.tex" >/dev/null 2>&1); then
        echo "FEHLER: pdflatex bricht bei $name ab:" >&2
        grep -A3 '^!' "$tmp/$name.log" >&2
        fehler=1
        continue
    fi
    faelle=$((faelle + 1))
    if grep -q 'Overfull \\hbox' "$tmp/$name.log"; then
        echo "FEHLER: $name läuft über den Rand:" >&2
        grep -A4 'Overfull \\hbox' "$tmp/$name.log" >&2
        fehler=1
    fi
done
[ "$fehler" -eq 0 ] && echo "$faelle Lösungswege passen auf die Zeilen eines article."
exit "$fehler"
