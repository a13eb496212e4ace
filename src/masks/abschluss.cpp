#include "masks/abschluss.h"

#include "analysis/nullstellen.h"
#include "analysis/produktform.h"
#include "analysis/umformung.h"
#include "model/systempruefung.h"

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

Abschluss fehler(std::string text, std::string fokus, int schritte) {
    Abschluss a;
    a.meldungen.push_back({Meldungsart::fehler, std::move(text)});
    a.fokus = std::move(fokus);
    a.schritte_zurueck = schritte;
    return a;
}

// A non-causal sum form lacks the denominator coefficient of index k (a_k of the difference
// equation, d_k of G(z)): that field takes the focus, so the user lands where the missing
// coefficient belongs. The denominator's field of index k is k places after its first.
Abschluss kausalfehler(std::string text, const char* nennerfeld, int k) {
    return fehler(std::move(text), nennerfeld + std::to_string(k), zurueck_nenner - k);
}

void hinweis(Abschluss& a, std::string text) {
    a.meldungen.push_back({Meldungsart::information, std::move(text)});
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

// The fields of the two product masks the completion's errors send the focus to.
struct Produktmaske {
    Produktkoordinaten koordinaten;
    const Wurzeln& zo_1;
    const Wurzeln& zo_2;
    const Wurzeln& zp_1;
    const Wurzeln& zp_2;
    const char* fokus_nullstelle;
    const char* fokus_polstelle;
    const char* fokus_vz;
    const char* fokus_vn;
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
Abschluss produktmaske_pruefen(Zustand& z, const Produktmaske& m) {
    const Produktformpruefung p = produktform_pruefen(z, m.koordinaten);
    // Nz is written once Qz and Qn pass, Nn once the numerator's degree passes too.
    using F = Produktformfehler;
    if (p.fehler != F::qz_null && p.fehler != F::qn_null) z.Nz = static_cast<std::uint8_t>(p.nz);
    if (p.fehler != F::qz_null && p.fehler != F::qn_null && p.fehler != F::zaehlergrad)
        z.Nn = static_cast<std::uint8_t>(p.nn);
    const int nz = p.nz, nn = p.nn;
    switch (p.fehler) {
    case F::qz_null:
        return fehler("Die Zähler- Konstante Qz ist gleich Null.\r\r"
                      "    Diese Eingabe ist nicht sinnvoll !\r",
                      m.fokus_nullstelle, zurueck_nullstelle);
    case F::qn_null:
        return fehler("Die Nenner- Konstante Qn ist gleich Null.\r\r"
                      "    Diese Eingabe ist nicht zulässig !\r",
                      m.fokus_polstelle, zurueck_polstelle);
    case F::zaehlergrad:
        return fehler(grad_zu_hoch("Nz", "Zählergrad", nz), m.fokus_vz, zurueck_vz);
    case F::nennergrad:
        return fehler(grad_zu_hoch("Nn", "Nennergrad", nn), m.fokus_vn, zurueck_vn);
    case F::nicht_kausal:
        return fehler(gradmeldung_kausal(nz, nn), m.fokus_nullstelle, zurueck_nullstelle);
    case F::keiner:
        break;
    }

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
    const Systempruefung p = differenzengleichung_pruefen(z.b, z.a);
    if (p.fehler == Systemfehler::zaehler_null)
        return fehler(std::string(diffgl ? "Alle Eingangs- Koeffizienten  sind Null."
                                         : "Alle Zähler- Koeffizienten sind Null.") +
                          std::string(nicht_sinnvoll),
                      "Eb0", zurueck_zaehler);
    if (p.fehler == Systemfehler::nenner_null)
        return fehler(std::string(diffgl ? "Alle Ausgangs- Koeffizienten sind Null."
                                         : "Alle Nenner- Koeffizienten sind Null.") +
                          std::string(nicht_sinnvoll),
                      "Ea0", zurueck_nenner);
    // The newest input term E[k-kb] must not be newer than the newest output term A[k-ka]:
    // a_kb is missing.
    if (p.fehler == Systemfehler::nicht_kausal) {
        std::string text(nur_kausale);
        text += diffgl ? "Bei Ihrer DIFFGL tritt das Ausgangssignal  v o r  dem Eingangssignal "
                         "auf!\r\r                    Ein solches System ist nicht kausal!\r"
                       : "Bei Ihrer Funktion tritt das Ausgangssignal  v o r  dem "
                         "Eingangssignal auf!\r\r" +
                             std::string(funktion_nicht_kausal) + "\r";
        return kausalfehler(text, "Ea", p.zaehler);
    }

    Abschluss a;
    a.erfolg = true;
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    produktform_ableiten(z, a);
    return a;
}

Abschluss BgzsummendeClick(Zustand& z) {
    const Systempruefung p = summenform_pruefen(z.c, z.d);
    if (p.fehler == Systemfehler::zaehler_null)
        return fehler("Alle Zähler- Koeffizienten sind Null." + std::string(nicht_sinnvoll), "Ec0",
                      zurueck_zaehler);
    if (p.fehler == Systemfehler::nenner_null)
        return fehler("Alle Nenner- Koeffizienten sind Null." + std::string(nicht_sinnvoll), "Ed0",
                      zurueck_nenner);
    if (p.fehler == Systemfehler::nicht_kausal)
        return kausalfehler(gradmeldung_kausal(p.zaehler, p.nenner), "Ed", p.zaehler);

    Abschluss a;
    a.erfolg = true;
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
    produktform_ableiten(z, a);
    return a;
}

Abschluss Bgzprod_reim_ende(Zustand& z) {
    const Produktmaske m{Produktkoordinaten::kartesisch,
                         z.zo_re,
                         z.zo_im,
                         z.zp_re,
                         z.zp_im,
                         "Erez1",
                         "Eren1",
                         "Evz1",
                         "Evn1"};
    Abschluss a = produktmaske_pruefen(z, m);
    // The zeros and poles stay in the entries where they were typed.
    if (a.erfolg) produktform_umrechnen(z, m.koordinaten);
    return a;
}

Abschluss prod_betrwink_ende(Zustand& z) {
    const Produktmaske m{Produktkoordinaten::polar,
                         z.zo_betr,
                         z.zo_wink,
                         z.zp_betr,
                         z.zp_wink,
                         "Epbz1",
                         "Epbn1",
                         "Ez1",
                         "En1"};
    Abschluss a = produktmaske_pruefen(z, m);
    if (a.erfolg) produktform_umrechnen(z, m.koordinaten);
    return a;
}

} // namespace taktomat
