#include "graphics/pn_plan.h"

#include "model/diagrammlage.h"
#include "model/zahltext.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace taktomat {

namespace {

constexpr char titel[] = "PLAN DER POL (     ) - UND NULLSTELLEN (     )";
constexpr int titel_x = 172, titel_y = 10;
// The legend symbols stand in the two bracketed gaps of the title, on the row of the plane
// point im = 1.52.
constexpr int legende_y = 17;
// The multiplicity's number: the top-left corner of its text from the symbol's centre, at
// the upper right; the other corners where a label of the plan stands there.
constexpr int vielfachheit_dx = 8, vielfachheit_dy = -16, vielfachheit_unten_dy = 5;

// The plan's fixed labels: the axes' names and their unit marks.
struct Beschriftung {
    int x, y;
    const char* text;
};
constexpr Beschriftung achse_re{393, 174, "RE {z}"}, achse_im{297, 30, "IM {z}"};
constexpr Beschriftung einheiten[] = {
    {394, 157, "+1"}, {174, 157, "-1"}, {290, 54, "+j 1"}, {290, 271, "-j 1"}};
// Where the constant's line and the degree difference's text begin.
constexpr Punkt konstante_ort{192, 299}, gradunterschied_ort{150, 32};
// The plane's own label, "z" in a circle at the top right.
constexpr int z_kreis_x1 = 408, z_kreis_y1 = 28, z_kreis_x2 = 428, z_kreis_y2 = 48;

// A text's cell, x1 .. x2 - 1 by y1 .. y2 - 1.
struct Kasten {
    int x1, y1, x2, y2;
    bool schneidet(const Kasten& k) const {
        return x1 < k.x2 && k.x1 < x2 && y1 < k.y2 && k.y1 < y2;
    }
};

Kasten textkasten(const Leinwand& l, int x, int y, std::string_view text) {
    return {x, y, x + l.textbreite(text), y + l.schrift().zellenhoehe};
}

// The small 3 x 3 squares on the corner points of a symbol, in the order upper-left,
// upper-right, lower-right, lower-left, one for each step of the multiplicity above 1.
void vielfachheit_zeichnen(Leinwand& l, int x, int y, int d, int v) {
    const Punkt ecken[4] = {{x - d, y - d}, {x + d, y - d}, {x + d, y + d}, {x - d, y + d}};
    for (int k = 0; k < 4 && k + 2 <= v; ++k)
        l.Rectangle(ecken[k].x - 1, ecken[k].y - 1, ecken[k].x + 2, ecken[k].y + 2);
}

using Symbol = void (*)(Leinwand&, int, int, int);

// What the multiplicity's number must leave readable: the plan's labels, the "z" circle,
// the degree difference and the constant's line.
std::vector<Kasten> beschriftungskaesten(const Leinwand& l, const Zustand& z) {
    std::vector<Kasten> k;
    for (const Beschriftung& b : {achse_re, achse_im}) k.push_back(textkasten(l, b.x, b.y, b.text));
    for (const Beschriftung& b : einheiten) k.push_back(textkasten(l, b.x, b.y, b.text));
    k.push_back({z_kreis_x1, z_kreis_y1, z_kreis_x2, z_kreis_y2});
    k.push_back(textkasten(l, konstante_ort.x, konstante_ort.y, konstante_text(z)));
    if (z.Nz != z.Nn) {
        // The text and the symbol after it, which reaches 6 pixels past its centre.
        Kasten g =
            textkasten(l, gradunterschied_ort.x, gradunterschied_ort.y, gradunterschied_text(z));
        g.x2 += 8 + 7;
        k.push_back(g);
    }
    return k;
}

// A multiple root also carries its multiplicity as a number beside its symbol, past the
// corner squares, where it is read at a glance: the squares alone have to be counted. It
// stands at the upper right, or at the first other corner where it covers no label (a double
// zero at z = 1 would stand on "+1").
void vielfachheit_nennen(Leinwand& l, const std::vector<Kasten>& frei_lassen, int x, int y, int v) {
    if (v < 2) return;
    const std::string text = std::to_string(v);
    const int w = l.textbreite(text);
    const Punkt orte[] = {{x + vielfachheit_dx, y + vielfachheit_dy},
                          {x - vielfachheit_dx - w, y + vielfachheit_dy},
                          {x + vielfachheit_dx, y + vielfachheit_unten_dy},
                          {x - vielfachheit_dx - w, y + vielfachheit_unten_dy}};
    Punkt ort = orte[0];
    for (const Punkt& p : orte) {
        const Kasten k = textkasten(l, p.x, p.y, text);
        bool frei = true;
        for (const Kasten& b : frei_lassen) frei = frei && !k.schneidet(b);
        if (frei) {
            ort = p;
            break;
        }
    }
    l.TextOut(ort.x, ort.y, text);
}

void markieren(Leinwand& l, Symbol symbol, int v, int art, Real im, Real re,
               const std::vector<Kasten>& frei_lassen = {}) {
    const int x = plan_x(re);
    if (im == 0) {
        symbol(l, x, plan_mitte_y, v);
        if (art == 2) vielfachheit_nennen(l, frei_lassen, x, plan_mitte_y, v);
        return;
    }
    symbol(l, x, plan_y(im), v);
    if (art != 2) return;
    symbol(l, x, plan_y(-im), v);
    vielfachheit_nennen(l, frei_lassen, x, plan_y(im), v);
    vielfachheit_nennen(l, frei_lassen, x, plan_y(-im), v);
}

// The x of the middle of the bracketed gap that starts after `davor` characters of the
// title, as the current font lays the title out.
int luecke_mitte(const Leinwand& l, std::size_t davor) {
    const std::string_view t(titel);
    const double anfang = l.textbreite_genau(t.substr(0, davor));
    const double ende = l.textbreite_genau(t.substr(0, davor + 5));
    return titel_x + Round(static_cast<Real>(anfang + ende) / 2);
}

// Title with the two legend symbols in its gaps. The gaps are measured in the font the
// title is drawn in, so the symbols sit in them whichever face stands in for Arial.
void titel_zeichnen(Leinwand& l) {
    const std::string_view t(titel);
    const std::size_t pol_luecke = t.find('(') + 1;
    const std::size_t null_luecke = t.rfind('(') + 1;
    kreuz_zeichnen(l, luecke_mitte(l, pol_luecke), legende_y, 1);
    quadrat_zeichnen(l, luecke_mitte(l, null_luecke), legende_y, 1);
    l.TextOut(titel_x, titel_y, titel);
}

// The plane's own label: "z" in a small circle at the top right.
void z_kreis_zeichnen(Leinwand& l) {
    l.TextOut(416, 30, "z");
    l.Ellipse(z_kreis_x1, z_kreis_y1, z_kreis_x2, z_kreis_y2);
}

// When the degrees differ, the poles or zeros at infinity: their number and one symbol at
// the top left, a zero when the denominator's degree is the larger. The symbol follows the
// text ("2- fach" and a cross), measured in the font the text is drawn in, so it never
// stands on a letter.
void gradunterschied_zeichnen(Leinwand& l, const Zustand& z) {
    if (z.Nz == z.Nn) return;
    const std::string text = gradunterschied_text(z);
    constexpr int text_x = gradunterschied_ort.x, symbol_y = 39;
    l.TextOut(text_x, gradunterschied_ort.y, text);
    const int x = text_x + l.textbreite(text) + 8;
    if (z.Nz < z.Nn)
        quadrat_zeichnen(l, x, symbol_y, 1);
    else
        kreuz_zeichnen(l, x, symbol_y, 1);
}

// Dotted lines every 0.2 units over the square the plan shows.
void gitter_zeichnen(Leinwand& l) {
    l.stiftart_setzen(Stiftart::gepunktet);
    for (int j = -6; j <= 6; ++j) {
        const int x = plan_mitte_x + 20 * j;
        l.MoveTo(x, 45);
        l.LineTo(x, 294);
    }
    for (int j = -6; j <= 6; ++j) {
        const int y = plan_mitte_y + 20 * j;
        l.MoveTo(157, y);
        l.LineTo(418, y);
    }
    l.stiftart_setzen(Stiftart::durchgezogen);
}

// The real axis from x = 157 to its arrow head at 418, the imaginary one from y = 294 up to
// its head at 35.
void achsen_zeichnen(Leinwand& l) {
    constexpr int x0 = plan_mitte_x, y0 = plan_mitte_y;
    l.MoveTo(157, y0);
    l.LineTo(418, y0);
    l.MoveTo(418, y0);
    l.LineTo(413, y0 + 5);
    l.MoveTo(418, y0);
    l.LineTo(413, y0 - 5);
    l.TextOut(achse_re.x, achse_re.y, achse_re.text);

    l.MoveTo(x0, 35);
    l.LineTo(x0, 294);
    l.MoveTo(x0, 35);
    l.LineTo(x0 + 5, 40);
    l.MoveTo(x0, 35);
    l.LineTo(x0 - 5, 40);
    l.TextOut(achse_im.x, achse_im.y, achse_im.text);

    for (const Beschriftung& b : einheiten) l.TextOut(b.x, b.y, b.text);
}

void warnung_zeichnen(Leinwand& l, const Zustand& z) {
    l.stiftfarbe_setzen(farbe_warnung);
    l.schriftfarbe_setzen(farbe_warnung);
    l.Rectangle(162, 314, 413, 334);
    l.TextOut(192, 317, "Pol- und / oder Nullstelle(n) ausserhalb !");
    l.stiftfarbe_setzen(z.farbe_vordergrund);
    l.schriftfarbe_setzen(z.farbe_vordergrund);
}

void wurzeln_zeichnen(Leinwand& l, const Zustand& z) {
    const std::vector<Kasten> frei_lassen = beschriftungskaesten(l, z);
    for (int i = 1; i <= 6; ++i)
        if (z.vo[i] > 0 && im_plan_gezeichnet(z.zo_re[i], z.zo_im[i]))
            markieren(l, quadrat_zeichnen, z.vo[i], 2, z.zo_im[i], z.zo_re[i], frei_lassen);
    for (int i = 1; i <= 6; ++i)
        if (z.vp[i] > 0 && im_plan_gezeichnet(z.zp_re[i], z.zp_im[i]))
            markieren(l, kreuz_zeichnen, z.vp[i], 2, z.zp_im[i], z.zp_re[i], frei_lassen);
}

} // namespace

