#include "model/zahltext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace taktomat {

namespace {

// glibc formats long doubles exactly; a locale with a decimal comma would still give ",",
// so any "," is replaced.
std::string druck(const char* format, int a, int b, Real x) {
    // A fixed-point text of a huge value has thousands of digits: size the text first.
    int n = std::snprintf(nullptr, 0, format, a, b, x);
    if (n <= 0) return {};
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(s.data(), s.size(), format, a, b, x);
    s.resize(static_cast<std::size_t>(n));
    for (char& ch : s)
        if (ch == ',') ch = '.';
    return s;
}

std::string nicht_endlich(Real x) {
    if (std::isnan(x)) return "NAN";
    return std::signbit(x) ? "-INF" : "INF";
}

bool nicht_negativ(Real x) {
    return !(x < 0);
}

// "text" + std::string&& inserts at the front of the temporary, where GCC 12 at -O3 sees a
// false overlap (-Wrestrict); the texts are appended front to back instead.
std::string davor(const char* vorn, const std::string& hinten) {
    std::string s(vorn);
    s += hinten;
    return s;
}

} // namespace

std::string text_e(Real x, int stellen) {
    if (!std::isfinite(x)) return nicht_endlich(x);
    if (x == 0) x = 0; // negative zero is written without its sign
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, "%.*Le", stellen - 1, x);
    char* e = std::strchr(puffer, 'e');
    if (e == nullptr) return puffer;
    std::string mantisse(puffer, e);
    for (char& ch : mantisse)
        if (ch == ',') ch = '.';
    long exponent = std::strtol(e + 1, nullptr, 10);
    char exp_text[32];
    std::snprintf(exp_text, sizeof exp_text, "E%c%03ld", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return mantisse + exp_text;
}

std::string text_fest(Real x, int breite, int nachkomma) {
    if (!std::isfinite(x)) {
        std::string s = nicht_endlich(x);
        if (static_cast<int>(s.size()) < breite) s.insert(0, breite - s.size(), ' ');
        return s;
    }
    return druck("%*.*Lf", breite, nachkomma, x);
}

std::string text_fest_ohne_minus_null(Real x, int breite, int nachkomma) {
    std::string s = text_fest(x, breite, nachkomma);
    const auto minus = s.find('-');
    if (minus == std::string::npos || s.find_first_of("123456789") != std::string::npos ||
        s.find_first_of("0") == std::string::npos)
        return s;
    s.erase(minus, 1);
    if (static_cast<int>(s.size()) < breite) s.insert(0, breite - s.size(), ' ');
    return s;
}

std::string text_koeffizient(Real x) {
    if (std::fabs(x) < 1E-100L) return " 0.000";
    std::string s = text_vorzeichen(x);
    if (s.size() > 6) s.insert(6, 1, ' ');
    return s;
}

std::string text_diffgl_koeffizient(Real x) {
    if (std::fabs(x) < 1E-100L) return "+0.000         ";
    return text_koeffizient(x);
}

std::string text_vorzeichen(Real x) {
    return davor(nicht_negativ(x) ? "+" : "", text_e7(x));
}

std::string text_tabelle(Real x) {
    return davor(nicht_negativ(x) ? " " : "", text_e7(x));
}

std::string feldtext_koeffizient(Real x) {
    if (x == 0) return "+0.000";
    return text_vorzeichen(x);
}

std::string feldtext_imaginaer(Real x) {
    if (x == 0) return "+0.000";
    return davor(" ", text_e7(x));
}

std::string feldtext_konstante(Real x) {
    if (x == 1) return "+1.000";
    return text_vorzeichen(x);
}

std::string feldtext_konstante_polar(Real x) {
    return text_tabelle(x);
}

std::string feldtext_betrag(Real x) {
    if (x == 0) return " 0.000";
    return davor(nicht_negativ(x) ? " " : "", text_fest(x, 9, 6));
}

std::string feldtext_winkel(Real x) {
    if (x == 0) return " 0.000";
    return davor(" ", text_fest(x, 8, 4));
}

std::string feldtext_vielfachheit(int v) {
    return davor("   ", std::to_string(v));
}

std::string feldtext_geprueft(Real x) {
    std::string s = x != 0 ? text_e7(x) : "0.000";
    return davor(nicht_negativ(x) ? "+" : "", s);
}

std::string text_datei(Real x) {
    if (!std::isfinite(x)) return davor(" ", nicht_endlich(x));
    std::string vorzeichen = x < 0 ? "-" : " ";
    if (x == 0) return " 0.00000000000000E+0000";
    // 41 significant digits: far beyond the 15 kept, so the digit that decides the
    // rounding (the 16th) is the one of the exact decimal expansion.
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, "%.40Le", std::fabs(x));
    std::string ziffern;
    const char* p = puffer;
    for (; *p != 'e' && *p != 'E' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') ziffern.push_back(*p);
    long exponent = *p != '\0' ? std::strtol(p + 1, nullptr, 10) : 0;

    std::string stellen = ziffern.substr(0, 15);
    if (ziffern.size() > 15 && ziffern[15] >= '5') {
        int i = 14;
        for (; i >= 0; --i) {
            if (stellen[i] == '9') {
                stellen[i] = '0';
            } else {
                ++stellen[i];
                break;
            }
        }
        if (i < 0) { // carry out of the first digit: 9.99…95 becomes 1.00…0 of the next power
            stellen = davor("1", stellen.substr(0, 14));
            ++exponent;
        }
    }
    char exp_text[32];
    std::snprintf(exp_text, sizeof exp_text, "E%c%04ld", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return vorzeichen + stellen.substr(0, 1) + "." + stellen.substr(1) + exp_text;
}

Real dezimaltext_lesen(const std::string& text) {
    // strtold alone would follow the locale's decimal point; the "C" locale is made once.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtold_l(text.c_str(), nullptr, c_locale);
}

int Round(Real x) {
    if (std::isnan(x)) return 0;
    if (x > 1E9L) return 1000000000;
    if (x < -1E9L) return -1000000000;
    // The default rounding mode rounds halves to the even neighbour. rintl gives the same
    // value as nearbyintl but is a single frndint: nearbyintl saves and restores the whole
    // floating-point environment on every call, which made it the largest cost of the
    // pseudo-3D image (several hundred thousand pixel roundings per drawing).
    return static_cast<int>(std::rintl(x));
}

std::string text_nummer(int nr) {
    return davor(nr < 10 ? "0" : "", std::to_string(nr));
}

} // namespace taktomat
