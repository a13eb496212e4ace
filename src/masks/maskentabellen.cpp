/*
 * Builds five input masks as lists of elements and connects their fields to the program's
 * variables. Small helpers fill in one element each, and one builder per layout pushes them in an
 * order that is also the tab order of the fields and buttons. The tabelle_ functions keep each
 * finished table in a function-local static, so it is built on the first call and then shared. A
 * field carries pointers to members rather than addresses, so one table serves whatever state
 * object is passed in later. reale_variable and vielfachheit_variable apply such a pointer to a
 * state, and fuelltext_von formats the value found there with the form noted in the element.
 */
#include "masks/maskentabellen.h"

#include "masks/entwurfsmaske.h"

#include "model/zahltext.h"

#include <string>

namespace taktomat {

namespace {

// Joins a name stem and a number, so "Eb" and 2 give "Eb2". The stem is used as it stands, without
// a separator or padding.
std::string nummeriert(const char* stamm, int i) {
    return stamm + std::to_string(i);
}

// Leaves art at its default, text, and breite and hoehe at 0, which means a label sized to its
// text. Without a name it is one of the unnamed labels.
Element text(int x, int y, Maskenschrift s, std::string t, Kopf k = Kopf::immer,
             std::string name = {}) {
    Element e;
    e.name = std::move(name);
    e.x = x;
    e.y = y;
    e.schrift = s;
    e.text = std::move(t);
    e.kopf = k;
    return e;
}

// Common base of the input fields, all 22 pixels high. The binding says which variable the field
// stands for and f says how its value is written; the two are chosen separately, so a caller has
// to pass a pair that fits.
Element feld(std::string name, Elementart art, int x, int y, int breite, Bindung b, Fuelltext f) {
    Element e;
    e.name = std::move(name);
    e.art = art;
    e.x = x;
    e.y = y;
    e.breite = breite;
    e.hoehe = 22;
    e.bindung = b;
    e.fuelltext = f;
    return e;
}

Element benannt(Element e, std::string sprechname) {
    e.sprechname = std::move(sprechname);
    return e;
}

// Has an empty binding and no fill form, so fuelltext_von returns an empty string for it. The
// starting content therefore sits in text. A max_laenge of 0 means no typing limit.
Element kenntextfeld(std::string name, int x, int y, std::string anfang, int max_laenge) {
    Element e = feld(std::move(name), Elementart::kenntext, x, y, 209, {}, Fuelltext::keiner);
    e.text = std::move(anfang);
    e.max_laenge = max_laenge;
    e.sprechname = "Kenntext zu diesem Datensatz";
    return e;
}

Element knopf(std::string name, int x, int y, int breite, std::string t) {
    Element e;
    e.name = std::move(name);
    e.art = Elementart::knopf;
    e.x = x;
    e.y = y;
    e.breite = breite;
    e.hoehe = 25;
    e.text = std::move(t);
    return e;
}

// Stays unnamed and unbound. The width is fixed at 9 pixels, so a caller chooses just the place
// and the height.
Element trenner(int x, int y, int hoehe) {
    Element e;
    e.art = Elementart::trenner;
    e.x = x;
    e.y = y;
    e.breite = 9;
    e.hoehe = hoehe;
    return e;
}

// Pdiffgl and Psz: two columns of seven coefficients, the Kenntext and the two buttons.
void koeffizientenspalten(std::vector<Element>& el, const char* links, const char* rechts,
                          Koeffizienten Zustand::*vl, Koeffizienten Zustand::*vr, int label_oben,
                          int feld_oben, const char* const* labels_links,
                          const char* const* labels_rechts) {
    // Rows are 32 pixels apart: with label_oben 202 the label of coefficient 6 stands at 202 + 192
    // = 394. Both label arrays need seven entries, because they are read at 0 to 6 without a
    // check.
    for (int i = 0; i <= 6; ++i) {
        el.push_back(text(302, label_oben + 32 * i, Maskenschrift::sans13, labels_links[i]));
        el.push_back(text(590, label_oben + 32 * i, Maskenschrift::sans13, labels_rechts[i]));
    }
    // Each field is named by its coefficient, "Koeffizient b2": the field's own name without
    // its leading "E".
    for (int i = 0; i <= 6; ++i)
        el.push_back(benannt(feld(nummeriert(links, i), Elementart::zahl, 336, feld_oben + 32 * i,
                                  95, bindung(vl, i), Fuelltext::koeffizient),
                             std::string("Koeffizient ").append(nummeriert(links + 1, i))));
    // The right column starts after the whole left one has been pushed, so the tab key runs down
    // the left column first. In the spoken name, rechts + 1 points past the first character of the
    // stem: "Ea" becomes "a", and with i = 2 the name ends in "a2". A stem must therefore have one
    // leading letter to drop.
    for (int i = 0; i <= 6; ++i)
        el.push_back(benannt(feld(nummeriert(rechts, i), Elementart::zahl, 624, feld_oben + 32 * i,
                                  95, bindung(vr, i), Fuelltext::koeffizient),
                             std::string("Koeffizient ").append(nummeriert(rechts + 1, i))));
    // The line starts level with the first field. The last field ends at 6 * 32 + 22 = 214 pixels
    // below that, so a height of 217 reaches just past it; a change of the row step or the row
    // count has to be carried over here.
    el.push_back(trenner(504, feld_oben, 217));
}

// Holds both header variants of the panel at once. Their labels overlap in place and are told
// apart by Kopf::diffgl and Kopf::g1z, while the fields, buttons and remaining labels keep
// Kopf::immer and serve both.
Maskentabelle diffgl() {
    Maskentabelle t{"Pdiffgl", true, {}};
    auto& el = t.elemente;
    el.push_back(text(320, 56, Maskenschrift::sans16, "EINGABE DER DIFFERENZENGLEICHUNG [ DIFFGL ]",
                      Kopf::diffgl, "Ldiffgl1"));
    // Kept in a local first because text() has no parameter for the button face background, which
    // is set before the copy goes into the list.
    Element l2 = text(45, 120, Maskenschrift::sans13,
                      "Beiträge vom Eingang  :   E[k] · b0 + E[k-1] · b1 + E[k-2] · b2 + . . . . "
                      "+ E[k-6] · b6   =   A[k] · a0 + A[k-1] · a1 + A[k-2] · a2 + . . . . + "
                      "A[k-6] · a6   :  Beiträge vom Ausgang",
                      Kopf::diffgl, "Ldiffgl2");
    l2.knopfhintergrund = true;
    el.push_back(l2);
    el.push_back(text(200, 40, Maskenschrift::sans16,
                      "EINGABE DER ÜBERTRAGUNGS- FUNKTION  G ( 1 / z )   IN DER  SUMMENFORM",
                      Kopf::g1z, "Lg1z1"));
    el.push_back(text(264, 96, Maskenschrift::sans13,
                      "A ( 1 / z )           b0 + b1 · z^(-1) + b2 · z^(-2) + b3 · z^(-3) + b4 "
                      "· z^(-4) + b5 · z^(-5) + b6 · z^(-6)",
                      Kopf::g1z, "Lg1z2"));
    el.push_back(text(200, 112, Maskenschrift::sans13,
                      "G ( 1 / z ) = --------------  =  "
                      "-----------------------------------------------------------------------"
                      "----------------------------------------",
                      Kopf::g1z, "Lg1z3"));
    el.push_back(text(264, 128, Maskenschrift::sans13,
                      "E ( 1 / z )           a0 + a1 · z^(-1) + a2 · z^(-2) + a3 · z^(-3) + a4 "
                      "· z^(-4) + a5 · z^(-5) + a6 · z^(-6)",
                      Kopf::g1z, "Lg1z4"));
    // The position in the array is the coefficient's index, which is also its slot in the bound
    // array.
    static const char* const bl[] = {"b0 = ", "b1 = ", "b2 = ", "b3 = ", "b4 = ", "b5 = ", "b6 = "};
    static const char* const al[] = {"a0 =", "a1 = ", "a2 = ", "a3 = ", "a4 = ", "a5 = ", "a6 = "};
    // Names, variables and labels go in as left and right pairs: "Eb" with Zustand::b and bl, "Ea"
    // with Zustand::a and al. Exchanging one of them alone would still compile, but would show a
    // coefficient under the wrong label. Labels start 2 pixels lower than their fields.
    koeffizientenspalten(el, "Eb", "Ea", &Zustand::b, &Zustand::a, 202, 200, bl, al);
    el.push_back(text(330, 448, Maskenschrift::arial13,
                      "ACHTUNG : Es können nur kausale Systeme untersucht werden !"));
    el.push_back(text(296, 489, Maskenschrift::arial13, "Kenntext zu diesem Datensatz  : "));
    // The starting text is the common preset plus four blanks, and typing is limited to 29
    // characters. The other Kenntext fields take the preset unchanged and pass 0, so they have no
    // limit.
    el.push_back(kenntextfeld("Ekenn1", 512, 488, std::string(kenntext_vorgabe) + "    ", 29));
    // The finishing button is pushed before the reset button although it stands to its right, so
    // the tab key reaches it first. The other masks keep the same order.
    el.push_back(knopf("Bdiffglende", 584, 544, 139, "Eingabe  beenden"));
    el.push_back(knopf("Bdiffglreset", 272, 544, 220, "Koeffizienten und Kenntext  rücksetzen"));
    return t;
}

// Same arrangement as the mask for the difference equation, bound to c and d instead of b and a,
// but with one header, so no label here needs a Kopf.
Maskentabelle gzs() {
    Maskentabelle t{"Psz", true, {}};
    auto& el = t.elemente;
    el.push_back(text(232, 40, Maskenschrift::sans16,
                      "EINGABE DER ÜBERTRAGUNGS- FUNKTION  G ( z )   IN DER  SUMMENFORM"));
    el.push_back(text(320, 96, Maskenschrift::sans13,
                      "A ( z )           c0 + c1 · z^1 + c2 · z^2 + c3 · z^3 + c4 · z^4 + c5 · "
                      "z^5 + c6 · z^6"));
    el.push_back(text(272, 112, Maskenschrift::sans13,
                      "G ( z ) = ---------  =  "
                      "-----------------------------------------------------------------------"
                      "------------------------"));
    el.push_back(text(320, 128, Maskenschrift::sans13,
                      "E ( z )          d0 + d1 · z^1 + d2 · z^2 + d3 · z^3 + d4 · z^4 + d5 · "
                      "z^5 + d6 · z^6"));
    static const char* const cl[] = {
        "c0 = ", "c1 =  ", "c2 = ", "c3 = ", "c4 = ", "c5 = ", "c6 = "};
    static const char* const dl[] = {"d0 = ", "d1 = ", "d2 = ", "d3 = ", "d4 = ", "d5 = ", "d6 = "};
    koeffizientenspalten(el, "Ec", "Ed", &Zustand::c, &Zustand::d, 208, 206, cl, dl);
    el.push_back(text(360, 455, Maskenschrift::arial13, "ACHTUNG : Zählergrad <= Nennergrad !"));
    el.push_back(text(296, 500, Maskenschrift::arial13, "Kenntext zu diesem Datensatz  : "));
    el.push_back(kenntextfeld("Ekenn2", 512, 496, kenntext_vorgabe, 0));
    el.push_back(knopf("Bgzsummende", 584, 540, 139, "Eingabe beenden"));
    el.push_back(knopf("Bgzsreset", 288, 540, 225, "Koeffizienten und Kenntext rücksetzen"));
    return t;
}

// Ppz and Pbwz share one layout; the polar mask has other names, column titles and texts.
// The two halves of the product-form masks: the numerator's zeros on the left, the
// denominator's poles on the right. Each has its columns from `links` on and its constant
// field above them at `konstante_x`.
struct Haelfte {
    // Left edge of the first value column. The second value stands 128 pixels and the multiplicity
    // 272 pixels further right.
    int links;
    int konstante_x;
};
// With links = 144 the columns start at 144, 272 and 416, and the last one ends at 416 + 33 = 449,
// left of the separator at 504.
constexpr Haelfte zaehlerhaelfte{144, 344};
// Here the columns start at 631, 759 and 903, right of the row numbers at 567.
constexpr Haelfte nennerhaelfte{631, 768};

// The names and variables of one half's fields: the constant, the two values of a row (real
// and imaginary part, or magnitude and angle) and the multiplicity; and the spoken names of
// the constant and of the half's roots.
struct Haelftenfelder {
    // The calls in produktform fill this struct by position, so the order of the members matters.
    // The name of the constant is used whole; the next three are stems that get the row number
    // appended.
    const char* konstante;
    const char* erster;
    const char* zweiter;
    const char* vielfachheit;
    Real Zustand::*konstante_variable;
    // This pointer and the next have the same type, so the compiler does not notice when they are
    // exchanged; real part or magnitude comes first, imaginary part or angle second.
    Wurzeln Zustand::*erste_variable;
    Wurzeln Zustand::*zweite_variable;
    Vielfachheiten Zustand::*vielfachheit_variable;
    const char* konstante_sprechname;
    const char* wurzel_sprechname;
};

// The flag selects names, titles, fill forms and the bound root arrays, while the positions stay
// the same. Both variants bind the constants to Qz and Qn and the multiplicities to vo and vp, so
// these values are shared between the two masks, whereas the roots have separate arrays for each
// form.
Maskentabelle produktform(bool polar) {
    Maskentabelle t{polar ? "Pbwz" : "Ppz", false, {}};
    auto& el = t.elemente;
    el.push_back(text(208, 32, Maskenschrift::sans16,
                      "EINGABE DER ÜBERTRAGUNGS- FUNKTION  G ( z )   IN DER  PRODUKTFORM"));
    el.push_back(text(192, 80, Maskenschrift::sans13,
                      "A ( z )          ZÄHLER           Qz · ( z - zo1 )^vo1 · ( z - zo2 )^vo2 "
                      "· ( z - zo3 )^vo3 · ( z - zo4 )^vo4 · ( z - zo5 )^vo5 · ( z - zo6 )^vo6"));
    el.push_back(text(144, 96, Maskenschrift::sans13,
                      "G ( z ) = ---------  =  ------------------  =  "
                      "-----------------------------------------------------------------------"
                      "---------------------------------------------------------------------"));
    el.push_back(text(192, 112, Maskenschrift::sans13,
                      "E ( z )         NENNER          Qn · ( z - zp1 )^vp1 · ( z - zp2 )^vp2 "
                      "· ( z - zp3 )^vp3 · ( z - zp4 )^vp4 · ( z - zp5 )^vp5 · ( z - zp6 )^vp6"));
    el.push_back(text(168, 173, Maskenschrift::sans16, "ZÄHLER- KENNWERTE,  NULLSTELLEN"));
    el.push_back(text(552, 173, Maskenschrift::sans16, "NENNER- KENNWERTE,  POLSTELLEN"));
    el.push_back(text(192, 216, Maskenschrift::sans13, "Zähler- Konstante  Qz = "));
    el.push_back(text(616, 216, Maskenschrift::sans13, "Nenner- Konstante  Qn = "));
    // The titles of all columns in one half are a single label, and the runs of blanks put each
    // title over its column. Changing the words, the blanks or the font moves the titles against
    // the fields.
    el.push_back(text(48, 264, Maskenschrift::sans13,
                      polar ? "Nullstelle Nr.                Betrag                      ±  "
                              "Winkel  in °             Vielfachheit"
                            : "Nullstelle Nr.           Realteil                         ±  "
                              "Imaginärteil             Vielfachheit"));
    el.push_back(text(535, 264, Maskenschrift::sans13,
                      polar ? "Polstelle Nr.                Betrag                         ±  "
                              "Winkel in °             Vielfachheit"
                            : "Polstelle Nr.           Realteil                         ±  "
                              "Imaginärteil             Vielfachheit"));
    // Row i stands at 298 + 32 * (i - 1), so row 6 is at 458, 2 pixels below the top of its
    // fields.
    for (int i = 1; i <= 6; ++i) {
        el.push_back(text(80, 298 + 32 * (i - 1), Maskenschrift::fenster, std::to_string(i)));
        el.push_back(text(567, 298 + 32 * (i - 1), Maskenschrift::fenster, std::to_string(i)));
    }
    // These forms must match the variables passed to haelfte further down: the polar forms go with
    // the _betr and _wink arrays, the others with _re and _im.
    const Fuelltext konstante = polar ? Fuelltext::konstante_polar : Fuelltext::konstante;
    const Fuelltext erster = polar ? Fuelltext::betrag : Fuelltext::koeffizient;
    const Fuelltext zweiter = polar ? Fuelltext::winkel : Fuelltext::imaginaer;
    const char* erster_sprechname = polar ? "Betrag" : "Realteil";
    const char* zweiter_sprechname = polar ? "Winkel in Grad" : "Imaginärteil";
    // One half: the constant, then per row the two values and the multiplicity, each spoken
    // as its row and column ("Polstelle 3, Winkel in Grad").
    auto haelfte = [&](const Haelfte& h, const Haelftenfelder& f) {
        // The constant is pushed before the rows and so comes first in the tab order of its half.
        el.push_back(benannt(feld(f.konstante, Elementart::zahl, h.konstante_x, 214, 95,
                                  bindung(f.konstante_variable), konstante),
                             f.konstante_sprechname));
        // The row number is used directly as the array slot, so rows 1 to 6 bind slots 1 to 6 and
        // no field is bound to slot 0. The arrays need at least seven slots, or looking up row 6
        // throws. Each row is completed before the next begins, so the tab key moves across the
        // row and then down.
        for (int i = 1; i <= 6; ++i) {
            const int y = 296 + 32 * (i - 1);
            const std::string zeile =
                std::string(f.wurzel_sprechname).append(" ").append(std::to_string(i)).append(", ");
            el.push_back(benannt(feld(nummeriert(f.erster, i), Elementart::zahl, h.links, y, 95,
                                      bindung(f.erste_variable, i), erster),
                                 zeile + erster_sprechname));
            // The title puts a ± before this column, and Ablage::betrag marks the value as kept
            // without its sign. The first value of the row keeps the default, Ablage::wert.
            el.push_back(benannt(feld(nummeriert(f.zweiter, i), Elementart::zahl, h.links + 128, y,
                                      95, bindung(f.zweite_variable, i, Ablage::betrag), zweiter),
                                 zeile + zweiter_sprechname));
            // This binding sets the multiplicity pointer, so reale_variable finds nothing for the
            // field and vielfachheit_variable has to be used.
            el.push_back(
                benannt(feld(nummeriert(f.vielfachheit, i), Elementart::vielfachheit, h.links + 272,
                             y, 33, bindung(f.vielfachheit_variable, i), Fuelltext::vielfachheit),
                        zeile + "Vielfachheit"));
        }
    };
    const char* qz = "Zähler-Konstante Qz";
    const char* qn = "Nenner-Konstante Qn";
    if (polar) {
        // The numerator half goes in before the denominator half, so the tab order finishes the
        // left side first. Field names differ from those of the other form even where the variable
        // is the same: Qz is "Eqz2" here and "Eqz" there.
        haelfte(zaehlerhaelfte, {"Eqz2", "Epbz", "Epwz", "Ez", &Zustand::Qz, &Zustand::zo_betr,
                                 &Zustand::zo_wink, &Zustand::vo, qz, "Nullstelle"});
        haelfte(nennerhaelfte, {"Eqn2", "Epbn", "Epwn", "En", &Zustand::Qn, &Zustand::zp_betr,
                                &Zustand::zp_wink, &Zustand::vp, qn, "Polstelle"});
    } else {
        haelfte(zaehlerhaelfte, {"Eqz", "Erez", "Eimz", "Evz", &Zustand::Qz, &Zustand::zo_re,
                                 &Zustand::zo_im, &Zustand::vo, qz, "Nullstelle"});
        haelfte(nennerhaelfte, {"Eqn", "Eren", "Eimn", "Evn", &Zustand::Qn, &Zustand::zp_re,
                                &Zustand::zp_im, &Zustand::vp, qn, "Polstelle"});
    }
    el.push_back(trenner(504, 168, 320));
    el.push_back(text(200, 512, Maskenschrift::sans13,
                      "ACHTUNG :    Zählergrad : 0 <= Nz <= 6     UND    Nennergrad :  0 <= Nn "
                      "<= 6     UND     Nz <= Nn   "));
    el.push_back(text(296, 552, Maskenschrift::arial13, "Kenntext zu diesem Datensatz  :"));
    el.push_back(kenntextfeld(polar ? "Ekenn4" : "Ekenn3", 512, 552, kenntext_vorgabe, 0));
    el.push_back(knopf(polar ? "Bbwbeenden" : "Bgzprodende", 720, 603, 139, "Eingabe beenden"));
    el.push_back(
        knopf(polar ? "Bbwreset" : "Bgzpreset", 184, 603, 209, "Funktion und Kenntext rücksetzen"));
    return t;
}

// The design mask: the choices on the left, the values on the right, each behind its label.
// A label is named after its control, so that it is disabled with it.
Maskentabelle entwurf() {
    Maskentabelle t{"Pentwurf", true, {}};
    auto& el = t.elemente;
    el.push_back(
        text(248, 40, Maskenschrift::sans16, "FILTERENTWURF :   SYSTEM AUS SEINEN ANFORDERUNGEN"));
    el.push_back(text(176, 80, Maskenschrift::sans13,
                      "Frequenzen als  f / fs  im Bereich  0 < f / fs < 0.5 ;   Welligkeit Rp und "
                      "Dämpfung Rs in dB"));
    el.push_back(text(168, 136, Maskenschrift::sans16, "VERFAHREN"));
    el.push_back(text(640, 136, Maskenschrift::sans16, "KENNWERTE"));
    // Matched by position with the list from entwurfsauswahlen(): entry i labels choice i. A
    // choice added or moved there needs the same change here, since the index is not checked
    // against the length of this array.
    static const char* const auswahltexte[] = {
        "Entwurfsverfahren :", "Filterart :",   "Ordnung :",   "Ordnung  N = ",
        "Fenster :",           "Lehrvorlage :", "Kammfilter :"};
    // Matched by position with entwurfswerte() in the same way. These texts also give the fields
    // their spoken names, so a wrong order would mislead both the eye and the screen reader.
    static const char* const werttexte[] = {"Grenzfrequenz  f1 / fs = ",
                                            "Grenzfrequenz  f2 / fs = ",
                                            "Durchlassgrenze  fd1 / fs = ",
                                            "Durchlassgrenze  fd2 / fs = ",
                                            "Sperrgrenze  fs1 / fs = ",
                                            "Sperrgrenze  fs2 / fs = ",
                                            "Welligkeit  Rp in dB = ",
                                            "Dämpfung  Rs in dB = ",
                                            "Kaiser- Parameter  β = ",
                                            "Polradius  r = ",
                                            "Polwinkel  in ° = "};
    const auto& auswahlen = entwurfsauswahlen();
    for (std::size_t i = 0; i < auswahlen.size(); ++i) {
        const std::string name = auswahl_name(auswahlen[i]);
        // The choices are 44 pixels apart and the values on the right 32, so the two columns do
        // not share rows. Choice 2 has its list at 184 + 88 = 272 and its label at 275.
        const int y = 184 + 44 * static_cast<int>(i);
        el.push_back(text(64, y + 3, Maskenschrift::sans13, auswahltexte[i], Kopf::immer,
                          beschriftung_name(name)));
    }
    const auto& werte = entwurfswerte();
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const std::string name = wert_feldname(werte[i]);
        el.push_back(text(560, 184 + 3 + 32 * static_cast<int>(i), Maskenschrift::sans13,
                          werttexte[i], Kopf::immer, beschriftung_name(name)));
    }
    // The lists first, then the fields: the tab order runs down the left column, then the
    // right one.
    for (std::size_t i = 0; i < auswahlen.size(); ++i) {
        // A list carries its choices in eintraege and keeps an empty binding, so neither
        // fuelltext_von finds a value for it.
        Element e;
        e.name = auswahl_name(auswahlen[i]);
        e.art = Elementart::auswahl;
        e.x = 224;
        e.y = 184 + 44 * static_cast<int>(i);
        e.breite = 232;
        e.hoehe = 22;
        e.eintraege = auswahl_eintraege(auswahlen[i]);
        e.sprechname = sprechname_von(auswahltexte[i]);
        el.push_back(e);
    }
    for (std::size_t i = 0; i < werte.size(); ++i) {
        // Filled by hand because the bindung() overloads cover just the members of Zustand. With
        // entwurf alone set, reale_variable returns nullptr for this field, and its text comes
        // from the fuelltext_von that takes the design parameters.
        Bindung b;
        b.entwurf = wert_variable(werte[i]);
        el.push_back(benannt(feld(wert_feldname(werte[i]), Elementart::zahl, 784,
                                  184 + 32 * static_cast<int>(i), 95, b, Fuelltext::koeffizient),
                             sprechname_von(werttexte[i])));
    }
    el.push_back(trenner(504, 136, 400));
    el.push_back(text(176, 568, Maskenschrift::arial13,
                      "Der Kenntext des Datensatzes nennt den Entwurf, zum Beispiel  "
                      "CAUER-TP N4 F.1 RP1 RS40"));
    el.push_back(knopf("Bentwurfende", 584, 616, 139, "Eingabe beenden"));
    el.push_back(knopf("Bentwurfreset", 272, 616, 220, "Kennwerte rücksetzen"));
    return t;
}

} // namespace