void kreuz_zeichnen(Leinwand& l, int x, int y, int v) {
    LeinwandWaechter waechter(l);
    l.MoveTo(x - 5, y - 5);
    l.LineTo(x + 6, y + 6);
    l.MoveTo(x - 5, y + 5);
    l.LineTo(x + 6, y - 6);
    vielfachheit_zeichnen(l, x, y, 5, v);
}

void quadrat_zeichnen(Leinwand& l, int x, int y, int v) {
    LeinwandWaechter waechter(l);
    l.Rectangle(x - 4, y - 4, x + 5, y + 5);
    vielfachheit_zeichnen(l, x, y, 4, v);
}

void pol_markieren(Leinwand& l, int v, int art, Real im, Real re) {
    markieren(l, kreuz_zeichnen, v, art, im, re);
}

void nullstelle_markieren(Leinwand& l, int v, int art, Real im, Real re) {
    markieren(l, quadrat_zeichnen, v, art, im, re);
}

std::string konstante_text(const Zustand& z) {
    return "Konstante Q = Qz / Qn = " + text_e7(z.Qz / z.Qn);
}

std::string gradunterschied_text(const Zustand& z) {
    if (z.Nz == z.Nn) return {};
    return std::to_string(std::abs(int{z.Nz} - int{z.Nn})) + "- fach";
}

