/*
 * Builds the ready-made template filters, such as averager, resonator, notch, allpass and comb,
 * and the short label text for template, IIR and FIR designs. Template parameters are checked
 * first, and a bad one yields a German refusal that names the offending value. An accepted
 * template becomes either polynomial coefficients or a pole-zero list with a gain, which a
 * converter turns into the data set. The label is added last, once the design has succeeded, so a
 * refusal passes through unchanged.
 */
#include "entwurf/entwurf_intern.h"

#include <charconv>
#include <cmath>

namespace taktomat {

// Tries ten digits first, then 17, and keeps the first text that reads back as exactly x, so that
// refusals show a rejected value recognisably.
std::string zahl_text(Real x) {
    if (std::isnan(x)) return "NaN";
    char puffer[64];
    // Reads the text now in the buffer, so it has to run before the next conversion overwrites
    // that text.
    const auto zurueck = [&](const char* ende) {
        Real y = 0;
        std::from_chars(puffer, ende, y, std::chars_format::general);
        return y == x;
    };
    const auto zehn =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 10);
    if (zurueck(zehn.ptr) || !std::isfinite(x)) return std::string(puffer, zehn.ptr);
    // A limit the user passed by less than ten digits show (RS = 200.00000000000023) is
    // shown as given, with every digit it needs; a value of arithmetic that needs more than
    // 17 digits to come back (742999.99999999999994) keeps its ten.
    const auto siebzehn =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 17);
    if (!zurueck(siebzehn.ptr)) {
        // The 17-digit attempt has overwritten the buffer, so the ten-digit text is written again.
        // Same value and same format give the same length, which is why the old end pointer still
        // fits.
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, 10);
        return std::string(puffer, zehn.ptr);
    }
    // The shortest text that reads back; it needs at most 17 digits, since 17 have just proved
    // enough.
    const auto kurz = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general);
    return std::string(puffer, kurz.ptr);
}

