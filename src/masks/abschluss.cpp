#include "masks/abschluss.h"

#include "analysis/nullstellen.h"
#include "analysis/umformung.h"

#include <string_view>

namespace taktomat {

namespace {

// Tab positions counted back from the completion button (position 15 in Pdiffgl and Psz,
// 39 in Ppz and Pbwz).
constexpr int zurueck_zaehler = 15;
constexpr int zurueck_nenner = 8;
constexpr int zurueck_nullstelle = 38;
constexpr int zurueck_polstelle = 19;
constexpr int zurueck_vz = 36;
constexpr int zurueck_vn = 17;

constexpr std::string_view nicht_sinnvoll = "\r\rDiese Eingabe ist nicht sinnvoll !\r";
constexpr std::string_view nur_kausale =
    "Das Programm TAKTOMAT kann  NUR KAUSALE FUNKTIONEN  bearbeiten.\r\r";
constexpr std::string_view funktion_nicht_kausal =
    "                   Diese Funktion ist nicht kausal!";

Abschluss fehler(std::string text, const char* fokus, int schritte) {
    Abschluss a;
    a.meldungen.push_back({Meldungsart::fehler, std::move(text)});
    a.fokus = fokus;
    a.schritte_zurueck = schritte;
    return a;
}

void hinweis(Abschluss& a, std::string text) {
    a.meldungen.push_back({Meldungsart::information, std::move(text)});
}

bool alle_null(const Koeffizienten& k) {
    for (int i = 0; i <= 6; ++i)
        if (k[i] != 0) return false;
    return true;
}

// Only called when not all seven coefficients are zero.
int niedrigster_index(const Koeffizienten& k) {
    for (int i = 0; i <= 6; ++i)
        if (k[i] != 0) return i;
    return 0;
}

int hoechster_index(const Koeffizienten& k) {
    for (int i = 6; i >= 0; --i)
        if (k[i] != 0) return i;
    return 0;
}

std::string gradmeldung_kausal(int zaehlergrad, int nennergrad) {
    return std::string(nur_kausale) +
           "Bei Ihrer Funktion ist der Zählergrad = " + std::to_string(zaehlergrad) +
           "  >  Nennergrad = " + std::to_string(nennergrad) + "\r\r" +
           std::string(funktion_nicht_kausal) + "\r";
}

// The sum form is complete: find the roots and the polar form; failed searches are reported
// after the mask has closed.
void produktform_ableiten(Zustand& z, Abschluss& a) {
    const Umformungsfehler f = summe_nach_produkt(z);
    for (Nullstellenfehler e : {f.zaehler, f.nenner})
        if (e != Nullstellenfehler::keiner)
            a.rechenfehler.push_back({Meldungsart::fehler, nullstellen_fehlertext(e)});
    kartesisch_nach_polar(z);
}

// How the two product masks describe a root: the cartesian one by real and imaginary part,
// the polar one by magnitude and angle. The second coordinate decides whether an entry is a
// conjugate pair.
struct Produktmaske {
    bool polar;
    const Wurzeln& zo_1;
    const Wurzeln& zo_2;
    const Wurzeln& zp_1;
    const Wurzeln& zp_2;
    const char* fokus_nullstelle;
    const char* fokus_polstelle;
    const char* fokus_vz;
    const char* fokus_vn;

    // The polar mask asks the conversion's own rule, so an angle of 360 or -720 degrees
    // is a real root here as in the product form the completion derives.
    bool komplex(Real erste, Real zweite) const {
        if (polar) return !polar_ist_reell(erste, zweite);
        return zweite != 0;
    }

