// The design as its file holds it: written by the data set writer with 15 digits a
// coefficient and read back by the data set reader with its cut of residues, then compared
// with the design itself. A narrow filter's denominator nearly vanishes in its pass band
// (1E-12 near z = 1 at f/fs = 0.001), so its value rests on the last digits of the
// coefficients: evaluated in long double, a sum of terms near 1 keeps only six digits of
// it, so both polynomials are evaluated in __float128 at the same points of the unit circle.

#include "entwurf/entwurf_intern.h"
#include "storage/datensatzdatei.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

using Quad = __float128;

// |P(w)|² for P(w) = k0 + k1 w + … + k6 w^6 and w = c - j s, by Horner's rule.
template <typename T>
T betrag2_in(const Koeffizienten& k, T c, T s) {
    T re = k[6], im = 0;
    for (int i = 5; i >= 0; --i) {
        const T r = re * c + im * s;
        im = im * c - re * s;
        re = r + k[i];
    }
    return re * re + im * im;
}

// A point of the unit circle in both types.
struct Punkt {
    Real f, c, s;
    Quad qc, qs;
};

// |P(w)|² in long double where its rounding error (below 16 n u times the sum of the
// magnitudes of the coefficients, u = 2^-64) is under 1E-7 of it, else in __float128: only
// a nearly vanishing denominator needs the wider type.
Real betrag2(const Koeffizienten& k, const Punkt& p) {
    Real summe = 0;
    for (int i = 0; i <= 6; ++i) summe += std::fabs(k[i]);
    const Real schranke = 96 * std::ldexp(summe, -64);
    const Real w = betrag2_in<Real>(k, p.c, p.s);
    if (w > (1E7L * schranke) * (1E7L * schranke)) return w;
    return static_cast<Real>(betrag2_in<Quad>(k, p.qc, p.qs));
}

// |G|² in dB of b/a at the point; minus infinity at a zero, plus infinity at a pole on the
// unit circle.
Real db(const Koeffizienten& b, const Koeffizienten& a, const Punkt& p) {
    const Real z = betrag2(b, p);
    const Real n = betrag2(a, p);
    if (n == 0) return INFINITY;
    if (z == 0) return -INFINITY;
    return 10 * (std::log10(z) - std::log10(n));
}

// The intervals of f/fs in [0, 0.5] where a scheme of kind `art` with edges g1 (and g2) has
// its pass band (durchlass) or its stop band.
std::vector<std::pair<Real, Real>> baender(Filterart art, bool durchlass, Real g1, Real g2) {
    const Real halbe = Real{0.5};
    const bool innen = (art == Filterart::bandpass) == durchlass;
    switch (art) {
    case Filterart::tiefpass:
        return {durchlass ? std::pair<Real, Real>{0, g1} : std::pair<Real, Real>{g1, halbe}};
    case Filterart::hochpass:
        return {durchlass ? std::pair<Real, Real>{g1, halbe} : std::pair<Real, Real>{0, g1}};
    case Filterart::bandpass:
    case Filterart::bandsperre:
        if (innen) return {{g1, g2}};
        return {{0, g1}, {g2, halbe}};
    }
    return {};
}

// The points compared: an even grid over [0, 0.5], a dense run across every pole's
// resonance (a narrow band-pass lies wholly between two points of the grid) and every band
// of the tolerance scheme with its edges.
std::vector<Real> frequenzen(const Entwurf& e) {
    std::vector<Real> f;
    constexpr int raster = 256;
    for (int i = 0; i <= raster; ++i) f.push_back(Real{0.5} * i / raster);
    const Zustand& z = e.datensatz;
    for (int i = 1; i <= 6; ++i) {
        if (z.vp[i] == 0) continue;
        const Real r = std::hypot(z.zp_re[i], z.zp_im[i]);
        const Real mitte = std::atan2(std::fabs(z.zp_im[i]), z.zp_re[i]) / (2 * pi);
        // Half the resonance's -3 dB width in f/fs, about (1 - r) / (2 pi).
        const Real breite = std::fmax(std::fabs(1 - r), Real{1E-12L}) / (2 * pi);
        for (int k = -12; k <= 12; ++k) f.push_back(mitte + breite * k / 4);
    }
    const Toleranzschema& s = e.schema;
    for (int teil = 0; teil < 2; ++teil) {
        const bool durchlass = teil == 0;
        if (!(durchlass ? s.durchlass : s.sperr)) continue;
        for (auto [links, rechts] :
             baender(s.art, durchlass, durchlass ? s.fd1 : s.fs1, durchlass ? s.fd2 : s.fs2))
            for (int i = 0; i <= 32; ++i) f.push_back(links + (rechts - links) * i / 32);
    }
    std::erase_if(f, [](Real x) { return !(x >= 0 && x <= Real{0.5}); });
    std::sort(f.begin(), f.end());
    f.erase(std::unique(f.begin(), f.end()), f.end());
    return f;
}