namespace {

using Ergebnis = std::variant<Entwurf, Ablehnung>;

// An empty result means accepted. NaN fails both comparisons and is refused too. Excluding 0 also
// protects the allpasses, which divide by the radius.
std::optional<Ablehnung> radius_pruefen(Real r) {
    if (r > 0 && r < 1) return std::nullopt;
    return Ablehnung("Der Radius r = " + zahl_text(r) +
                         " ist nicht zulässig: erlaubt ist 0 < r < 1.",
                     Entwurfswert::radius);
}

// The ends are excluded because a pole at 0 or 180 degrees is real, while the callers enter one
// root to stand for a conjugate pair.
std::optional<Ablehnung> winkel_pruefen(Real w) {
    if (w > 0 && w < 180) return std::nullopt;
    return Ablehnung("Der Winkel " + zahl_text(w) +
                         " Grad ist nicht zulässig: erlaubt ist 0 < Winkel < 180.",
                     Entwurfswert::winkel);
}

// Takes the angle in degrees. Between 0 and 180 the imaginary part is positive, as the root lists
// require of a pair's representative.
Komplex polar(Real r, Real grad) {
    const Real w = pi * grad / 180;
    return Komplex(r * std::cos(w), r * std::sin(w));
}

// Index i holds the factor of z^-i. A value returned by the converter is its refusal and replaces
// the design.
Ergebnis mit_koeffizienten(const Koeffizienten& b, const Koeffizienten& a) {
    Entwurf e;
    if (auto t = aus_koeffizienten(b, a, e.datensatz)) return *t;
    return e;
}

Ergebnis mit_wurzeln(const Polnullstellen& d) {
    Entwurf e;
    if (auto t = aus_polnullstellen(d, e.datensatz)) return *t;
    return e;
}

// Each case checks what it uses before computing. The radius is checked before the angle, so if
// both are wrong the radius is reported.
Ergebnis vorlage(const Entwurfsparameter& p) {
    const Real r = p.radius, w = p.winkel;
    const int n = p.ordnung;
    Koeffizienten b{}, a{};
    Polnullstellen d;
    switch (p.vorlage) {
    case Vorlage::mittelwert:
        if (n < 1 || n > 6)
            return Ablehnung("Die Ordnung N = " + std::to_string(n) +
                                 " ist nicht zulässig: erlaubt ist 1 <= N <= 6.",
                             Entwurfswert::ordnung);
        // N = 6 gives seven coefficients of 1/7; their sum of 1 makes the gain at z = 1 equal to
        // 1.
        for (int i = 0; i <= n; ++i) b[static_cast<std::size_t>(i)] = Real{1} / (n + 1);
        a[0] = 1;
        return mit_koeffizienten(b, a);
    case Vorlage::akkumulator:
        // y[k] = y[k-1] + x[k]: G(z) = z / (z - 1).
        d.nullstellen = {Komplex(0, 0)};
        d.pole = {Komplex(1, 0)};
        return mit_wurzeln(d);
    case Vorlage::differenzierer:
        b[0] = 1;
        b[1] = -1;
        a[0] = 1;
        return mit_koeffizienten(b, a);
    case Vorlage::resonator: {
        if (auto t = radius_pruefen(r)) return *t;
        if (auto t = winkel_pruefen(w)) return *t;
        // b0 z² / ((z - p)(z - p*)), |G| = 1 at the pole's angle.
        const Komplex p_ = polar(r, w), e = polar(1, w);
        d.nullstellen = {Komplex(0, 0), Komplex(0, 0)};
        d.pole = {p_};
        // At z = e the numerator has magnitude 1, so the gain equals the denominator's magnitude.
        // For r = 0.9 at 90 degrees: 0.1 * 1.9 = 0.19.
        d.k = std::abs(e - p_) * std::abs(e - std::conj(p_));
        return mit_wurzeln(d);
    }
    case Vorlage::kerbfilter: {
        if (auto t = radius_pruefen(r)) return *t;
        if (auto t = winkel_pruefen(w)) return *t;
        const Komplex p_ = polar(r, w), e = polar(1, w);
        d.nullstellen = {e};
        d.pole = {p_};
        // Sets G(1) = 1; std::norm is the squared magnitude and so covers both members of a pair.
        // For r = 0.9 at 90 degrees: 1.81 / 2 = 0.905.
        d.k = std::norm(Real{1} - p_) / std::norm(Real{1} - e);
        return mit_wurzeln(d);
    }
    case Vorlage::allpass1: {
        if (auto t = radius_pruefen(r)) return *t;
        if (w != 0 && w != 180)
            return Ablehnung("Ein Allpass 1. Ordnung hat einen reellen Pol: der Winkel muss 0 "
                             "oder 180 Grad sein, nicht " +
                                 zahl_text(w) + ".",
                             Entwurfswert::winkel);
        // (1 - p z) / (z - p) = -p (z - 1/p) / (z - p): |G| = 1 and G(1) = 1.
        const Real p_ = w == 0 ? r : -r;
        // With r = 0.5 at 180 degrees the pole is -0.5, the zero -2 and the gain 0.5, so G(1) =
        // 0.5 * 3 / 1.5 = 1.
        d.nullstellen = {Komplex(1 / p_, 0)};
        d.pole = {Komplex(p_, 0)};
        d.k = -p_;
        return mit_wurzeln(d);
    }
    case Vorlage::allpass2: {
        if (auto t = radius_pruefen(r)) return *t;
        if (auto t = winkel_pruefen(w)) return *t;
        // The zeros mirror the poles at the unit circle, and r² evens out the magnitudes. For r =
        // 0.5 at 90 degrees, G(1) = 0.25 * 5 / 1.25 = 1.
        d.nullstellen = {polar(1 / r, w)};
        d.pole = {polar(r, w)};
        d.k = r * r;
        return mit_wurzeln(d);
    }
    case Vorlage::kamm:
        if (n < 1 || n > 6)
            return Ablehnung("Die Ordnung N = " + std::to_string(n) +
                                 " ist nicht zulässig: erlaubt ist 1 <= N <= 6.",
                             Entwurfswert::ordnung);
        a[0] = 1;
        if (!p.kamm_rekursiv) {
            b[0] = 1;
            b[static_cast<std::size_t>(n)] = -1;
        } else {
            // The radius matters to the recursive comb alone; the other form accepts any value
            // here.
            if (auto t = radius_pruefen(r)) return *t;
            // (1 - r^N) / (1 - r^N z^-N): poles at radius r, largest gain 1.
            const Real rn = std::pow(r, static_cast<Real>(n));
            // For N = 2 and r = 0.9, b[0] is 0.19 and a[2] is -0.81; where z^-N = 1 the gain is
            // 0.19 / 0.19 = 1.
            b[0] = 1 - rn;
            a[static_cast<std::size_t>(n)] = -rn;
        }
        return mit_koeffizienten(b, a);
    }
    return std::string("Unbekannte Vorlage.");
}

// x rounded to `stellen` decimals, trailing zeros and a leading "0" dropped: 0.100 -> ".1".
std::string kurz(Real x, int stellen) {
    char puffer[64];
    const auto r =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen);
    std::string t(puffer, r.ptr);
    // Without a decimal point the zeros are significant: 180 with no decimals must not become 18.
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    // Runs after the trimming, so 0.000 is already "0" and keeps its digit.
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
    return t;
}