    int grad(const Wurzeln& erste, const Wurzeln& zweite, const Vielfachheiten& v) const {
        int n = 0;
        for (int i = 1; i <= 6; ++i) n += komplex(erste[i], zweite[i]) ? 2 * v[i] : v[i];
        return n;
    }
};

std::string grad_zu_hoch(const char* name, const char* wort, int grad) {
    return std::string("Der ") + wort + " Ihrer Funktion ist  " + name + " = " +
           std::to_string(grad) + "\r\r      Zulässig ist : 0 <= " + name + " <= 6\r";
}

void vielfachheit_null_hinweise(Abschluss& a, const char* art, const Wurzeln& erste,
                                const Wurzeln& zweite, const Vielfachheiten& v) {
    for (int i = 1; i <= 6; ++i) {
        if ((erste[i] != 0 || zweite[i] != 0) && v[i] == 0)
            hinweis(a, std::string("Die ") + art + " Nr. " + std::to_string(i) +
                           " ist mit der Vielfachheit 0  eingetragen.\r\r"
                           "            Sie wird bei der Berechnung ignoriert !\r");
    }
}

// The checks shared by both product masks, steps in order; Nz and Nn are written as they are
// counted.
Abschluss produktform_pruefen(Zustand& z, const Produktmaske& m) {
    if (z.Qz == 0)
        return fehler("Die Zähler- Konstante Qz ist gleich Null.\r\r"
                      "    Diese Eingabe ist nicht sinnvoll !\r",
                      m.fokus_nullstelle, zurueck_nullstelle);
    if (z.Qn == 0)
        return fehler("Die Nenner- Konstante Qn ist gleich Null.\r\r"
                      "    Diese Eingabe ist nicht zulässig !\r",
                      m.fokus_polstelle, zurueck_polstelle);

    // Counted in int, so that the message shows the true degree even for multiplicities
    // beyond those the fields accept (a loaded data set); the byte holds every degree the
    // fields can produce.
    const int nz = m.grad(m.zo_1, m.zo_2, z.vo);
    z.Nz = static_cast<std::uint8_t>(nz);
    if (nz > 6) return fehler(grad_zu_hoch("Nz", "Zählergrad", nz), m.fokus_vz, zurueck_vz);
    const int nn = m.grad(m.zp_1, m.zp_2, z.vp);
    z.Nn = static_cast<std::uint8_t>(nn);
    if (nn > 6) return fehler(grad_zu_hoch("Nn", "Nennergrad", nn), m.fokus_vn, zurueck_vn);
    if (nz > nn) return fehler(gradmeldung_kausal(nz, nn), m.fokus_nullstelle, zurueck_nullstelle);

    Abschluss a;
    if (nz + nn == 0)
        hinweis(a, "  Zähler- und Nennerpolynom sind vom Grad Null\r\r"
                   "Diese Funktion besitzt keine Frequenzabhängigkeit.\r");
    vielfachheit_null_hinweise(a, "Nullstelle", m.zo_1, m.zo_2, z.vo);
    vielfachheit_null_hinweise(a, "Polstelle", m.zp_1, m.zp_2, z.vp);
    a.erfolg = true;
    return a;
}

} // namespace

Abschluss BdiffglendeClick(Zustand& z, Diffglkopf kopf) {
    const bool diffgl = kopf == Diffglkopf::diffgl;
    if (alle_null(z.b))
        return fehler(std::string(diffgl ? "Alle Eingangs- Koeffizienten  sind Null."
                                         : "Alle Zähler- Koeffizienten sind Null.") +
                          std::string(nicht_sinnvoll),
                      "Eb0", zurueck_zaehler);
    if (alle_null(z.a))
        return fehler(std::string(diffgl ? "Alle Ausgangs- Koeffizienten sind Null."
                                         : "Alle Nenner- Koeffizienten sind Null.") +
                          std::string(nicht_sinnvoll),
                      "Ea0", zurueck_nenner);
    // The newest input term E[k-kb] must not be newer than the newest output term A[k-ka].
    if (niedrigster_index(z.b) < niedrigster_index(z.a)) {
        std::string text(nur_kausale);
        text += diffgl ? "Bei Ihrer DIFFGL tritt das Ausgangssignal  v o r  dem Eingangssignal "
                         "auf!\r\r                    Ein solches System ist nicht kausal!\r"
                       : "Bei Ihrer Funktion tritt das Ausgangssignal  v o r  dem "
                         "Eingangssignal auf!\r\r" +
                             std::string(funktion_nicht_kausal) + "\r";
        return fehler(text, "Eb0", zurueck_zaehler);
    }

    Abschluss a;
    a.erfolg = true;
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    produktform_ableiten(z, a);
    return a;
}

Abschluss BgzsummendeClick(Zustand& z) {
    if (alle_null(z.c))
        return fehler("Alle Zähler- Koeffizienten sind Null." + std::string(nicht_sinnvoll), "Ec0",
                      zurueck_zaehler);
    if (alle_null(z.d))
        return fehler("Alle Nenner- Koeffizienten sind Null." + std::string(nicht_sinnvoll), "Ed0",
                      zurueck_nenner);
    const int hc = hoechster_index(z.c);
    const int hd = hoechster_index(z.d);
    if (hc > hd) return fehler(gradmeldung_kausal(hc, hd), "Ec0", zurueck_zaehler);

    Abschluss a;
    a.erfolg = true;
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    produktform_ableiten(z, a);
    return a;
}

Abschluss Bgzprod_reim_ende(Zustand& z) {
    const Produktmaske m{false,   z.zo_re, z.zo_im, z.zp_re, z.zp_im,
                         "Erez1", "Eren1", "Evz1",  "Evn1"};
    Abschluss a = produktform_pruefen(z, m);
    if (!a.erfolg) return a;
    // The zeros and poles stay in the entries where they were typed.
    produkt_nach_summe(z);
    kartesisch_nach_polar(z);
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    return a;
}

Abschluss prod_betrwink_ende(Zustand& z) {
    const Produktmaske m{true,    z.zo_betr, z.zo_wink, z.zp_betr, z.zp_wink,
                         "Epbz1", "Epbn1",   "Ez1",     "En1"};
    Abschluss a = produktform_pruefen(z, m);
    if (!a.erfolg) return a;
    polar_nach_kartesisch(z);
    produkt_nach_summe(z);
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    return a;
}

} // namespace taktomat
