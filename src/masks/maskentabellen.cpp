#include "masks/maskentabellen.h"

#include "model/zahltext.h"

#include <string>

namespace taktomat {

namespace {

std::string nummeriert(const char* stamm, int i) {
    return stamm + std::to_string(i);
}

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

Element feld(std::string name, Elementart art, int x, int y, int breite, Variable v, int index,
             Fuelltext f) {
    Element e;
    e.name = std::move(name);
    e.art = art;
    e.x = x;
    e.y = y;
    e.breite = breite;
    e.hoehe = 22;
    e.variable = v;
    e.index = index;
    e.fuelltext = f;
    return e;
}

Element kenntextfeld(std::string name, int x, int y, std::string anfang, int max_laenge) {
    Element e = feld(std::move(name), Elementart::kenntext, x, y, 209, Variable::kenntext, 0,
                     Fuelltext::keiner);
    e.text = std::move(anfang);
    e.max_laenge = max_laenge;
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
                          Variable vl, Variable vr, int label_oben, int feld_oben,
                          const char* const* labels_links, const char* const* labels_rechts) {
    for (int i = 0; i <= 6; ++i) {
        el.push_back(text(302, label_oben + 32 * i, Maskenschrift::sans13, labels_links[i]));
        el.push_back(text(590, label_oben + 32 * i, Maskenschrift::sans13, labels_rechts[i]));
    }
    for (int i = 0; i <= 6; ++i)
        el.push_back(feld(nummeriert(links, i), Elementart::zahl, 336, feld_oben + 32 * i, 95, vl,
                          i, Fuelltext::koeffizient));
    for (int i = 0; i <= 6; ++i)
        el.push_back(feld(nummeriert(rechts, i), Elementart::zahl, 624, feld_oben + 32 * i, 95, vr,
                          i, Fuelltext::koeffizient));
    el.push_back(trenner(504, feld_oben, 217));
}

Maskentabelle diffgl() {
    Maskentabelle t{"Pdiffgl", true, {}};
    auto& el = t.elemente;
    el.push_back(text(320, 56, Maskenschrift::sans16, "EINGABE DER DIFFERENZENGLEICHUNG [ DIFFGL ]",
                      Kopf::diffgl, "Ldiffgl1"));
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
    static const char* const bl[] = {"b0 = ", "b1 = ", "b2 = ", "b3 = ", "b4 = ", "b5 = ", "b6 = "};
    static const char* const al[] = {"a0 =", "a1 = ", "a2 = ", "a3 = ", "a4 = ", "a5 = ", "a6 = "};
    koeffizientenspalten(el, "Eb", "Ea", Variable::b, Variable::a, 202, 200, bl, al);
    el.push_back(text(330, 448, Maskenschrift::arial13,
                      "ACHTUNG : Es können nur kausale Systeme untersucht werden !"));
    el.push_back(text(296, 489, Maskenschrift::arial13, "Kenntext zu diesem Datensatz  : "));
    el.push_back(kenntextfeld("Ekenn1", 512, 488, std::string(kenntext_vorgabe) + "    ", 29));
    el.push_back(knopf("Bdiffglende", 584, 544, 139, "Eingabe  beenden"));
    el.push_back(knopf("Bdiffglreset", 272, 544, 220, "Koeffizienten und Kenntext  rücksetzen"));
    return t;
}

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
    koeffizientenspalten(el, "Ec", "Ed", Variable::c, Variable::d, 208, 206, cl, dl);
    el.push_back(text(360, 455, Maskenschrift::arial13, "ACHTUNG : Zählergrad <= Nennergrad !"));
    el.push_back(text(296, 500, Maskenschrift::arial13, "Kenntext zu diesem Datensatz  : "));
    el.push_back(kenntextfeld("Ekenn2", 512, 496, kenntext_vorgabe, 0));
    el.push_back(knopf("Bgzsummende", 584, 540, 139, "Eingabe beenden"));
    el.push_back(knopf("Bgzsreset", 288, 540, 225, "Koeffizienten und Kenntext rücksetzen"));
    return t;
}

// Ppz and Pbwz share one layout; the polar mask has other names, column titles and texts.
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
    for (int i = 1; i <= 6; ++i) {
        el.push_back(text(80, 298 + 32 * (i - 1), Maskenschrift::fenster, std::to_string(i)));
        el.push_back(text(567, 298 + 32 * (i - 1), Maskenschrift::fenster, std::to_string(i)));
    }
    const Fuelltext konstante = polar ? Fuelltext::konstante_polar : Fuelltext::konstante;
    const Fuelltext erster = polar ? Fuelltext::betrag : Fuelltext::koeffizient;
    const Fuelltext zweiter = polar ? Fuelltext::winkel : Fuelltext::imaginaer;
    // One half: the constant, then per row the two values and the multiplicity.
    auto haelfte = [&](int links, const char* q, const char* e1, const char* e2, const char* ev,
                       Variable vq, Variable v1, Variable v2, Variable vv) {
        el.push_back(
            feld(q, Elementart::zahl, links == 144 ? 344 : 768, 214, 95, vq, 0, konstante));
        for (int i = 1; i <= 6; ++i) {
            const int y = 296 + 32 * (i - 1);
            el.push_back(feld(nummeriert(e1, i), Elementart::zahl, links, y, 95, v1, i, erster));
            el.push_back(
                feld(nummeriert(e2, i), Elementart::zahl, links + 128, y, 95, v2, i, zweiter));
            el.push_back(feld(nummeriert(ev, i), Elementart::vielfachheit, links + 272, y, 33, vv,
                              i, Fuelltext::vielfachheit));
        }
    };
    if (polar) {
        haelfte(144, "Eqz2", "Epbz", "Epwz", "Ez", Variable::Qz, Variable::zo_betr,
                Variable::zo_wink, Variable::vo);
        haelfte(631, "Eqn2", "Epbn", "Epwn", "En", Variable::Qn, Variable::zp_betr,
                Variable::zp_wink, Variable::vp);
    } else {
        haelfte(144, "Eqz", "Erez", "Eimz", "Evz", Variable::Qz, Variable::zo_re, Variable::zo_im,
                Variable::vo);
        haelfte(631, "Eqn", "Eren", "Eimn", "Evn", Variable::Qn, Variable::zp_re, Variable::zp_im,
                Variable::vp);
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

} // namespace

const Maskentabelle& tabelle_diffgl() {
    static const Maskentabelle t = diffgl();
    return t;
}
const Maskentabelle& tabelle_gzs() {
    static const Maskentabelle t = gzs();
    return t;
}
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
auto* reale_variable_in(Z& z, Variable v, int i) {
    using Zeiger = decltype(&z.Qz);
    const auto k = static_cast<std::size_t>(i);
    switch (v) {
    case Variable::b:
        return Zeiger{&z.b.at(k)};
    case Variable::a:
        return Zeiger{&z.a.at(k)};
    case Variable::c:
        return Zeiger{&z.c.at(k)};
    case Variable::d:
        return Zeiger{&z.d.at(k)};
    case Variable::Qz:
        return Zeiger{&z.Qz};
    case Variable::Qn:
        return Zeiger{&z.Qn};
    case Variable::zo_re:
        return Zeiger{&z.zo_re.at(k)};
    case Variable::zo_im:
        return Zeiger{&z.zo_im.at(k)};
    case Variable::zp_re:
        return Zeiger{&z.zp_re.at(k)};
    case Variable::zp_im:
        return Zeiger{&z.zp_im.at(k)};
    case Variable::zo_betr:
        return Zeiger{&z.zo_betr.at(k)};
    case Variable::zo_wink:
        return Zeiger{&z.zo_wink.at(k)};
    case Variable::zp_betr:
        return Zeiger{&z.zp_betr.at(k)};
    case Variable::zp_wink:
        return Zeiger{&z.zp_wink.at(k)};
    default:
        return Zeiger{nullptr};
    }
}

} // namespace

Real* reale_variable(Zustand& z, Variable v, int i) {
    return reale_variable_in(z, v, i);
}

std::uint8_t* vielfachheit_variable(Zustand& z, Variable v, int i) {
    const auto k = static_cast<std::size_t>(i);
    if (v == Variable::vo) return &z.vo.at(k);
    if (v == Variable::vp) return &z.vp.at(k);
    return nullptr;
}

Ablage ablage_von(Variable v) {
    switch (v) {
    case Variable::zo_im:
    case Variable::zp_im:
    case Variable::zo_wink:
    case Variable::zp_wink:
        return Ablage::betrag;
    default:
        return Ablage::wert;
    }
}

std::string fuelltext_von(const Zustand& z, const Element& e) {
    if (e.fuelltext == Fuelltext::vielfachheit) {
        const auto k = static_cast<std::size_t>(e.index);
        return feldtext_vielfachheit(e.variable == Variable::vo ? z.vo.at(k) : z.vp.at(k));
    }
    const Real* w = reale_variable_in(z, e.variable, e.index);
    if (!w) return {};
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
    default:
        return {};
    }
}

} // namespace taktomat