bool wurzel_ausserhalb(const Zustand& z) {
    for (int i = 1; i <= 6; ++i) {
        if (z.vo[i] > 0 && !im_plan_gezeichnet(z.zo_re[i], z.zo_im[i])) return true;
        if (z.vp[i] > 0 && !im_plan_gezeichnet(z.zp_re[i], z.zp_im[i])) return true;
    }
    return false;
}

void pn_plan_zeichnen(Leinwand& l, const Zustand& z) {
    LeinwandWaechter waechter(l);
    l.grundzustand_setzen(z.farbe_vordergrund);

    l.Rectangle(142, 0, 434, 340);
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(z.farbe_hintergrund);
    // The unit circle, inscribed in the box one unit around z = 0.
    constexpr int r = plan_pixel_je_einheit;
    l.Ellipse(plan_mitte_x - r, plan_mitte_y - r, plan_mitte_x + r + 1, plan_mitte_y + r + 1);
    l.pinselart_setzen(Pinselart::leer);

    titel_zeichnen(l);
    z_kreis_zeichnen(l);
    gradunterschied_zeichnen(l, z);
    gitter_zeichnen(l);
    achsen_zeichnen(l);
    l.TextOut(konstante_ort.x, konstante_ort.y, konstante_text(z));
    if (wurzel_ausserhalb(z)) warnung_zeichnen(l, z);
    wurzeln_zeichnen(l, z);
}

} // namespace taktomat