// Works in one pass over the bytes, then trims the end and replaces the degree sign. Comparing
// single bytes is enough for UTF-8 text, because the bytes of a multi-byte character never equal a
// blank, a hyphen, "=" or ":". A text of nothing but blanks gives an empty string.
std::string sprechname_von(const std::string& beschriftung) {
    std::string s;
    for (std::size_t i = 0; i < beschriftung.size(); ++i) {
        const char ch = beschriftung[i];
        // Drops a blank at the start, after another blank or after a hyphen. "Kaiser- Parameter  β
        // = " thus becomes "Kaiser-Parameter β = ", and trimming the end leaves "Kaiser-Parameter
        // β".
        if (ch == ' ' && (s.empty() || s.back() == ' ' || s.back() == '-')) continue;
        s.push_back(ch);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '=' || s.back() == ':')) s.pop_back();
    // A string and not a char, because the sign takes two bytes in UTF-8; grad.size() then removes
    // both of them.
    const std::string grad = "°";
    // The search goes on from p, where "Grad" now stands. The replacement contains no degree sign,
    // so the loop comes to an end.
    for (std::size_t p = s.find(grad); p != std::string::npos; p = s.find(grad, p))
        s.replace(p, grad.size(), "Grad");
    return s;
}

// The reference stays valid until the program ends, and its address can stand for the mask. The
// language guarantees that the initialisation runs once, even with several threads.
const Maskentabelle& tabelle_entwurf() {
    static const Maskentabelle t = entwurf();
    return t;
}

