#pragma once
// How wide a formula of the worked solution comes out when LaTeX sets it in a displayed
// equation of a plain article (10 pt Computer Modern), so the LaTeX writer can break long
// formulas before they overrun the line. The estimate adds the glyph widths of the fonts'
// metrics and the spaces TeX puts around operators and relations; it errs on the wide side.

#include "loesung/dokument.h"

#include <string_view>

namespace taktomat {

// The text width of \documentclass{article} at its default 10 pt, in pt.
constexpr Real artikel_zeilenbreite = 345;

// The natural width in pt of f set in display style; breaks are not taken. At the start of a
// line (`zeilenanfang`) TeX sets a leading operator without the spaces around it.
Real latex_breite(const Formel& f, bool zeilenanfang = false);

// The space TeX sets after a comma or colon that ends f, which it leaves out where f ends a line.
Real latex_nachlauf(const Formel& f);

// Whether TeX can break a sentence (plain UTF-8) into lines of an article without one running
// into the margin: it cannot hyphenate a number, so a sentence listing several may find no
// good break. Errs on the side of "no".
bool latex_absatz_passt(std::string_view text);

} // namespace taktomat
