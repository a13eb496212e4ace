#!/usr/bin/env bash
# Prints sollwerte_latexbreite.h: the widths pdflatex gives formulas of the worked solution set
# as the LaTeX writer sets them (display style in a line of align, 10 pt article), to check the
# writer's width estimate against. Needs pdflatex with amsmath.
# Usage: tests/loesung/sollwerte_latexbreite.sh | clang-format --assume-filename=x.h \
#            > tests/loesung/sollwerte_latexbreite.h
set -euo pipefail
formeln=(
    'g(k) = 1.000'
    '5.000\cdot 10^{-1}'
    '2.000\cdot \left(8.421\cdot 10^{-1}\right)^{k}'
    '\binom{k+2}{2}'
    '\delta (k - 1)'
    '\frac{(1.752\cdot 10^{-1} + j\cdot 2.401\cdot 10^{-2})}{1 - (5.282\cdot 10^{-1} + j\cdot 6.559\cdot 10^{-1})\cdot z^{-1}}'
    '2.000\cdot \cos (k\cdot 51.1575^\circ  + 7.8024^\circ )'
    '\text{Polpaar }(5.282\cdot 10^{-1} + j\cdot 6.559\cdot 10^{-1}):\;\rho '
    '((z - 9.353\cdot 10^{-1})^{2} + \left(3.540\cdot 10^{-1}\right)^{2})'
    '1.000,\; k \ge  0'
    '3.000\cdot \left(5.000\cdot 10^{-1}\right)^{k},\; k \ge  0'
    ' - 1.684\cdot 10^{1}\cdot (-6.000\cdot 10^{-1})^{k}'
)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
{
    printf '\\documentclass{article}\n\\usepackage{amsmath}\n\\begin{document}\n'
    for i in "${!formeln[@]}"; do
        # "{}" first, as align sets it before each cell: a leading operator keeps its spaces.
        printf '\\setbox0\\hbox{$\\displaystyle{}%s$}\\typeout{BREITE %d \\the\\wd0}\n' "${formeln[$i]}" "$i"
    done
    printf '\\end{document}\n'
} >"$tmp/m.tex"
(cd "$tmp" && pdflatex -interaction=nonstopmode -halt-on-error m.tex >/dev/null)
echo '// Made by tests/loesung/sollwerte_latexbreite.sh (pdflatex, article at 10 pt): the width'
echo '// of each formula as the LaTeX writer sets it. Do not edit.'
echo '#pragma once'
echo
echo 'struct Latexbreite {'
echo '    const char* latex;'
echo '    long double pt;'
echo '};'
echo
echo 'inline constexpr Latexbreite sollwerte_latexbreite[] = {'
for i in "${!formeln[@]}"; do
    pt=$(sed -n "s/^BREITE $i \([0-9.]*\)pt$/\1/p" "$tmp/m.log")
    [ -n "$pt" ] || { echo "keine Breite für Formel $i" >&2; exit 1; }
    # A C++ string: every backslash doubled.
    printf '    {"%s", %sL},\n' "${formeln[$i]//\\/\\\\}" "$pt"
done
echo '};'