const Maskentabelle& tabelle_diffgl() {
    static const Maskentabelle t = diffgl();
    return t;
}
const Maskentabelle& tabelle_gzs() {
    static const Maskentabelle t = gzs();
    return t;
}
// This table and the polar one are separate objects from the same builder, each built when its own
// function is first called.
const Maskentabelle& tabelle_gzp_reim() {
    static const Maskentabelle t = produktform(false);
    return t;
}
const Maskentabelle& tabelle_prod_betrwink() {
    static const Maskentabelle t = produktform(true);
    return t;
}

namespace {

// For the program state and for a read-only view of it.
template <class Z>
auto* reale_variable_in(Z& z, const Bindung& b) {
    // A negative index turns into a very large number here, so the at() calls below reject it like
    // any other slot outside the array. For a single variable the index is not used.
    const auto k = static_cast<std::size_t>(b.index);
    // At most one of the pointers is set, so the order of these tests does not affect the result.
    // The address leads into z itself and is valid as long as z is.
    if (b.wert) return &(z.*b.wert);
    if (b.koeffizient) return &(z.*b.koeffizient).at(k);
    if (b.wurzel) return &(z.*b.wurzel).at(k);
    // The cast gives this return the same type as the others, which the deduced return type
    // requires; a bare nullptr would not compile. The expression inside decltype is not evaluated,
    // so the unset pointer is not followed. For a const Zustand the type becomes a pointer to
    // const.
    return static_cast<decltype(&(z.*b.wert))>(nullptr);
}

} // namespace