bool in_baendern(const std::vector<std::pair<Real, Real>>& b, Real f) {
    for (auto [links, rechts] : b)
        if (f >= links && f <= rechts) return true;
    return false;
}

// A value as the refusal names it: three significant digits.
std::string gerundet(Real x, int stellen = 3) {
    if (x == 0 || !std::isfinite(x)) return zahl_text(x);
    const Real skala = std::pow(Real{10}, stellen - 1 - std::floor(std::log10(std::fabs(x))));
    return zahl_text(std::round(x * skala) / skala);
}

bool band(Filterart art) {
    return art == Filterart::bandpass || art == Filterart::bandsperre;
}

// What would make the file hold the design: for a recursive filter a lower order or a
// wider band, the narrower of pass and stop band being the one that asks too much.
std::string abhilfe(const Entwurfsparameter& p) {
    if (p.art == Entwurfsart::iir_mindestordnung)
        return " Lockern Sie das Toleranzschema (kleinere Dämpfung, größere Welligkeit, "
               "breiterer Übergang), damit die Ordnung sinkt, oder wählen Sie breitere Bänder.";
    if (p.art == Entwurfsart::vorlage) return " Wählen Sie einen kleineren Radius.";
    if (p.art == Entwurfsart::fir) return " Wählen Sie eine andere Grenzfrequenz.";
    const Real f1 = p.grenze1, f2 = band(p.filter) ? p.grenze2 : p.grenze1;
    const Real mitte = f2 - f1, aussen = std::fmin(f1, Real{0.5} - f2);
    // Whether the narrow band is the one between the edges (band filters) or below the edge
    // (low-pass, high-pass); it is the pass band of a band-pass or low-pass, else the stop
    // band.
    const bool innen_enger = band(p.filter) ? mitte < aussen : f1 < Real{0.25};
    bool durchlass = false;
    switch (p.filter) {
    case Filterart::tiefpass:
    case Filterart::bandpass:
        durchlass = innen_enger;
        break;
    case Filterart::hochpass:
    case Filterart::bandsperre:
        durchlass = !innen_enger;
        break;
    }
    const std::string breiter =
        durchlass ? "einen breiteren Durchlassbereich" : "einen breiteren Sperrbereich";
    if (p.ordnung > 1) return " Wählen Sie eine kleinere Ordnung oder " + breiter + ".";
    return " Wählen Sie " + breiter + ".";
}

// The field the remedy names first: the order, or for order 1 the edge.
Entwurfswert wert_der_abhilfe(const Entwurfsparameter& p) {
    switch (p.art) {
    case Entwurfsart::iir:
        return p.ordnung > 1 ? Entwurfswert::ordnung : Entwurfswert::grenze1;
    case Entwurfsart::fir:
        return Entwurfswert::grenze1;
    case Entwurfsart::iir_mindestordnung:
        return Entwurfswert::daempfung;
    case Entwurfsart::vorlage:
        break;
    }
    return Entwurfswert::keiner;
}

const char* const vorspann = "Die Datensatzdatei hält die Koeffizienten mit 15 Stellen; ";
// Allowed deviation of the file from the design in the pass band, and of both from the
// tolerance scheme's bounds.
constexpr Real toleranz_db = Real{0.01L};

} // namespace

