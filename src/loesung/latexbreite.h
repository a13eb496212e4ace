#pragma once
// How wide a formula of the worked solution comes out when LaTeX sets it in a displayed
// equation of a plain article (10 pt Computer Modern), and where its lines break, so the LaTeX
// writer breaks long formulas before they overrun the line. The estimate adds the glyph widths
// of the fonts' metrics and the spaces TeX puts around operators and relations; it comes
// within a few tenths of a point of TeX's width, rather wider than narrower.

#include "formel/formel.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace taktomat {

// The text width of \documentclass{article} at its default 10 pt, in pt.
constexpr Real artikel_zeilenbreite = 345;

// The natural width in pt of f set in display style; breaks are not taken. At the start of a
// line of gathered (`zeilenanfang`) TeX sets a leading operator without the spaces around it;
// align keeps them.
Real latex_breite(const Formel& f, bool zeilenanfang = false);

// The space TeX sets after a comma or colon that ends f, which it leaves out where f ends a line.
Real latex_nachlauf(const Formel& f);

// Where the lines of a displayed formula begin (indices of its parts, the first 0): two parts
// to a line as long as every such line fits within `platz`, a continuation line `einzug`
// further in; a formula that would overrun fills each line with as many parts as fit.
std::vector<std::size_t> latex_zeilen_fuellen(const std::vector<Formel>& teile, Real platz,
                                              Real einzug);

// Where the lines of a stacked numerator or denominator begin: as few lines as keep each within
// `platz`, and of those splits the one whose widest line is narrowest, so the lines stand
// balanced over the bar. A part wider than the room by itself gets a line of its own.
std::vector<std::size_t> latex_zeilen_ausgeglichen(const std::vector<Formel>& teile, Real platz);

// Whether TeX can break a sentence (plain UTF-8) into lines of an article without one running
// into the margin: it cannot hyphenate a number, so a sentence listing several may find no
// good break. Errs on the side of "no".
bool latex_absatz_passt(std::string_view text);

} // namespace taktomat
