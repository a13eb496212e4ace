/*
 * Turns the options of an input sequence into an Eingangsfolge or a German refusal. A table
 * records which kinds take and which need an option; eingang_lesen checks the given names against
 * it, then has setzen parse the values one by one. The helpers report a problem by throwing
 * Falsch, which eingang_lesen catches and returns as text. The comparison of length and period
 * comes last because it needs both values.
 */
#include "eingang_optionen.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace taktomat {

namespace {

using A = Eingangsart;

// An option of the input: which kinds take it and which of them need it. --amplitude and
// --verzoegerung count for every kind and are never needed.
struct Eingangsoption {
    const char* name;
    // Empty means that every kind takes the option; nimmt() relies on this.
    std::vector<Eingangsart> arten;
    bool pflicht;
};

const std::vector<Eingangsoption>& eingangsoptionen() {
    // A new option needs a row here and a branch in setzen; without the branch its value would be
    // accepted and ignored.
    static const std::vector<Eingangsoption> t = {
        {"--eingang", {}, true},
        {"--amplitude", {}, false},
        {"--verzoegerung", {}, false},
        {"--basis", {A::exponential}, true},
        {"--frequenz", {A::sinus, A::kosinus}, true},
        {"--phase", {A::sinus, A::kosinus}, false},
        {"--laenge", {A::rechteck, A::rechteckfolge}, true},
        {"--periode", {A::rechteckfolge}, true},
        {"--werte", {A::folge}, true},
        {"--saat", {A::rauschen}, false},
        {"--frequenzen", {A::chirp}, true},
    };
    return t;
}

bool nimmt(const Eingangsoption& o, Eingangsart art) {
    if (o.arten.empty()) return true;
    for (Eingangsart a : o.arten)
        if (a == art) return true;
    return false;
}

struct Falsch {
    std::string text;
};

// A real as the other commands read it: the whole text one finite number, "." as separator.
Real zahl(const std::string& option, const std::string& text) {
    Real x = 0;
    const char* ende = text.data() + text.size();
    const auto r = std::from_chars(text.data(), ende, x, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "1,5" ends before the comma and is
    // refused, as is "2x". It also reads "inf" and "nan", hence the isfinite test.
    if (text.empty() || r.ec != std::errc() || r.ptr != ende || !std::isfinite(x))
        throw Falsch{option + ": \"" + text +
                     "\" ist keine Zahl (mit \".\" als Dezimaltrennzeichen)."};
    return x;
}

template <class T>
T ganzzahl(const std::string& option, const std::string& text) {
    T n = 0;
    const char* ende = text.data() + text.size();
    const auto r = std::from_chars(text.data(), ende, n);
    // `T` sets the range: a number too large for it gives an error code, and so does "-1" for the
    // unsigned seed.
    if (text.empty() || r.ec != std::errc() || r.ptr != ende)
        throw Falsch{option + ": \"" + text + "\" ist keine ganze Zahl."};
    return n;
}

Real normierte_frequenz(const std::string& option, const std::string& text) {
    const Real f = zahl(option, text);
    if (!(f >= 0 && f <= 0.5L))
        throw Falsch{option + " " + text + ": F = f/fs muss zwischen 0 und 0.5 liegen."};
    return f;
}

int ab_eins(const std::string& option, const std::string& text) {
    const int n = ganzzahl<int>(option, text);
    if (n < 1) throw Falsch{option + " " + text + ": erwartet wird eine ganze Zahl ab 1."};
    return n;
}

// "X0,X1,...": one number per comma-separated part.
std::vector<Real> zahlenliste(const std::string& option, const std::string& text) {
    std::vector<Real> w;
    std::size_t anfang = 0;
    while (true) {
        const std::size_t komma = text.find(',', anfang);
        // Without a further comma `komma` is npos, and substr cuts the excessive length to the end
        // of the text. An empty part, as in "1,,2" or "1,2,", reaches zahl as "" and is refused.
        w.push_back(zahl(option, text.substr(anfang, komma - anfang)));
        if (komma == std::string::npos) break;
        anfang = komma + 1;
    }
    return w;
}

// Expects names from the option table. A name without a branch leaves `e` unchanged; "--eingang"
// is such a case, as the kind has been set before.
void setzen(Eingangsfolge& e, const std::string& o, const std::string& w) {
    if (o == "--amplitude") {
        e.amplitude = zahl(o, w);
    } else if (o == "--verzoegerung") {
        e.verzoegerung = ganzzahl<int>(o, w);
        if (e.verzoegerung < 0 || e.verzoegerung > n_eingang)
            throw Falsch{o + " " + w + ": erwartet wird eine ganze Zahl von 0 bis " +
                         std::to_string(n_eingang) + "."};
    } else if (o == "--basis") {
        e.basis = zahl(o, w);
        if (e.basis == 0) throw Falsch{o + " " + w + ": die Basis a darf nicht 0 sein."};
    } else if (o == "--frequenz") {
        e.frequenz = normierte_frequenz(o, w);
    } else if (o == "--phase") {
        e.phase = zahl(o, w);
    } else if (o == "--laenge") {
        e.laenge = ab_eins(o, w);
    } else if (o == "--periode") {
        e.periode = ab_eins(o, w);
    } else if (o == "--werte") {
        e.werte = zahlenliste(o, w);
        if (e.werte.size() > static_cast<std::size_t>(werte_max))
            throw Falsch{o + ": höchstens " + std::to_string(werte_max) +
                         " Werte, angegeben sind " + std::to_string(e.werte.size()) + "."};
    } else if (o == "--saat") {
        e.saat = ganzzahl<std::uint64_t>(o, w);
    } else if (o == "--frequenzen") {
        const std::size_t komma = w.find(',');
        // Exactly one comma is accepted: "0.1" and "0,0.1,0.2" are both refused before a part is
        // parsed.
        if (komma == std::string::npos || w.find(',', komma + 1) != std::string::npos)
            throw Falsch{o + " \"" + w + "\": erwartet werden zwei Frequenzen F0,F1."};
        e.frequenz0 = normierte_frequenz(o, w.substr(0, komma));
        e.frequenz1 = normierte_frequenz(o, w.substr(komma + 1));
    }
}

std::string artenliste() {
    std::string s;
    // Joins the names as in a sentence: three of them come out as "a, b und c".
    for (std::size_t i = 0; i < eingangsartnamen.size(); ++i)
        s.append(i == 0                             ? ""
                 : i + 1 == eingangsartnamen.size() ? " und "
                                                    : ", ")
            .append(eingangsartnamen[i].name);
    return s;
}

} // namespace

bool ist_eingangsoption(const std::string& option) {
    for (const Eingangsoption& o : eingangsoptionen())
        if (option == o.name) return true;
    return false;
}

std::variant<Eingangsfolge, std::string> eingang_lesen(const Eingangsoptionen& optionen) {
    try {
        // Compares each option with those before it; without this test the last value given would
        // silently win in setzen.
        for (std::size_t i = 0; i < optionen.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (optionen[i].first == optionen[j].first)
                    throw Falsch{optionen[i].first + " ist mehrfach angegeben."};
        std::optional<std::string> art_text;
        for (const auto& [o, w] : optionen)
            if (o == "--eingang") art_text = w;
        if (!art_text) throw Falsch{"Es fehlt die Eingangsfolge: --eingang ART."};
        const std::optional<Eingangsart> art = eingangsart_namens(*art_text);
        if (!art)
            throw Falsch{"--eingang " + *art_text + ": unbekannte Eingangsfolge; möglich sind " +
                         artenliste() + "."};
        Eingangsfolge e;
        e.art = *art;
        // Walks the table, not the call, so the message names the first failing row in table
        // order. For rechteckfolge with just --laenge 3 the loop stops at --periode, which is
        // needed and absent. Values are parsed afterwards, so a misplaced option is reported
        // before a malformed number.
        for (const Eingangsoption& o : eingangsoptionen()) {
            bool gegeben = false;
            for (const auto& [name, w] : optionen) gegeben = gegeben || name == o.name;
            if (gegeben && !nimmt(o, e.art))
                throw Falsch{std::string(o.name) + " gilt nicht für die Eingangsfolge " +
                             *art_text + "."};
            if (!gegeben && o.pflicht && nimmt(o, e.art))
                throw Falsch{"Die Eingangsfolge " + *art_text + " braucht " + o.name + "."};
        }
        for (const auto& [o, w] : optionen) setzen(e, o, w);
        // The options may come in either order, so this waits until both are set. --laenge 5 with
        // --periode 4 is refused, 4 with 4 is accepted.
        if (e.art == Eingangsart::rechteckfolge && e.laenge > e.periode)
            throw Falsch{"--laenge " + std::to_string(e.laenge) +
                         ": höchstens so lang wie --periode " + std::to_string(e.periode) + "."};
        return e;
    } catch (const Falsch& f) {
        return f.text;
    }
}

} // namespace taktomat
