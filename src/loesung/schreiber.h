#pragma once
// The worked solution's document written out: plain text (UTF-8, superscripts as Unicode
// where they exist), Markdown with LaTeX formulas, and a LaTeX fragment for amsmath.

#include "formel/formel.h"

#include <string>

namespace taktomat {

std::string text_schreiben(const Loesungsdokument& d);
std::string markdown_schreiben(const Loesungsdokument& d);
std::string latex_schreiben(const Loesungsdokument& d);

} // namespace taktomat
