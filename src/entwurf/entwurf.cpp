/*
 * Turns filter parameters into a complete data set or a refusal with its reason. The IIR paths
 * check their inputs, compute poles and zeros and enter them as a product form; the FIR path
 * computes coefficients and searches their roots, so both arrive at the sum form and the product
 * form together. A tolerance scheme is attached to IIR designs, and every finished design must
 * pass datei_pruefen before it is handed out. entwurf_uebernehmen then copies an accepted design
 * into a state.
 */
#include "entwurf/entwurf.h"

#include "analysis/produktform.h"
#include "analysis/umformung.h"
#include "entwurf/elliptisch.h"
#include "entwurf/entwurf_intern.h"

#include <cmath>
#include <string>

namespace taktomat {

namespace {

using Ergebnis = std::variant<Entwurf, Ablehnung>;

// The product-form entries of one list: equal roots merged, a multiplicity above the mask
// field's 5 split over several entries. False when more than 6 entries would be needed.
bool eintragen(const std::vector<Komplex>& w, Wurzeln& re, Wurzeln& im, Vielfachheiten& v) {
    // Roots are grouped by exact equality in order of first appearance. Conjugates therefore stay
    // separate, and two roots that differ in the last digit take two entries.
    std::vector<std::pair<Komplex, int>> gruppen;
    for (const Komplex& r : w) {
        bool gefunden = false;
        for (auto& g : gruppen)
            if (g.first == r) {
                ++g.second;
                gefunden = true;
                break;
            }
        if (!gefunden) gruppen.emplace_back(r, 1);
    }
    int i = 1;
    for (auto [r, anzahl] : gruppen) {
        while (anzahl > 0) {
            // Tested before writing, since the entries run from 1 to 6. On false the lists are
            // already partly filled, so the caller must discard the state.
            if (i > 6) return false;
            // Six roots at -1 become two entries at -1, with multiplicities 5 and 1.
            const int m = anzahl < 5 ? anzahl : 5;
            re[i] = r.real();
            im[i] = r.imag();
            v[i] = static_cast<std::uint8_t>(m);
            anzahl -= m;
            ++i;
        }
    }
    return true;
}

// The design `d` as the cartesian product mask would complete it.
std::optional<std::string> aus_wurzeln(const Polnullstellen& d, Zustand& z) {
    // Entries that eintragen does not reach must not keep a multiplicity from earlier use of z.
    datensatz_ruecksetzen(z);
    if (!eintragen(d.nullstellen, z.zo_re, z.zo_im, z.vo) ||
        !eintragen(d.pole, z.zp_re, z.zp_im, z.vp))
        return "Der Entwurf braucht mehr als 6 Einträge für Nullstellen oder Pole.";
    // The whole gain goes into the numerator factor, leaving the denominator factor at 1.
    z.Qz = d.k;
    z.Qn = 1;
    const Produktformpruefung p = produktform_pruefen(z, Produktkoordinaten::kartesisch);
    if (p.fehler != Produktformfehler::keiner)
        return "Der Entwurf ergibt kein zulässiges System (Zählergrad " + std::to_string(p.nz) +
               ", Nennergrad " + std::to_string(p.nn) + ").";
    // Runs only after the check has passed, so a refused system is never converted.
    produktform_umrechnen(z, Produktkoordinaten::kartesisch);
    return std::nullopt;
}

// Whether the design survived the precision of Real: finite roots and gain, a gain that is
// not 0, and every pole strictly inside the unit circle (an extreme attenuation at order 1
// puts a pole within rounding of z = 1).
bool darstellbar(const Polnullstellen& d) {
    if (!std::isfinite(d.k) || d.k == 0) return false;
    for (const Komplex& r : d.nullstellen)
        if (!std::isfinite(r.real()) || !std::isfinite(r.imag())) return false;
    // The negated comparison also catches a pole that is not a number, which a test for >= 1 would
    // let through.
    for (const Komplex& r : d.pole)
        if (!(std::abs(r) < 1)) return false;
    return true;
}

// Names RP and RS only for the methods that use them: Cauer gets both, Butterworth and Bessel
// neither.
std::string nicht_darstellbar(const Entwurfsparameter& p, int n) {
    std::string t = "Der Entwurf mit N = " + std::to_string(n);
    if (p.methode == Methode::tschebyscheff1 || p.methode == Methode::cauer)
        t += ", RP = " + zahl_text(p.welligkeit) + " dB";
    if (p.methode == Methode::tschebyscheff2 || p.methode == Methode::cauer)
        t += ", RS = " + zahl_text(p.daempfung) + " dB";
    return t + " ist in der Rechengenauigkeit nicht darstellbar; wählen Sie andere Werte.";
}

} // namespace

namespace {

// The root search gives a 6-fold root (the poles of an FIR filter of order 6 at 0) one
// entry; the mask's multiplicity field takes at most 5, so the rest goes to a free entry.
void vielfachheiten_teilen(Wurzeln& re, Wurzeln& im, Vielfachheiten& v) {
    // A multiplicity of 0 marks a free entry. Where one root takes up all six places of the
    // degree, the other five entries are free, so the search for j succeeds.
    for (int i = 1; i <= 6; ++i) {
        if (v[i] <= 5) continue;
        for (int j = 1; j <= 6; ++j)
            if (v[j] == 0) {
                re[j] = re[i];
                im[j] = im[i];
                // Computed before v[i] is cut to 5: a 6-fold root leaves 6 - 5 = 1 here.
                v[j] = static_cast<std::uint8_t>(v[i] - 5);
                v[i] = 5;
                break;
            }
    }
}

} // namespace

std::optional<std::string> aus_koeffizienten(const Koeffizienten& b, const Koeffizienten& a,
                                             Zustand& z) {
    // b and a must not refer into z, because z is reset before they are copied.
    datensatz_ruecksetzen(z);
    z.b = b;
    z.a = a;
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    const Umformungsfehler f = summe_nach_produkt(z);
    // Either search failing refuses the design; if both fail, the numerator's error is the one
    // reported.
    if (f.zaehler != Nullstellenfehler::keiner || f.nenner != Nullstellenfehler::keiner)
        return "Die Nullstellen und Pole des Entwurfs lassen sich nicht bestimmen:\n" +
               nullstellen_fehlertext(f.zaehler != Nullstellenfehler::keiner ? f.zaehler
                                                                             : f.nenner);
    vielfachheiten_teilen(z.zo_re, z.zo_im, z.vo);
    vielfachheiten_teilen(z.zp_re, z.zp_im, z.vp);
    // Comes after the splitting, so that an entry filled by it gets its polar form as well.
    kartesisch_nach_polar(z);
    return std::nullopt;
}

std::optional<std::string> aus_polnullstellen(const Polnullstellen& d, Zustand& z) {
    return aus_wurzeln(d, z);
}

// A band filter of order N has degree 2N, so 3 is the largest order that stays within degree 6.
int ordnung_max(Filterart art) {
    return art == Filterart::bandpass || art == Filterart::bandsperre ? 3 : 6;
}

namespace {

bool band(Filterart art) {
    return art == Filterart::bandpass || art == Filterart::bandsperre;
}

// bandfilter only adds the explanation to the text; the limit itself is n_max. The FIR path passes
// false even for band filters, since its degree is N.
std::optional<Ablehnung> ordnung_pruefen(int n, int n_max, bool bandfilter) {
    if (n >= 1 && n <= n_max) return std::nullopt;
    std::string t = "Die Ordnung N = " + std::to_string(n) +
                    " ist nicht zulässig: erlaubt ist 1 <= N <= " + std::to_string(n_max);
    if (bandfilter) t += " (ein Bandfilter hat den Grad 2N)";
    return Ablehnung(t + ".", Entwurfswert::ordnung);
}

std::optional<Ablehnung> kante_pruefen(Real f, Entwurfswert wert) {
    // Both ends are excluded: tan(pi f), used for the edges, is 0 at f = 0 and grows without bound
    // towards 0.5. A value that is not a number fails the comparison and is refused too.
    if (f > 0 && f < Real{0.5}) return std::nullopt;
    return Ablehnung("Die Grenzfrequenz f/fs = " + zahl_text(f) +
                         " liegt nicht im Bereich 0 < f/fs < 0.5.",
                     wert);
}

std::optional<Ablehnung> kanten_pruefen(Filterart art, Real f1, Real f2) {
    if (auto t = kante_pruefen(f1, Entwurfswert::grenze1)) return t;
    // Low-pass and high-pass ignore f2, so whatever is left in that field causes no refusal.
    if (!band(art)) return std::nullopt;
    if (auto t = kante_pruefen(f2, Entwurfswert::grenze2)) return t;
    // Equal edges are refused as well, because they would give a band of width 0.
    if (f1 < f2) return std::nullopt;
    return Ablehnung("Die untere Grenzfrequenz " + zahl_text(f1) +
                         " muss kleiner sein als die obere " + zahl_text(f2) + ".",
                     Entwurfswert::grenze2);
}

std::optional<Ablehnung> welligkeit_pruefen(Real rp) {
    if (rp > 0 && rp <= 20) return std::nullopt;
    return Ablehnung("Die Welligkeit RP = " + zahl_text(rp) +
                         " dB ist nicht zulässig: erlaubt ist 0 < RP <= 20.",
                     Entwurfswert::welligkeit);
}

std::optional<Ablehnung> daempfung_pruefen(Real rs, Real untergrenze, const char* grenze) {
    // The lower bound is 0 for Chebyshev II and RP for Cauer and for every minimum order design.
    // RS > RP keeps the ratio gp / gs in schema_der_ordnung below 1.
    if (rs > untergrenze && rs <= 200) return std::nullopt;
    return Ablehnung("Die Dämpfung RS = " + zahl_text(rs) + " dB ist nicht zulässig: erlaubt ist " +
                         grenze + " < RS <= 200.",
                     Entwurfswert::daempfung);
}

std::optional<Ablehnung> schema_pruefen(const Entwurfsparameter& p) {
    const Real d1 = p.durchlass1, d2 = p.durchlass2, s1 = p.sperr1, s2 = p.sperr2;
    if (auto t = kante_pruefen(d1, Entwurfswert::durchlass1)) return t;
    if (auto t = kante_pruefen(s1, Entwurfswert::sperr1)) return t;
    // The second edges count only for band filters; the low-pass and high-pass cases below never
    // compare them.
    if (band(p.filter)) {
        if (auto t = kante_pruefen(d2, Entwurfswert::durchlass2)) return t;
        if (auto t = kante_pruefen(s2, Entwurfswert::sperr2)) return t;
    }
    const std::string hier = " (hier " + zahl_text(d1) + ", " + zahl_text(d2) + ", " +
                             zahl_text(s1) + ", " + zahl_text(s2) + ").";
    switch (p.filter) {
    case Filterart::tiefpass:
        if (d1 < s1) return std::nullopt;
        return Ablehnung("Beim Tiefpass muss die Durchlassgrenze " + zahl_text(d1) +
                             " unter der Sperrgrenze " + zahl_text(s1) + " liegen.",
                         Entwurfswert::sperr1);
    case Filterart::hochpass:
        if (s1 < d1) return std::nullopt;
        return Ablehnung("Beim Hochpass muss die Sperrgrenze " + zahl_text(s1) +
                             " unter der Durchlassgrenze " + zahl_text(d1) + " liegen.",
                         Entwurfswert::sperr1);
    case Filterart::bandpass:
        // Pass edges 0.1 and 0.2 with stop edges 0.05 and 0.25 are accepted; a first stop edge of
        // 0.12 fails at s1 < d1. Whichever comparison fails, the refusal points to sperr1.
        if (s1 < d1 && d1 < d2 && d2 < s2) return std::nullopt;
        return Ablehnung("Beim Bandpass muss gelten: Sperrgrenze 1 < Durchlassgrenze 1 < "
                         "Durchlassgrenze 2 < Sperrgrenze 2" +
                             hier,
                         Entwurfswert::sperr1);
    case Filterart::bandsperre:
        if (d1 < s1 && s1 < s2 && s2 < d2) return std::nullopt;
        return Ablehnung("Bei der Bandsperre muss gelten: Durchlassgrenze 1 < Sperrgrenze 1 < "
                         "Sperrgrenze 2 < Durchlassgrenze 2" +
                             hier,
                         Entwurfswert::sperr1);
    }
    return std::nullopt;
}

// The digital edge(s) where the prototype has the frequency w (rad/s), for the scheme.
std::pair<Real, Real> kanten_zurueck(Filterart art, Real w, Real f1, Real f2) {
    // The edges are moved to the analog axis by the tangent of the bilinear transform and brought
    // back by atan. The prototype is normalised to its edge: w = 1 returns f1, and for band
    // filters f1 and f2.
    const Real w1 = std::tan(pi * f1), w2 = std::tan(pi * f2);
    const Real wo2 = w1 * w2, bw = w2 - w1;
    switch (art) {
    case Filterart::tiefpass:
        return {std::atan(w * w1) / pi, 0};
    case Filterart::hochpass:
        // The high-pass inverts the frequency axis, so a larger w gives a lower digital edge.
        return {std::atan(w1 / w) / pi, 0};
    case Filterart::bandpass:
    case Filterart::bandsperre: {
        // The tangents r - c and r + c have the product wo2, so they lie geometrically around the
        // band's centre. With edge tangents 0.5 and 2 and w = 2, a band-pass gets c = 1.5 and
        // moves outwards to about 0.30 and 3.30; a band-stop gets c = 0.375 and moves inwards to
        // about 0.69 and 1.44.
        const Real c = art == Filterart::bandpass ? w * bw / 2 : bw / (2 * w);
        const Real r = std::sqrt(c * c + wo2);
        return {std::atan(r - c) / pi, std::atan(r + c) / pi};
    }
    }
    return {0, 0};
}

Toleranzschema schema_der_ordnung(const Entwurfsparameter& p, int n) {
    Toleranzschema s;
    s.art = p.filter;
    const Real f1 = p.grenze1, f2 = band(p.filter) ? p.grenze2 : 0;
    // The given edges bound the pass band for every method except Chebyshev II, where they bound
    // the stop band.
    const bool rp_kante = p.methode != Methode::tschebyscheff2;
    if (rp_kante) {
        s.durchlass = true;
        s.fd1 = f1;
        s.fd2 = f2;
        // Butterworth and Bessel have no ripple field in use; their edge is the half-power point,
        // 10 log10(2) = 3.01 dB.
        s.rp = p.methode == Methode::butterworth || p.methode == Methode::bessel
                   ? 10 * std::log10(Real{2})
                   : p.welligkeit;
    }
    if (p.methode == Methode::tschebyscheff2) {
        s.sperr = true;
        s.fs1 = f1;
        s.fs2 = f2;
        s.rs = p.daempfung;
    }
    if (p.methode == Methode::cauer) {
        // The stopband of the prototype begins at 1/sqrt(m), m its selectivity parameter;
        // order 1 has no zeros and reaches rs where 1 + eps² w² = 10^(rs/10).
        const Real gp = std::expm1(p.welligkeit / 10 * std::log(Real{10}));
        // Like gp this is 10^(x/10) - 1, with expm1 keeping the digits of a small ripple: RP =
        // 0.01 dB gives about 0.0023, RS = 40 dB gives 9999.
        const Real gs = std::expm1(p.daempfung / 10 * std::log(Real{10}));
        // For order 1, RP = 3.01 dB and RS = 20 dB give gp = 1 and gs = 99, so w is about 9.95.
        // Higher orders pass gp / gs together with its complement, as ellip_grad needs both.
        const Real w =
            n == 1 ? std::sqrt(gs / gp) : 1 / std::sqrt(ellip_grad(n, gp / gs, 1 - gp / gs).m);
        const auto [g1, g2] = kanten_zurueck(p.filter, w, f1, f2);
        s.sperr = true;
        s.rs = p.daempfung;
        // For the band-stop the stopband lies between the inner edges: the prototype's high
        // frequencies map to the band's middle.
        s.fs1 = g1;
        s.fs2 = band(p.filter) ? g2 : 0;
    }
    return s;
}

Ergebnis iir(const Entwurfsparameter& p) {
    const Methode m = p.methode;
    // The inputs are checked from the order to the attenuation, and the first fault found is the
    // one reported.
    if (auto t = ordnung_pruefen(p.ordnung, ordnung_max(p.filter), band(p.filter))) return *t;
    if (auto t = kanten_pruefen(p.filter, p.grenze1, p.grenze2)) return *t;
    if (m == Methode::tschebyscheff1 || m == Methode::cauer)
        if (auto t = welligkeit_pruefen(p.welligkeit)) return *t;
    if (m == Methode::tschebyscheff2)
        if (auto t = daempfung_pruefen(p.daempfung, 0, "0")) return *t;
    // RP has already passed its own check, so it can serve as the lower bound of RS.
    if (m == Methode::cauer)
        if (auto t = daempfung_pruefen(p.daempfung, p.welligkeit, "RP")) return *t;
    Entwurf e;
    e.ordnung = p.ordnung;
    const Polnullstellen d =
        iir_entwerfen(m, p.filter, p.ordnung, p.grenze1, p.grenze2, p.welligkeit, p.daempfung);
    // Must precede aus_wurzeln: its grouping relies on equality, and a root that is not a number
    // equals nothing, not even itself.
    if (!darstellbar(d)) return Ablehnung(nicht_darstellbar(p, p.ordnung), Entwurfswert::ordnung);
    if (auto t = aus_wurzeln(d, e.datensatz)) return *t;
    // datei_pruefen later holds both the design and its stored form against this scheme.
    e.schema = schema_der_ordnung(p, p.ordnung);
    e.datensatz.kenntext = entwurf_kenntext(p, p.ordnung);
    return e;
}

Ergebnis iir_mindestordnung(const Entwurfsparameter& p) {
    if (p.methode == Methode::bessel)
        return std::string("Für Bessel gibt es keine Mindestordnung aus einem "
                           "Toleranzschema: geben Sie die Ordnung an.");
    if (auto t = schema_pruefen(p)) return *t;
    if (auto t = welligkeit_pruefen(p.welligkeit)) return *t;
    if (auto t = daempfung_pruefen(p.daempfung, p.welligkeit, "RP")) return *t;
    // The choice brings its own design edges o.f1 and o.f2 along with the order; the design uses
    // these, not the edges of the scheme.
    const Ordnungswahl o = mindestordnung(p.methode, p.filter, p.durchlass1, p.durchlass2, p.sperr1,
                                          p.sperr2, p.welligkeit, p.daempfung);
    const int n_max = ordnung_max(p.filter);
    // From 1000 on the order is worded as a lower bound, below that as the exact value.
    if (o.n > n_max)
        return Ablehnung("Dieses Toleranzschema braucht die Ordnung N " +
                             std::string(o.n >= 1000 ? ">= " : "= ") + std::to_string(o.n) +
                             "; zulässig ist N <= " + std::to_string(n_max) +
                             (band(p.filter) ? " (ein Bandfilter hat den Grad 2N)." : "."),
                         Entwurfswert::daempfung);
    // q serves only the Kenntext, which then describes the order and edges actually used, like a
    // design with a given order. Refusals keep using p, the fields the user filled in.
    Entwurfsparameter q = p;
    q.art = Entwurfsart::iir;
    q.ordnung = o.n;
    q.grenze1 = o.f1;
    q.grenze2 = o.f2;
    Entwurf e;
    e.ordnung = o.n;
    const Polnullstellen d =
        iir_entwerfen(p.methode, p.filter, o.n, o.f1, o.f2, p.welligkeit, p.daempfung);
    if (!darstellbar(d)) return Ablehnung(nicht_darstellbar(p, o.n), Entwurfswert::daempfung);
    if (auto t = aus_wurzeln(d, e.datensatz)) return *t;
    e.schema.art = p.filter;
    // The scheme holds the bounds that were asked for, not ones derived from the chosen order, so
    // datei_pruefen tests the design against the request itself.
    e.schema.durchlass = e.schema.sperr = true;
    e.schema.fd1 = p.durchlass1;
    e.schema.fs1 = p.sperr1;
    if (band(p.filter)) {
        e.schema.fd2 = p.durchlass2;
        e.schema.fs2 = p.sperr2;
    }
    e.schema.rp = p.welligkeit;
    e.schema.rs = p.daempfung;
    e.datensatz.kenntext = entwurf_kenntext(q, o.n);
    return e;
}

Ergebnis fir(const Entwurfsparameter& p) {
    // The limit is 6 for every filter kind, without ordnung_max, because an FIR band filter does
    // not double its degree.
    if (auto t = ordnung_pruefen(p.ordnung, 6, false)) return *t;
    if (auto t = kanten_pruefen(p.filter, p.grenze1, p.grenze2)) return *t;
    // A symmetric FIR filter of odd order has a zero at z = -1, that is at f/fs = 0.5, where both
    // of these kinds must pass. The simplest case is 1 + 1/z, which is 0 there.
    if ((p.filter == Filterart::hochpass || p.filter == Filterart::bandsperre) &&
        p.ordnung % 2 != 0)
        return Ablehnung(std::string(p.filter == Filterart::hochpass ? "Ein FIR-Hochpass"
                                                                     : "Eine FIR-Bandsperre") +
                             " braucht eine gerade Ordnung; N = " + std::to_string(p.ordnung) +
                             " ist ungerade.",
                         Entwurfswert::ordnung);
    // Beta matters only for the Kaiser window; the negated range also refuses a value that is not
    // a number.
    if (p.fenster == Fenster::kaiser && !(p.beta >= 0 && p.beta <= 20))
        return Ablehnung("Der Kaiser-Parameter Beta = " + zahl_text(p.beta) +
                             " ist nicht zulässig: erlaubt ist 0 <= Beta <= 20.",
                         Entwurfswert::beta);
    const std::vector<Real> h =
        fir_entwerfen(p.fenster, p.filter, p.ordnung, p.grenze1, p.grenze2, p.beta);
    if (h.empty())
        return Ablehnung(
            "Mit diesem Fenster bleibt bei der Ordnung N = " + std::to_string(p.ordnung) +
                " in der Mitte des Durchlassbereichs nichts übrig: wählen Sie eine "
                "größere Ordnung oder ein anderes Fenster.",
            Entwurfswert::ordnung);
    Koeffizienten b{}, a{};
    // Coefficients beyond the end of h keep the 0 from the initialisation. h must not be longer
    // than b, which the order limit above is there to ensure.
    for (std::size_t i = 0; i < h.size(); ++i) b[i] = h[i];
    // With the other denominator coefficients at 0 there is no feedback, and the poles all lie at
    // z = 0.
    a[0] = 1;
    Entwurf e;
    e.ordnung = p.ordnung;
    if (auto t = aus_koeffizienten(b, a, e.datensatz)) return *t;
    e.datensatz.kenntext = entwurf_kenntext(p, p.ordnung);
    return e;
}

} // namespace

std::variant<Entwurf, Ablehnung> filter_entwerfen_begruendet(const Entwurfsparameter& p) {
    // This refusal remains only if p.art matches none of the cases.
    Ergebnis e = Ablehnung("Unbekannte Entwurfsart.");
    switch (p.art) {
    case Entwurfsart::iir:
        e = iir(p);
        break;
    case Entwurfsart::iir_mindestordnung:
        e = iir_mindestordnung(p);
        break;
    case Entwurfsart::fir:
        e = fir(p);
        break;
    case Entwurfsart::vorlage:
        e = vorlage_entwerfen(p);
        break;
    }
    // Only a design that its own file carries is handed out: the window saves it as it is.
    if (const Entwurf* x = std::get_if<Entwurf>(&e))
        if (auto t = datei_pruefen(*x, p)) return *t;
    return e;
}

std::variant<Entwurf, std::string> filter_entwerfen(const Entwurfsparameter& p) {
    auto e = filter_entwerfen_begruendet(p);
    // Keeps the text alone and drops the field it refers to; a caller that wants to mark the field
    // needs filter_entwerfen_begruendet.
    if (auto* a = std::get_if<Ablehnung>(&e)) return std::move(a->text);
    return std::get<Entwurf>(std::move(e));
}

// Copies field by field instead of assigning the whole state, so that anything not listed, such as
// datensatz_nr and nur_sichtbare, keeps its value in z. A new field of the system must be added
// here, or an adopted design would leave the old value standing.
void entwurf_uebernehmen(const Entwurf& e, Zustand& z) {
    const Zustand& d = e.datensatz;
    z.b = d.b;
    z.a = d.a;
    z.c = d.c;
    z.d = d.d;
    z.Qz = d.Qz;
    z.Qn = d.Qn;
    z.Nz = d.Nz;
    z.Nn = d.Nn;
    z.zo_re = d.zo_re;
    z.zo_im = d.zo_im;
    z.zp_re = d.zp_re;
    z.zp_im = d.zp_im;
    z.zo_betr = d.zo_betr;
    z.zo_wink = d.zo_wink;
    z.zp_betr = d.zp_betr;
    z.zp_wink = d.zp_wink;
    z.vo = d.vo;
    z.vp = d.vp;
    z.kenntext = d.kenntext;
}

} // namespace taktomat
