// Made by tests/loesung/sollwerte_latexbreite.sh (pdflatex, article at 10 pt): the width
// of each formula as the LaTeX writer sets it. Do not edit.
#pragma once

struct Latexbreite {
    const char* latex;
    long double pt;
};

inline constexpr Latexbreite sollwerte_latexbreite[] = {
    {"g(k) = 1.000", 54.53818L},
    {"5.000\\cdot 10^{-1}", 50.73615L},
    {"2.000\\cdot \\left(8.421\\cdot 10^{-1}\\right)^{k}", 94.823L},
    {"\\binom{k+2}{2}", 37.46529L},
    {"\\delta (k - 1)", 35.3437L},
    {"\\frac{(1.752\\cdot 10^{-1} + j\\cdot 2.401\\cdot 10^{-2})}{1 - (5.282\\cdot 10^{-1} + "
     "j\\cdot 6.559\\cdot 10^{-1})\\cdot z^{-1}}",
     176.05556L},
    {"2.000\\cdot \\cos (k\\cdot 51.1575^\\circ  + 7.8024^\\circ )", 145.88197L},
    {"\\text{Polpaar }(5.282\\cdot 10^{-1} + j\\cdot 6.559\\cdot 10^{-1}):\\;\\rho ", 186.7771L},
    {"((z - 9.353\\cdot 10^{-1})^{2} + \\left(3.540\\cdot 10^{-1}\\right)^{2})", 164.70145L},
    {"1.000,\\; k \\ge  0", 53.85405L},
    {"3.000\\cdot \\left(5.000\\cdot 10^{-1}\\right)^{k},\\; k \\ge  0", 127.56583L},
    {" - 1.684\\cdot 10^{1}\\cdot (-6.000\\cdot 10^{-1})^{k}", 135.1423L},
};