std::optional<Ablehnung> datei_pruefen(const Entwurf& e, const Entwurfsparameter& p) {
    const std::string name = "TAKTOMAT00.DAT";
    Zustand datei;
    datensatz_ruecksetzen(datei);
    try {
        datensatz_uebernehmen(datensatz_parsen(datensatz_text(e.datensatz), name), name, datei);
    } catch (const Datensatzfehler& f) {
        std::string grund = f.what();
        if (grund.rfind(name + ": ", 0) == 0) grund.erase(0, name.size() + 2);
        return Ablehnung(vorspann +
                             std::string("so gespeichert ließe sich dieser Entwurf nicht "
                                         "wieder einlesen (") +
                             grund + ")." + abhilfe(p),
                         wert_der_abhilfe(p));
    }
    const Koeffizienten &b = e.datensatz.b, &a = e.datensatz.a;
    const std::vector<Real> f = frequenzen(e);
    std::vector<Punkt> punkte;
    for (Real x : f) {
        const Real w = 2 * pi * x;
        const Real c = std::cos(w), si = std::sin(w);
        punkte.push_back({x, c, si, c, si});
    }
    std::vector<Real> soll, ist;
    Real hoechster = -INFINITY;
    for (const Punkt& q : punkte) {
        soll.push_back(db(b, a, q));
        ist.push_back(db(datei.b, datei.a, q));
        if (std::isfinite(soll.back())) hoechster = std::fmax(hoechster, soll.back());
    }
    // The pass band: within 3 dB of the largest gain, or within the ripple allowed.
    const Toleranzschema& s = e.schema;
    const Real tiefe = std::fmax(10 * std::log10(Real{2}), s.durchlass ? s.rp : Real{0});
    Real abweichung = 0, bei = 0;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        if (!(soll[i] >= hoechster - tiefe) || std::isinf(soll[i])) continue;
        const Real d = std::fabs(ist[i] - soll[i]);
        if (!(d <= abweichung)) {
            abweichung = d;
            bei = punkte[i].f;
        }
    }
    if (!(abweichung <= toleranz_db))
        return Ablehnung(vorspann +
                             std::string("so gespeichert wiche dieser Entwurf im "
                                         "Durchlassbereich um ") +
                             (std::isfinite(abweichung) ? gerundet(abweichung) : "unbegrenzt") +
                             " dB von sich selbst ab (bei f/fs = " + gerundet(bei, 6) +
                             "; erlaubt sind 0.01 dB)." + abhilfe(p),
                         wert_der_abhilfe(p));
    // The tolerance scheme, first by the design, then by its file.
    for (int wer = 0; wer < 2; ++wer) {
        const std::vector<Real>& werte = wer == 0 ? soll : ist;
        for (int teil = 0; teil < 2; ++teil) {
            const bool durchlass = teil == 0;
            if (!(durchlass ? s.durchlass : s.sperr)) continue;
            const auto bereich =
                baender(s.art, durchlass, durchlass ? s.fd1 : s.fs1, durchlass ? s.fd2 : s.fs2);
            for (std::size_t i = 0; i < punkte.size(); ++i) {
                if (!in_baendern(bereich, punkte[i].f)) continue;
                const Real x = werte[i];
                if (durchlass ? x >= -s.rp - toleranz_db : x <= -s.rs + toleranz_db) continue;
                const std::string stelle = " (bei f/fs = " + gerundet(punkte[i].f, 6) + ": " +
                                           gerundet(x, 4) + " dB statt " +
                                           (durchlass ? "mindestens " + gerundet(-s.rp, 6)
                                                      : "höchstens " + gerundet(-s.rs, 6)) +
                                           " dB).";
                if (wer == 0)
                    return Ablehnung("Dieser Entwurf hält sein Toleranzschema nicht ein" + stelle +
                                         abhilfe(p),
                                     wert_der_abhilfe(p));
                return Ablehnung(vorspann +
                                     std::string("so gespeichert hielte dieser Entwurf sein "
                                                 "Toleranzschema nicht ein") +
                                     stelle + abhilfe(p),
                                 wert_der_abhilfe(p));
            }
        }
    }
    return std::nullopt;
}

} // namespace taktomat
