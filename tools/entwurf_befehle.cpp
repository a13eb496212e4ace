/*
 * Reads a filter design from command-line words, has filter_entwerfen compute it and stores it as
 * a data set. The words pass through kopf_lesen for the kind of design, option_nehmen for the
 * option pairs and optionen_anwenden for checking and parsing the values. Two entry points share
 * this path: entwurf_befehl writes the file, while toleranz_lesen returns the tolerance scheme and
 * leaves the remaining words to its caller. A wrong call travels as a thrown Falsch until one of
 * these two catches it; a refusal by the design comes back as a string in the result.
 */
#include "entwurf_befehle.h"

#include "entwurf/entwurf.h"
#include "entwurf/geltung.h"
#include "storage/atomar.h"
#include "storage/datensatzdatei.h"
#include "storage/systemfehler.h"

#include <cerrno>
#include <charconv>
#include <map>
#include <optional>
#include <ostream>

namespace taktomat {

// The lines are indented because entwurf_befehl prints "Aufruf:" on a line of its own before them.
// The words under METHODE, ART, FENSTER and VORLAGE repeat the keys of the maps below and have to
// change with them.
const char* const entwurf_aufruf =
    "        taktomat-export entwurf METHODE ART --ordnung N --grenze F[,F2]\n"
    "                [--welligkeit RP] [--daempfung RS] [--ersetzen] AUSGABE.DAT\n"
    "        taktomat-export entwurf METHODE ART --durchlass F[,F2] --sperr F[,F2]\n"
    "                --welligkeit RP --daempfung RS [--ersetzen] AUSGABE.DAT\n"
    "        taktomat-export entwurf fir FENSTER ART --ordnung N --grenze F[,F2]\n"
    "                [--beta B] [--ersetzen] AUSGABE.DAT\n"
    "        taktomat-export entwurf vorlage VORLAGE [--ordnung N] [--radius R]\n"
    "                [--winkel GRAD] [--ersetzen] AUSGABE.DAT\n"
    "        METHODE: butterworth, tschebyscheff1, tschebyscheff2, cauer, bessel\n"
    "        ART: tiefpass, hochpass, bandpass, bandsperre\n"
    "        FENSTER: rechteck, hann, hamming, blackman, kaiser\n"
    "        VORLAGE: mittelwert, akkumulator, differenzierer, resonator, kerbfilter,\n"
    "                 allpass1, allpass2, kamm\n";

namespace {

// A wrong call: its German text, without the program's name.
struct Falsch {
    std::string text;
};

const std::map<std::string, Methode> methoden{{"butterworth", Methode::butterworth},
                                              {"tschebyscheff1", Methode::tschebyscheff1},
                                              {"tschebyscheff2", Methode::tschebyscheff2},
                                              {"cauer", Methode::cauer},
                                              {"bessel", Methode::bessel}};
const std::map<std::string, Filterart> arten{{"tiefpass", Filterart::tiefpass},
                                             {"hochpass", Filterart::hochpass},
                                             {"bandpass", Filterart::bandpass},
                                             {"bandsperre", Filterart::bandsperre}};
const std::map<std::string, Fenster> fenster{{"rechteck", Fenster::rechteck},
                                             {"hann", Fenster::hann},
                                             {"hamming", Fenster::hamming},
                                             {"blackman", Fenster::blackman},
                                             {"kaiser", Fenster::kaiser}};
const std::map<std::string, Vorlage> vorlagen{{"mittelwert", Vorlage::mittelwert},
                                              {"akkumulator", Vorlage::akkumulator},
                                              {"differenzierer", Vorlage::differenzierer},
                                              {"resonator", Vorlage::resonator},
                                              {"kerbfilter", Vorlage::kerbfilter},
                                              {"allpass1", Vorlage::allpass1},
                                              {"allpass2", Vorlage::allpass2},
                                              {"kamm", Vorlage::kamm}};

template <class T>
T wort(const std::map<std::string, T>& tabelle, const std::string& w, const char* was) {
    const auto i = tabelle.find(w);
    // `was` follows the feminine "unbekannte", so callers have to pass a feminine noun such as
    // "Filterart".
    if (i == tabelle.end()) throw Falsch{std::string("unbekannte ") + was + " \"" + w + "\""};
    return i->second;
}

// A real as the other commands read it: the whole text one number, "." as separator.
Real zahl(const std::string& option, const std::string& text) {
    Real x = 0;
    const char* ende = text.data() + text.size();
    const auto r = std::from_chars(text.data(), ende, x, std::chars_format::general);
    // The whole text must be used up: "0,1" stops at the comma and is refused instead of being
    // read as 0.
    if (text.empty() || r.ec != std::errc() || r.ptr != ende)
        throw Falsch{option + ": \"" + text + "\" ist keine Zahl"};
    return x;
}

int ganzzahl(const std::string& option, const std::string& text) {
    int n = 0;
    const char* ende = text.data() + text.size();
    const auto r = std::from_chars(text.data(), ende, n);
    if (text.empty() || r.ec != std::errc() || r.ptr != ende)
        throw Falsch{option + ": \"" + text + "\" ist keine ganze Zahl"};
    return n;
}

// "F" or "F,F2": one edge for Tief- and Hochpass, two for the band filters.
std::pair<Real, Real> kanten(const std::string& option, const std::string& text, Filterart art) {
    const bool band = art == Filterart::bandpass || art == Filterart::bandsperre;
    const std::size_t komma = text.find(',');
    // A comma must be there exactly when the filter has two edges: "0.1" for a bandpass and
    // "0.1,0.2" for a tiefpass are both refused. A second comma ends up in the second part, where
    // zahl refuses it.
    if (band != (komma != std::string::npos))
        throw Falsch{option + " \"" + text + "\": " +
                     (band ? "ein Bandfilter braucht zwei Frequenzen F1,F2"
                           : "Tief- und Hochpass brauchen eine Frequenz")};
    if (!band) return {zahl(option, text), 0};
    return {zahl(option, text.substr(0, komma)), zahl(option, text.substr(komma + 1))};
}

// What lesen() gathers from the words; an empty `ausgabe` means that no output file has been seen
// yet.
struct Aufruf {
    Entwurfsparameter p;
    std::string ausgabe;
    bool ersetzen = false;
};

// The options with a value and the value each sets; an edge option takes both edges of a
// band filter, so it stands for the first.
const std::map<std::string, Entwurfswert> optionen{{"--ordnung", Entwurfswert::ordnung},
                                                   {"--grenze", Entwurfswert::grenze1},
                                                   {"--durchlass", Entwurfswert::durchlass1},
                                                   {"--sperr", Entwurfswert::sperr1},
                                                   {"--welligkeit", Entwurfswert::welligkeit},
                                                   {"--daempfung", Entwurfswert::daempfung},
                                                   {"--beta", Entwurfswert::beta},
                                                   {"--radius", Entwurfswert::radius},
                                                   {"--winkel", Entwurfswert::winkel}};

// The design's words from a[i] on: METHODE ART, fir FENSTER ART or vorlage VORLAGE.
Entwurfsparameter kopf_lesen(const std::vector<std::string>& a, std::size_t& i) {
    Entwurfsparameter p;
    // Takes the next word and moves `i` past it, so the caller reads on where the head ended.
    // `was` brings its own article for the message.
    auto naechstes = [&](const char* was) -> const std::string& {
        // An option where a word belongs counts as a missing word: "butterworth --ordnung 4" is
        // answered with "es fehlt die Filterart".
        if (i >= a.size() || a[i].rfind("--", 0) == 0) throw Falsch{std::string("es fehlt ") + was};
        return a[i++];
    };
    const std::string erstes = naechstes("die Methode, fir oder vorlage");
    if (erstes == "fir") {
        p.art = Entwurfsart::fir;
        p.fenster = wort(fenster, naechstes("das Fenster"), "Fensterart");
        p.filter = wort(arten, naechstes("die Filterart"), "Filterart");
    } else if (erstes == "vorlage") {
        p.art = Entwurfsart::vorlage;
        p.vorlage = wort(vorlagen, naechstes("die Vorlage"), "Vorlage");
    } else {
        // Any other first word has to be an IIR method. p.art keeps its initial value here, and
        // optionen_anwenden compares that with iir.
        p.methode = wort(methoden, erstes, "Methode");
        p.filter = wort(arten, naechstes("die Filterart"), "Filterart");
    }
    return p;
}

// Takes a[i], a design option, with its value into `o`.
void option_nehmen(const std::vector<std::string>& a, std::size_t& i,
                   std::map<std::string, std::string>& o) {
    if (o.count(a[i])) throw Falsch{a[i] + " ist doppelt angegeben"};
    // A value is never an option: "--grenze --welligkeit 1" lacks the edge, it does not give
    // "--welligkeit" as the edge and 1 as a stray word.
    if (i + 1 >= a.size() || a[i + 1].rfind("--", 0) == 0) throw Falsch{a[i] + " ohne Wert"};
    // A single dash does not mark an option, so a negative value as in "--winkel -30" passes the
    // test above and is stored as text.
    o[a[i]] = a[i + 1];
    i += 2;
}

// The options' values into the parameters, after the kind of design is known from them:
// the tolerance scheme's edges ask for the smallest order, a comb's radius for the recursive
// comb. Which options a design needs and which it refuses is the design's own rule.
void optionen_anwenden(std::map<std::string, std::string>& o, Entwurfsparameter& p) {
    // Has to come before the checks below, because entwurfswert_geltung judges an option by the
    // kind held in `p`. One of the two edge options is enough to switch the kind.
    if (p.art == Entwurfsart::iir && (o.count("--durchlass") || o.count("--sperr")))
        p.art = Entwurfsart::iir_mindestordnung;
    p.kamm_rekursiv = o.count("--radius") > 0;
    // Missing options are looked for before unsuitable ones. The map is sorted by name, so if
    // several are missing the alphabetically first is reported, for example --daempfung before
    // --sperr.
    for (const auto& [name, wert] : optionen)
        if (entwurfswert_geltung(p, wert) == Geltung::noetig && !o.count(name))
            throw Falsch{"es fehlt " + name};
    // at() throws std::out_of_range for an unknown name, so callers may hand in names from
    // `optionen` only; lesen and toleranz_lesen both test that before option_nehmen.
    for (const auto& [name, text] : o)
        if (entwurfswert_geltung(p, optionen.at(name)) == Geltung::entfaellt)
            throw Falsch{name + " passt nicht zu diesem Entwurf"};

    // A value not given keeps the default of Entwurfsparameter. The count() test also keeps o[...]
    // from inserting an empty text, which ganzzahl and zahl would refuse.
    if (o.count("--ordnung")) p.ordnung = ganzzahl("--ordnung", o["--ordnung"]);
    // p.filter must have been set by kopf_lesen, as it decides whether one or two edges are
    // expected.
    if (o.count("--grenze"))
        std::tie(p.grenze1, p.grenze2) = kanten("--grenze", o["--grenze"], p.filter);
    if (o.count("--durchlass"))
        std::tie(p.durchlass1, p.durchlass2) = kanten("--durchlass", o["--durchlass"], p.filter);
    if (o.count("--sperr"))
        std::tie(p.sperr1, p.sperr2) = kanten("--sperr", o["--sperr"], p.filter);
    if (o.count("--welligkeit")) p.welligkeit = zahl("--welligkeit", o["--welligkeit"]);
    if (o.count("--daempfung")) p.daempfung = zahl("--daempfung", o["--daempfung"]);
    if (o.count("--beta")) p.beta = zahl("--beta", o["--beta"]);
    if (o.count("--radius")) p.radius = zahl("--radius", o["--radius"]);
    // Unlike the values above, the angle becomes 0 when it is not given, whatever `p` held before.
    p.winkel = o.count("--winkel") ? zahl("--winkel", o["--winkel"]) : 0;
}

Aufruf lesen(const std::vector<std::string>& a) {
    Aufruf auf;
    // a[0] is skipped; the words of the design start at a[1].
    std::size_t i = 1;
    auf.p = kopf_lesen(a, i);
    // The options, each at most once, then the output file as the last word.
    std::map<std::string, std::string> o;
    while (i < a.size()) {
        // Needs its own branch ahead of the next one: it takes no value and is not in `optionen`,
        // so it would be refused as unknown there.
        if (a[i] == "--ersetzen") {
            if (auf.ersetzen) throw Falsch{"--ersetzen ist doppelt angegeben"};
            auf.ersetzen = true;
            ++i;
        } else if (a[i].rfind("--", 0) == 0) {
            if (!optionen.count(a[i])) throw Falsch{"unbekannte Option " + a[i]};
            option_nehmen(a, i, o);
        } else if (auf.ausgabe.empty()) {
            // The first word after the head without a leading "--" that is not an option's value
            // becomes the output, even if options follow it; a second one is refused.
            auf.ausgabe = a[i++];
        } else {
            throw Falsch{"überzähliges Argument \"" + a[i] + "\""};
        }
    }
    if (auf.ausgabe.empty()) throw Falsch{"es fehlt die Ausgabedatei"};
    // Runs after the loop because the checks need the full set of options: a --durchlass near the
    // end of the call still changes the kind of design.
    optionen_anwenden(o, auf.p);
    return auf;
}

} // namespace

std::variant<Toleranzschema, std::string> toleranz_lesen(const std::vector<std::string>& a,
                                                         std::size_t& i) {
    try {
        Entwurfsparameter p = kopf_lesen(a, i);
        // These two kinds are refused before their options are read, so the message gives the real
        // reason and not a complaint about an option.
        if (p.art == Entwurfsart::fir) return "ein FIR-Entwurf hat kein Toleranzschema";
        if (p.art == Entwurfsart::vorlage) return "eine Lehrvorlage hat kein Toleranzschema";
        // Collects pairs up to the first word that is not a design option: for "cauer tiefpass
        // --ordnung 4 --dunkel" `i` ends on --dunkel, which is the caller's to read. An error
        // leaves `i` where reading stopped.
        std::map<std::string, std::string> o;
        while (i < a.size() && optionen.count(a[i])) option_nehmen(a, i, o);
        optionen_anwenden(o, p);
        auto e = filter_entwerfen(p);
        if (std::string* t = std::get_if<std::string>(&e)) return std::move(*t);
        return std::get<Entwurf>(e).schema;
    } catch (const Falsch& f) {
        return f.text;
    }
}

int entwurf_befehl(const std::vector<std::string>& argumente, std::ostream& aus,
                   std::ostream& fehler) {
    // Help counts as asked for when it is the single word after argumente[0]. It then goes to
    // `aus` with result 0, while the same usage after a wrong call goes to `fehler` with result 2.
    if (argumente.size() == 2 && (argumente[1] == "--help" || argumente[1] == "-h")) {
        aus << "Aufruf:\n" << entwurf_aufruf;
        return 0;
    }
    Aufruf a;
    try {
        a = lesen(argumente);
    } catch (const Falsch& f) {
        fehler << "taktomat-export entwurf: " << f.text << "\nAufruf:\n" << entwurf_aufruf;
        return 2;
    }
    const auto e = filter_entwerfen(a.p);
    // The call was well formed but the design was refused, so the message comes without the usage
    // and the result is 1, not 2.
    if (const std::string* t = std::get_if<std::string>(&e)) {
        fehler << "taktomat-export entwurf: " << *t << '\n';
        return 1;
    }
    // The file as the program saves it; a designed filter is read in dB up to fs/2.
    Zustand z;
    entwurf_uebernehmen(std::get<Entwurf>(e), z);
    // Set after entwurf_uebernehmen, so that these two display values hold whatever that call left
    // in `z`.
    z.fg_linear = false;
    z.fmax_fs = 0.5L;
    // The result is 0 or an errno value; `a.ersetzen` carries the user's consent to replace an
    // existing file.
    const int f = atomar_schreiben(a.ausgabe, datensatz_text(z), a.ersetzen);
    // Separated from the other failures so that the message can point to --ersetzen.
    if (f == EEXIST) {
        fehler << "taktomat-export entwurf: " << a.ausgabe
               << " gibt es schon; mit --ersetzen wird die Datei ersetzt.\n";
        return 1;
    }
    if (f != 0) {
        fehler << "taktomat-export entwurf: " << a.ausgabe
               << " kann nicht geschrieben werden: " << schreibfehlergrund(f) << '\n';
        return 1;
    }
    return 0;
}

} // namespace taktomat
