// Which values a design takes, over the kinds of design: the rule's table, held against the
// design itself. A value the rule leaves out must not change the design in any way; a value
// it asks for must change it (or be refused), so a rule that hides a field the design reads,
// or asks for one it ignores, fails here.

#include "entwurf/geltung.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace taktomat {
namespace {

struct Fall {
    const char* name;
    Entwurfsparameter p;
    // The values the design needs and the one it may take, by name.
    std::string noetig, wahlweise;
};
void PrintTo(const Fall& f, std::ostream* o) {
    *o << f.name;
}

Entwurfsparameter iir(Entwurfsart art, Methode m, Filterart f) {
    Entwurfsparameter p;
    p.art = art;
    p.methode = m;
    p.filter = f;
    // A band filter's prototype order is at most 3.
    if (f == Filterart::bandpass || f == Filterart::bandsperre) p.ordnung = 2;
    // Schemes the smallest order meets within its limit, the edges in each kind's order.
    p.daempfung = 30;
    if (f == Filterart::tiefpass) p.sperr1 = 0.2L;
    if (f == Filterart::bandpass) {
        p.sperr1 = 0.05L;
        p.durchlass1 = 0.15L;
        p.durchlass2 = 0.25L;
        p.sperr2 = 0.35L;
    }
    if (f == Filterart::bandsperre) p.durchlass2 = 0.3L;
    return p;
}
Entwurfsparameter fir(Fenster w, Filterart f) {
    Entwurfsparameter p;
    p.art = Entwurfsart::fir;
    p.fenster = w;
    p.filter = f;
    return p;
}
Entwurfsparameter vorlage(Vorlage v, bool rekursiv = false) {
    Entwurfsparameter p;
    p.art = Entwurfsart::vorlage;
    p.vorlage = v;
    p.kamm_rekursiv = rekursiv;
    // The first-order all-pass has a real pole: angle 0 or 180 degrees.
    if (v == Vorlage::allpass1) p.winkel = 0;
    return p;
}

constexpr auto fest = Entwurfsart::iir;
constexpr auto schema = Entwurfsart::iir_mindestordnung;
using enum Methode;
using enum Filterart;

const Fall faelle[] = {
    {"butterworth_tiefpass", iir(fest, butterworth, tiefpass), "ordnung grenze1", ""},
    {"butterworth_bandpass", iir(fest, butterworth, bandpass), "ordnung grenze1 grenze2", ""},
    {"tschebyscheff1_hochpass", iir(fest, tschebyscheff1, hochpass), "ordnung grenze1 welligkeit",
     ""},
    {"tschebyscheff2_bandsperre", iir(fest, tschebyscheff2, bandsperre),
     "ordnung grenze1 grenze2 daempfung", ""},
    {"cauer_tiefpass", iir(fest, cauer, tiefpass), "ordnung grenze1 welligkeit daempfung", ""},
    {"cauer_bandpass", iir(fest, cauer, bandpass), "ordnung grenze1 grenze2 welligkeit daempfung",
     ""},
    {"bessel_hochpass", iir(fest, bessel, hochpass), "ordnung grenze1", ""},
    {"schema_butterworth_tiefpass", iir(schema, butterworth, tiefpass),
     "durchlass1 sperr1 welligkeit daempfung", ""},
    {"schema_cauer_bandsperre", iir(schema, cauer, bandsperre),
     "durchlass1 durchlass2 sperr1 sperr2 welligkeit daempfung", ""},
    {"schema_tschebyscheff2_bandpass", iir(schema, tschebyscheff2, bandpass),
     "durchlass1 durchlass2 sperr1 sperr2 welligkeit daempfung", ""},
    {"fir_hamming_tiefpass", fir(Fenster::hamming, tiefpass), "ordnung grenze1", ""},
    {"fir_kaiser_bandsperre", fir(Fenster::kaiser, bandsperre), "ordnung grenze1 grenze2 beta", ""},
    {"mittelwert", vorlage(Vorlage::mittelwert), "ordnung", ""},
    {"akkumulator", vorlage(Vorlage::akkumulator), "", ""},
    {"differenzierer", vorlage(Vorlage::differenzierer), "", ""},
    {"resonator", vorlage(Vorlage::resonator), "radius winkel", ""},
    {"kerbfilter", vorlage(Vorlage::kerbfilter), "radius winkel", ""},
    {"allpass1", vorlage(Vorlage::allpass1), "radius", "winkel"},
    {"allpass2", vorlage(Vorlage::allpass2), "radius winkel", ""},
    {"kamm", vorlage(Vorlage::kamm), "ordnung", ""},
    {"kamm_rekursiv", vorlage(Vorlage::kamm, true), "ordnung radius", ""},
};

// Each value by name, and a change of it that every design accepts where it applies.
struct Wert {
    Entwurfswert w;
    void (*aendern)(Entwurfsparameter&);
};
const std::map<std::string, Wert> werte{
    {"ordnung", {Entwurfswert::ordnung, [](Entwurfsparameter& p) { p.ordnung = 3; }}},
    {"grenze1", {Entwurfswert::grenze1, [](Entwurfsparameter& p) { p.grenze1 = 0.12L; }}},
    {"grenze2", {Entwurfswert::grenze2, [](Entwurfsparameter& p) { p.grenze2 = 0.23L; }}},
    {"durchlass1", {Entwurfswert::durchlass1, [](Entwurfsparameter& p) { p.durchlass1 = 0.09L; }}},
    {"durchlass2", {Entwurfswert::durchlass2, [](Entwurfsparameter& p) { p.durchlass2 = 0.21L; }}},
    {"sperr1", {Entwurfswert::sperr1, [](Entwurfsparameter& p) { p.sperr1 = 0.16L; }}},
    {"sperr2", {Entwurfswert::sperr2, [](Entwurfsparameter& p) { p.sperr2 = 0.24L; }}},
    {"welligkeit", {Entwurfswert::welligkeit, [](Entwurfsparameter& p) { p.welligkeit = 0.5L; }}},
    {"daempfung", {Entwurfswert::daempfung, [](Entwurfsparameter& p) { p.daempfung = 50; }}},
    {"beta", {Entwurfswert::beta, [](Entwurfsparameter& p) { p.beta = 6; }}},
    {"radius", {Entwurfswert::radius, [](Entwurfsparameter& p) { p.radius = 0.8L; }}},
    {"winkel",
     {Entwurfswert::winkel,
      [](Entwurfsparameter& p) { p.winkel = p.vorlage == Vorlage::allpass1 ? 180 : 60; }}},
};

std::vector<std::string> namen(const std::string& s) {
    std::istringstream i(s);
    std::vector<std::string> v;
    for (std::string n; i >> n;) v.push_back(n);
    return v;
}

bool gleich(const Entwurf& a, const Entwurf& b) {
    return a.datensatz.datensatz() == b.datensatz.datensatz() &&
           a.datensatz.kenntext == b.datensatz.kenntext && a.ordnung == b.ordnung &&
           a.schema == b.schema;
}

class Geltungstabelle : public testing::TestWithParam<Fall> {};

TEST_P(Geltungstabelle, DieRegelSagtWasDerEntwurfLiest) {
    const Fall& f = GetParam();
    std::map<std::string, Geltung> soll;
    for (const auto& [name, w] : werte) soll[name] = Geltung::entfaellt;
    for (const std::string& n : namen(f.noetig)) soll.at(n) = Geltung::noetig;
    for (const std::string& n : namen(f.wahlweise)) soll.at(n) = Geltung::wahlweise;
    EXPECT_EQ(entwurfswert_geltung(f.p, Entwurfswert::keiner), Geltung::entfaellt);

    const auto grund = filter_entwerfen(f.p);
    ASSERT_TRUE(std::holds_alternative<Entwurf>(grund)) << std::get<std::string>(grund);
    for (const auto& [name, w] : werte) {
        EXPECT_EQ(entwurfswert_geltung(f.p, w.w), soll[name]) << name;
        Entwurfsparameter q = f.p;
        w.aendern(q);
        const auto e = filter_entwerfen(q);
        const bool gleich_geblieben = std::holds_alternative<Entwurf>(e) &&
                                      gleich(std::get<Entwurf>(e), std::get<Entwurf>(grund));
        EXPECT_EQ(gleich_geblieben, soll[name] == Geltung::entfaellt)
            << name << (gleich_geblieben ? " changes nothing" : " changes the design");
    }
}

INSTANTIATE_TEST_SUITE_P(Entwurfsarten, Geltungstabelle, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& i) { return i.param.name; });

} // namespace
} // namespace taktomat