Real* reale_variable(Zustand& z, const Bindung& b) {
    return reale_variable_in(z, b);
}

const Real* reale_variable(const Zustand& z, const Bindung& b) {
    return reale_variable_in(z, b);
}

// Separate from reale_variable because a multiplicity is a std::uint8_t and not a Real. The caller
// can write through the pointer; a slot outside the array throws std::out_of_range.
std::uint8_t* vielfachheit_variable(Zustand& z, const Bindung& b) {
    if (!b.vielfachheit) return nullptr;
    return &(z.*b.vielfachheit).at(static_cast<std::size_t>(b.index));
}

// Looks at the entwurf pointer alone and ignores the element's fill form: radius, angle and
// frequencies are all written as coefficients. An element without that pointer gives an empty
// string.
std::string fuelltext_von(const Entwurfsparameter& p, const Element& e) {
    if (!e.bindung.entwurf) return {};
    return feldtext_koeffizient(p.*e.bindung.entwurf);
}

std::string fuelltext_von(const Zustand& z, const Element& e) {
    const Bindung& b = e.bindung;
    // Handled before the lookup below, which knows real variables only and would return nullptr
    // for a multiplicity.
    if (e.fuelltext == Fuelltext::vielfachheit)
        return b.vielfachheit ? feldtext_vielfachheit(
                                    (z.*b.vielfachheit).at(static_cast<std::size_t>(b.index)))
                              : std::string();
    // Labels, buttons, lists, the Kenntext and the fields of the design mask have no real variable
    // in the state, so they end with an empty string on the next line.
    const Real* w = reale_variable(z, b);
    if (!w) return {};
    // The form comes from the element and not from the variable, so the same Qz is written by
    // feldtext_konstante in one product mask and by feldtext_konstante_polar in the other.
    switch (e.fuelltext) {
    case Fuelltext::koeffizient:
        return feldtext_koeffizient(*w);
    case Fuelltext::imaginaer:
        return feldtext_imaginaer(*w);
    case Fuelltext::konstante:
        return feldtext_konstante(*w);
    case Fuelltext::konstante_polar:
        return feldtext_konstante_polar(*w);
    case Fuelltext::betrag:
        return feldtext_betrag(*w);
    case Fuelltext::winkel:
        return feldtext_winkel(*w);
    // Reached by a bound field whose form is keiner; vielfachheit has already returned above.
    default:
        return {};
    }
}

} // namespace taktomat
