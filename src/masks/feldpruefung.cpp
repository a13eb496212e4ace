#include "masks/feldpruefung.h"

#include "model/zahltext.h"
#include "model/zeichensatz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace taktomat {

namespace {

constexpr std::string_view meldung_anfang = "Ihre Eingabe   ";
constexpr std::string_view meldung_zeichen = "enthält unzulässige Zeichen!";
constexpr std::string_view meldung_keine_zahl = "ist keine zulässige Zahl!";
constexpr std::string_view meldung_ungueltig = "ist keine gültige Zahl!";
constexpr std::string_view meldung_bereich = "   liegt ausserhalb des zulässigen Wertebereiches!";
constexpr std::string_view meldung_zahl_zwischen = " <= Zahl <= ";
constexpr std::size_t bereich_einzug = 23;

constexpr std::size_t echo_zeichen = 60;

// The input as the box repeats it: at most 60 characters (UTF-8), then "…", so that a very
// long input cannot make the box wider than the screen.
std::string echo(std::string_view eingabe) {
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        // Every byte that does not continue a UTF-8 sequence starts a character.
        if ((static_cast<unsigned char>(eingabe[i]) & 0xC0u) == 0x80u) continue;
        if (zeichen == echo_zeichen) return std::string(eingabe.substr(0, i)) + "\u2026";
        ++zeichen;
    }
    return std::string(eingabe);
}

// A text made only of characters a number of the field may hold, in an order that makes no
// number ("1.2.3", "--1", "1e"), is not a valid number; a text with any other character
// ("1.5x", a tab) holds characters the field does not take.
std::string syntaxmeldung(std::string_view eingabe, std::string_view zahlzeichen) {
    const bool nur_zahlzeichen = eingabe.find_first_not_of(zahlzeichen) == std::string_view::npos;
    return std::string(meldung_anfang) + echo(eingabe) + "\r" +
           std::string(nur_zahlzeichen ? meldung_ungueltig : meldung_zeichen);
}

constexpr std::string_view reelle_zahlzeichen = " +-.0123456789Ee";
constexpr std::string_view ganze_zahlzeichen = " +-$xX0123456789abcdefABCDEF";

std::string bereichsmeldung(std::string_view eingabe, const char* unten, const char* oben) {
    return std::string(meldung_anfang) + echo(eingabe) + std::string(meldung_bereich) + "\r" +
           std::string(bereich_einzug, ' ') + unten + std::string(meldung_zahl_zwischen) + oben;
}

bool ziffer(char ch) {
    return ch >= '0' && ch <= '9';
}

int hexziffer(char ch) {
    if (ziffer(ch)) return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

std::size_t blanks_ueberspringen(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return i;
}

enum class Lesung { zahl, syntaxfehler, ueberlauf };

struct ReelleZahl {
    Lesung lesung = Lesung::syntaxfehler;
    Real wert = 0;
};

// The number syntax of the real fields, checked here character by character; the value then
// comes from a correctly rounded conversion of a text rebuilt from the checked parts, since
// strtold alone would accept more (tabs, "inf", "nan", hexadecimal floats) and less (a lone
// point, "E5") than the fields do.
ReelleZahl reelle_zahl_lesen(std::string_view s) {
    std::size_t i = blanks_ueberspringen(s);
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    if (i == s.size()) return {};

    std::string ganz, bruch, exponent;
    for (; i < s.size() && ziffer(s[i]); ++i) ganz.push_back(s[i]);
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && ziffer(s[i]); ++i) bruch.push_back(s[i]);
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent.push_back(s[i++]);
        std::size_t anfang = i;
        for (; i < s.size() && ziffer(s[i]); ++i) exponent.push_back(s[i]);
        if (i == anfang) return {};
    }
    if (i != s.size()) return {};

    // Without any digit (".", "-.", "E5") the value is zero, negated after a "-".
    if (ganz.empty() && bruch.empty()) return {Lesung::zahl, negativ ? -0.0L : 0.0L};

    std::string text = negativ ? "-" : "";
    text += ganz.empty() ? "0" : ganz;
    if (!bruch.empty()) text += "." + bruch;
    if (!exponent.empty()) text += "e" + exponent;

    const Real x = dezimaltext_lesen(text);
    // Too large for the type gives an infinity; too small gives zero or a subnormal value,
    // which is accepted.
    if (std::isinf(x)) return {Lesung::ueberlauf, x};
    return {Lesung::zahl, x};
}