const char* methode_name(Methode m) {
    switch (m) {
    case Methode::butterworth:
        return "BUTTER";
    case Methode::tschebyscheff1:
        return "TSCH1";
    case Methode::tschebyscheff2:
        return "TSCH2";
    case Methode::cauer:
        return "CAUER";
    case Methode::bessel:
        return "BESSEL";
    }
    return "";
}

const char* art_name(Filterart a) {
    switch (a) {
    case Filterart::tiefpass:
        return "TP";
    case Filterart::hochpass:
        return "HP";
    case Filterart::bandpass:
        return "BP";
    case Filterart::bandsperre:
        return "BS";
    }
    return "";
}

const char* fenster_name(Fenster f) {
    switch (f) {
    case Fenster::rechteck:
        return "RECHTECK";
    case Fenster::hann:
        return "HANN";
    case Fenster::hamming:
        return "HAMMING";
    case Fenster::blackman:
        return "BLACKMAN";
    case Fenster::kaiser:
        return "KAISER";
    }
    return "";
}

std::string kanten(const Entwurfsparameter& p) {
    std::string t(" F");
    t.append(kurz(p.grenze1, 3));
    if (p.filter == Filterart::bandpass || p.filter == Filterart::bandsperre)
        t.append("/").append(kurz(p.grenze2, 3));
    return t;
}

// The text as built, or without its blanks when it is too long, cut to 29 at worst.
std::string einpassen(std::string t) {
    // For example "CAUER-BP N4 F.1/.2 RP.25 RS40.5" has 31 characters and fits with 27 once its
    // blanks are gone.
    if (t.size() > kenntext_laenge) {
        std::string ohne;
        for (char c : t)
            if (c != ' ') ohne += c;
        t = ohne;
    }
    if (t.size() > kenntext_laenge) t.resize(kenntext_laenge);
    return t;
}

} // namespace

// The order printed is the argument, not p.ordnung, so a caller can pass one that was computed.
// Each appended part brings its own leading blank, which einpassen may remove.
std::string entwurf_kenntext(const Entwurfsparameter& p, int ordnung) {
    const std::string n = std::string(" N").append(std::to_string(ordnung));
    std::string t;
    switch (p.art) {
    case Entwurfsart::iir:
    case Entwurfsart::iir_mindestordnung:
        t = std::string(methode_name(p.methode)) + "-" + art_name(p.filter) + n + kanten(p);
        if (p.methode == Methode::tschebyscheff1 || p.methode == Methode::cauer)
            t.append(" RP").append(kurz(p.welligkeit, 2));
        if (p.methode == Methode::tschebyscheff2 || p.methode == Methode::cauer)
            t.append(" RS").append(kurz(p.daempfung, 1));
        break;
    case Entwurfsart::fir:
        t = std::string("FIR-") + fenster_name(p.fenster) + "-" + art_name(p.filter) + n +
            kanten(p);
        if (p.fenster == Fenster::kaiser) t.append(" B").append(kurz(p.beta, 2));
        break;
    case Entwurfsart::vorlage: {
        std::string rw(" R");
        rw.append(kurz(p.radius, 3)).append(" W").append(kurz(p.winkel, 2));
        switch (p.vorlage) {
        case Vorlage::mittelwert:
            t = "MITTELWERT" + n;
            break;
        case Vorlage::akkumulator:
            t = "AKKUMULATOR";
            break;
        case Vorlage::differenzierer:
            t = "DIFFERENZIERER";
            break;
        case Vorlage::resonator:
            t = "RESONATOR" + rw;
            break;
        case Vorlage::kerbfilter:
            t = "KERBFILTER" + rw;
            break;
        case Vorlage::allpass1:
            // No decimals are needed, as this allpass accepts just 0 or 180 degrees.
            t = std::string("ALLPASS1 R")
                    .append(kurz(p.radius, 3))
                    .append(" W")
                    .append(kurz(p.winkel, 0));
            break;
        case Vorlage::allpass2:
            t = "ALLPASS2" + rw;
            break;
        case Vorlage::kamm:
            t = std::string("KAMM").append(n);
            if (p.kamm_rekursiv) t.append(" R").append(kurz(p.radius, 3));
            break;
        }
        break;
    }
    }
    return einpassen(t);
}

std::variant<Entwurf, Ablehnung> vorlage_entwerfen(const Entwurfsparameter& p) {
    Ergebnis e = vorlage(p);
    if (Entwurf* x = std::get_if<Entwurf>(&e)) {
        // The order reported is read from the finished data set, whereas the label shows the N
        // that was requested.
        x->ordnung = x->datensatz.Nn;
        x->datensatz.kenntext = entwurf_kenntext(p, p.ordnung);
    }
    return e;
}

} // namespace taktomat
