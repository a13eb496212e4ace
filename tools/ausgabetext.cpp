/*
 * Two helpers without shared state: one formats a long double and then repairs its separator, the
 * other gathers characters and flushes them at each line break.
 */
#include "ausgabetext.h"

#include <cmath>
#include <cstdio>

namespace taktomat {

std::string csv_zahl(Real x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.20Le", x);
    std::string s = puffer;
    // snprintf takes the decimal separator from the locale. The format groups no digits, so a
    // comma can only be that separator.
    for (char& ch : s)
        if (ch == ',') ch = '.';
    return s;
}

std::string eine_zeile(const std::string& text) {
    std::string zeile, teil;
    auto anhaengen = [&]() {
        const auto anfang = teil.find_first_not_of(' ');
        const auto ende = teil.find_last_not_of(' ');
        // Blank pieces are dropped, so "A\r\n  B\n" becomes "A: B" although the CR LF pair flushes
        // twice.
        if (anfang != std::string::npos) {
            if (!zeile.empty()) zeile.append(": ");
            zeile.append(teil, anfang, ende - anfang + 1);
        }
        teil.clear();
    };
    for (char ch : text) {
        if (ch == '\n' || ch == '\r')
            anhaengen();
        else
            teil.push_back(ch);
    }
    anhaengen();
    return zeile;
}

} // namespace taktomat
