#include "entwurf/geltung.h"

namespace taktomat {

namespace {

bool band(const Entwurfsparameter& p) {
    return p.filter == Filterart::bandpass || p.filter == Filterart::bandsperre;
}

bool vorlage(const Entwurfsparameter& p, std::initializer_list<Vorlage> v) {
    if (p.art != Entwurfsart::vorlage) return false;
    for (Vorlage x : v)
        if (p.vorlage == x) return true;
    return false;
}

// A recursive design of given order by one of the methods.
bool fest_mit(const Entwurfsparameter& p, std::initializer_list<Methode> m) {
    if (p.art != Entwurfsart::iir) return false;
    for (Methode x : m)
        if (p.methode == x) return true;
    return false;
}

Geltung wenn(bool b) {
    return b ? Geltung::noetig : Geltung::entfaellt;
}

} // namespace

Geltung entwurfswert_geltung(const Entwurfsparameter& p, Entwurfswert w) {
    // The designs that take their edges directly, and the one that takes a tolerance scheme.
    const bool gegeben = p.art == Entwurfsart::iir || p.art == Entwurfsart::fir;
    const bool schema = p.art == Entwurfsart::iir_mindestordnung;
    switch (w) {
    case Entwurfswert::ordnung:
        return wenn(gegeben || vorlage(p, {Vorlage::mittelwert, Vorlage::kamm}));
    case Entwurfswert::grenze1:
        return wenn(gegeben);
    case Entwurfswert::grenze2:
        return wenn(gegeben && band(p));
    case Entwurfswert::durchlass1:
    case Entwurfswert::sperr1:
        return wenn(schema);
    case Entwurfswert::durchlass2:
    case Entwurfswert::sperr2:
        return wenn(schema && band(p));
    // Tschebyscheff I defines the passband's ripple, Tschebyscheff II the stopband's
    // attenuation, Cauer both; a scheme always has both.
    case Entwurfswert::welligkeit:
        return wenn(schema || fest_mit(p, {Methode::tschebyscheff1, Methode::cauer}));
    case Entwurfswert::daempfung:
        return wenn(schema || fest_mit(p, {Methode::tschebyscheff2, Methode::cauer}));
    case Entwurfswert::beta:
        return wenn(p.art == Entwurfsart::fir && p.fenster == Fenster::kaiser);
    case Entwurfswert::radius:
        return wenn(vorlage(p, {Vorlage::resonator, Vorlage::kerbfilter, Vorlage::allpass1,
                                Vorlage::allpass2}) ||
                    (vorlage(p, {Vorlage::kamm}) && p.kamm_rekursiv));
    case Entwurfswert::winkel:
        if (vorlage(p, {Vorlage::allpass1})) return Geltung::wahlweise;
        return wenn(vorlage(p, {Vorlage::resonator, Vorlage::kerbfilter, Vorlage::allpass2}));
    case Entwurfswert::keiner:
        break;
    }
    return Geltung::entfaellt;
}

} // namespace taktomat