// Decimal, or hexadecimal after "$", "x", "X", "0x", "0X". Nothing when the text does not
// follow the syntax. A number beyond 32 bits is a number all the same, only far out of range:
// it is kept as the first value past the 32-bit limit, so that the range check rejects it
// with the bounds the user needs to see. A hexadecimal value with the top bit set stands for
// a negative number: it is kept here as the large positive value (negated after a "-"), which
// the range check rejects just the same.
std::optional<std::int64_t> ganze_zahl_lesen(std::string_view s) {
    std::size_t i = blanks_ueberspringen(s);
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';

    bool hex = false;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == s.size()) return {};

    const std::int64_t grenze = hex ? 0xFFFFFFFFLL : (negativ ? 0x80000000LL : 0x7FFFFFFFLL);
    std::int64_t wert = 0;
    for (; i < s.size(); ++i) {
        const int z = hex ? hexziffer(s[i]) : (ziffer(s[i]) ? s[i] - '0' : -1);
        if (z < 0) return {};
        wert = std::min(wert * (hex ? 16 : 10) + z, grenze + 1);
    }
    return negativ ? -wert : wert;
}

// C0 and C1 control characters, DEL, and the Unicode line and paragraph separators.
bool steuerzeichen(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

} // namespace

bool ext_im_wertebereich(Real x) {
    return !(x < ext_min) && x <= ext_max;
}

Feldpruefung<Real> Ext_pruefen(std::string_view text, Ablage ablage) {
    std::string kopie(text);
    for (char& ch : kopie)
        if (ch == ',') ch = '.';

    Feldpruefung<Real> ergebnis;
    const ReelleZahl zahl = reelle_zahl_lesen(kopie);
    if (zahl.lesung == Lesung::ueberlauf) {
        ergebnis.fehlermeldung =
            std::string(meldung_anfang) + echo(kopie) + "\r" + std::string(meldung_keine_zahl);
        return ergebnis;
    }
    if (zahl.lesung == Lesung::syntaxfehler) {
        ergebnis.fehlermeldung = syntaxmeldung(kopie, reelle_zahlzeichen);
        return ergebnis;
    }
    if (!ext_im_wertebereich(zahl.wert)) {
        ergebnis.fehlermeldung = bereichsmeldung(kopie, ext_min_text, ext_max_text);
        return ergebnis;
    }
    ergebnis.neuer_text = feldtext_geprueft(zahl.wert);
    ergebnis.wert = ablage == Ablage::betrag ? std::fabs(zahl.wert) : zahl.wert;
    return ergebnis;
}

Feldpruefung<std::uint8_t> Int_pruefen(std::string_view text) {
    Feldpruefung<std::uint8_t> ergebnis;
    const std::optional<std::int64_t> zahl = ganze_zahl_lesen(text);
    if (!zahl) {
        ergebnis.fehlermeldung = syntaxmeldung(text, ganze_zahlzeichen);
        return ergebnis;
    }
    if (*zahl < int_min || *zahl > int_max) {
        ergebnis.fehlermeldung = bereichsmeldung(text, int_min_text, int_max_text);
        return ergebnis;
    }
    ergebnis.wert = static_cast<std::uint8_t>(*zahl);
    ergebnis.neuer_text = feldtext_vielfachheit(ergebnis.wert);
    return ergebnis;
}

Kenntextpruefung Str_pruefen(std::string_view text) {
    const std::vector<char32_t> zeichen = utf8_lesen(text);
    Kenntextpruefung ergebnis;
    std::size_t genommen = 0;
    for (std::size_t i = 0; i < zeichen.size() && genommen < kenntext_laenge; ++i, ++genommen) {
        char32_t cp = zeichen[i];
        if (steuerzeichen(cp)) {
            // A pasted line break ends in one blank, also when it is the pair CR LF.
            if (cp == U'\r' && i + 1 < zeichen.size() && zeichen[i + 1] == U'\n') ++i;
            cp = U' ';
        }
        if (cp == U'ß') {
            ergebnis.feldtext += "SS";
            continue;
        }
        if (cp >= U'a' && cp <= U'z') cp = cp - U'a' + U'A';
        if (cp == U'ä') cp = U'Ä';
        if (cp == U'ö') cp = U'Ö';
        if (cp == U'ü') cp = U'Ü';
        utf8_anhaengen(ergebnis.feldtext, cp);
    }
    ergebnis.kenntext = utf8_nach_cp1252(ergebnis.feldtext).substr(0, kenntext_laenge);
    return ergebnis;
}

} // namespace taktomat
