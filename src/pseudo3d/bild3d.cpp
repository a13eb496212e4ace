#include "pseudo3d/bild3d.h"

#include "model/zahltext.h"
#include "pseudo3d/verdeckung.h"

#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <numbers>
#include <thread>

namespace taktomat {

namespace {

constexpr Farbe grau = 0x808080;
constexpr Farbe silber = 0xC0C0C0;

// The surface and its visibility live for one drawing only.
struct Bilddaten {
    Flaeche flaeche;
    Sichtbarkeit sichtbarkeit;
};

// What the mesh and the thick curve need of the surface: the mesh point P(i, j) and
// whether it is drawn.
class Netz {
  public:
    Netz(const Bilddaten& d, bool nur_sichtbare) : d_(d), nur_sichtbare_(nur_sichtbare) {}
    Bildpunkt punkt(int i, int j) const { return {bild_x0 + i + j, d_.flaeche.gitter_y[i][j]}; }
    Farbe farbe(int i, int j) const { return d_.flaeche.gitter_farbe[i][j]; }
    bool sichtbar(int i, int j) const { return !nur_sichtbare_ || d_.sichtbarkeit.sichtbar[i][j]; }

  private:
    const Bilddaten& d_;
    bool nur_sichtbare_;
};

// The grid points of the unit circle at every degree 0 .. 360, for the circle in the base
// plane and the curve above it: made once, as 361 extended sines and cosines cost as much as
// the whole base plane, twice in every picture.
const std::array<Gitterindex, 361>& kreis_punkte() {
    static const std::array<Gitterindex, 361> punkte = [] {
        std::array<Gitterindex, 361> p{};
        for (int grad = 0; grad <= 360; ++grad)
            p[static_cast<std::size_t>(grad)] = kreis_index(grad);
        return p;
    }();
    return punkte;
}

void linie(Leinwand& l, int x1, int y1, int x2, int y2) {
    l.MoveTo(x1, y1);
    l.LineTo(x2, y2);
}

void linie(Leinwand& l, Bildpunkt a, Bildpunkt b) {
    linie(l, a.x, a.y, b.x, b.y);
}

void kopf_zeichnen(Leinwand& l) {
    l.TextOut(50, 15,
              "PSEUDO 3D- BILD DES BETRAGES      | G ( RE {z} + j IM {z} ) |   IN  dB    ÜBER "
              "DEM AUSSCHNITT    -2 <= RE {z} <= +2  ;   -2 <= IM {z} <= +2    DER   z - EBENE");
    l.TextOut(50, 40, "DER  >> EINHEITSKREIS <<  IST DÜNN IN DER GRUNDEBENE EINGEZEICHNET :");
    linie(l, 460, 49, 520, 49);
    l.TextOut(50, 65, "DER  >> BETRAG AUF DEM EINHEITSKREIS <<  IST IM BILD DICK EINGEZEICHNET :");
    linie(l, 460, 74, 520, 74);
    linie(l, 460, 75, 520, 75);
}

// The height axis at z = 0 and the axes Re{z} = 0 and Im{z} = 0 in the base plane, each a
// few pixels longer than the plane.
void achsen_zeichnen(Leinwand& l) {
    const Bildpunkt null = projektion(150, 150);
    linie(l, null.x, null.y, null.x, null.y - 300);
    const Bildpunkt im_vorn = projektion(150, 0), im_hinten = projektion(150, gitter_max);
    linie(l, im_vorn.x - 5, im_vorn.y + 5, im_hinten.x + 6, im_hinten.y - 6);
    const Bildpunkt re_links = projektion(0, 150), re_rechts = projektion(gitter_max, 150);
    linie(l, re_links.x - 5, re_links.y, re_rechts.x + 6, re_rechts.y);
}

void grundebene_zeichnen(Leinwand& l) {
    l.stiftfarbe_setzen(grau);
    const Punkt ecken[4] = {{550, 330}, {850, 330}, {550, 630}, {250, 630}};
    l.Polygon(ecken);
}

void beschriftung_zeichnen(Leinwand& l, const Zustand& z) {
    l.stiftfarbe_setzen(z.farbe_vordergrund);
    const std::string minus_zwei = text_e4(-2);
    const std::string plus_zwei = text_e4(2);

    linie(l, 250, 630, 245, 635);
    linie(l, 550, 630, 545, 635);
    l.TextOut(214, 640, "RE {z} = " + minus_zwei);
    l.TextOut(425, 640, "RE {z}");
    linie(l, 380, 648, 410, 648);
    linie(l, 410, 648, 404, 642);
    linie(l, 410, 648, 404, 654);

    linie(l, 550, 630, 555, 630);
    linie(l, 850, 330, 855, 330);
    l.TextOut(514, 640, "RE {z} = " + plus_zwei);
    // The minus of -2 goes into "- j", so the number itself is written without it.
    l.TextOut(564, 625, "j IM {z} = - j " + minus_zwei.substr(1));
    l.TextOut(730, 470, " j IM {z}");
    linie(l, 680, 510, 660, 530);
    linie(l, 680, 510, 674, 510);
    linie(l, 680, 510, 680, 516);
    l.TextOut(864, 325, "j IM {z} = + j " + plus_zwei);
}

// Grid lines every 0.1 in the base plane, except at 0 where the axes lie.
void grundgitter_zeichnen(Leinwand& l, const Zustand& z) {
    l.stiftfarbe_setzen(z.hintergrund_hell ? silber : grau);
    for (int k = 0; k <= 40; ++k) {
        const int n = gitterlinie_index(k);
        if (n != 150) linie(l, projektion(n, 0), projektion(n, gitter_max));
    }
    for (int k = 0; k <= 40; ++k) {
        const int n = gitterlinie_index(k);
        if (n != 150) linie(l, projektion(0, n), projektion(gitter_max, n));
    }
}

// The unit circle in the base plane, from z = 1 once around back to z = 1.
void einheitskreis_zeichnen(Leinwand& l, const Zustand& z) {
    l.stiftfarbe_setzen(z.farbe_vordergrund);
    const Bildpunkt start = projektion(225, 150);
    l.MoveTo(start.x, start.y);
    for (int grad = 1; grad <= 360; ++grad) {
        const Gitterindex k = kreis_punkte()[static_cast<std::size_t>(grad)];
        const Bildpunkt p = projektion(k.i, k.j);
        l.LineTo(p.x, p.y);
    }
}

// The mesh: every fourth grid line of constant Im, then of constant Re. Each segment takes
// the colour of its end point and is drawn only when that point is visible; the pen moves
// on in every case.
void netz_zeichnen(Leinwand& l, const Netz& netz) {
    auto schritt = [&](int i, int j) {
        const Bildpunkt p = netz.punkt(i, j);
        if (netz.sichtbar(i, j)) {
            l.stiftfarbe_setzen(netz.farbe(i, j));
            l.LineTo(p.x, p.y);
        } else {
            l.MoveTo(p.x, p.y);
        }
    };
    for (int j = 0; j <= gitter_max; j += schritt_im) {
        const Bildpunkt a = netz.punkt(0, j);
        l.MoveTo(a.x, a.y);
        for (int i = 0; i <= gitter_max; ++i) schritt(i, j);
    }
    for (int i = 0; i <= gitter_max; i += schritt_re) {
        const Bildpunkt a = netz.punkt(i, 0);
        l.MoveTo(a.x, a.y);
        for (int j = 0; j <= gitter_max; ++j) schritt(i, j);
    }
}

// |G| on the unit circle: the surface points above the circle, joined by a thick line in
// the foreground colour where visible. The pen colour is set only with a drawn segment, so
// when nothing of the curve is visible it keeps the mesh's last colour, and the markers
// that follow are drawn in it.
void betragskurve_zeichnen(Leinwand& l, const Zustand& z, const Netz& netz) {
    const Bildpunkt start = netz.punkt(225, 150);
    l.MoveTo(start.x, start.y);
    for (int grad = 1; grad <= 360; ++grad) {
        const Gitterindex k = kreis_punkte()[static_cast<std::size_t>(grad)];
        const Bildpunkt p = netz.punkt(k.i, k.j);
        if (netz.sichtbar(k.i, k.j)) {
            l.stiftbreite_setzen(2);
            l.stiftfarbe_setzen(z.farbe_vordergrund);
            l.LineTo(p.x, p.y);
        } else {
            l.MoveTo(p.x, p.y);
        }
    }
    l.stiftbreite_setzen(1);
}

// Poles, then zeros; a pair entry gets both conjugates.
void markierungen_zeichnen(Leinwand& l, const Zustand& z) {
    for (int n = 1; n <= 6; ++n) {
        if (z.vp[n] == 0) continue;
        pol_kreuz_3d(l, z.zp_re[n], z.zp_im[n]);
        if (z.zp_im[n] != 0) pol_kreuz_3d(l, z.zp_re[n], -z.zp_im[n]);
    }
    for (int n = 1; n <= 6; ++n) {
        if (z.vo[n] == 0) continue;
        nullstelle_quadrat_3d(l, z.zo_re[n], z.zo_im[n]);
        if (z.zo_im[n] != 0) nullstelle_quadrat_3d(l, z.zo_re[n], -z.zo_im[n]);
    }
}

// The colour of every height 0 .. 300 left of the base plane, at the height where the
// surface has it, with the magnitudes 0.01 .. 1000 at every 20 dB.
void farbskala_zeichnen(Leinwand& l, const Zustand& z) {
    l.TextOut(50, 280, "ZUORDNUNG BETRAG -> HÖHE -> FARBE");
    l.stiftfarbe_setzen(z.farbe_vordergrund);
    l.Rectangle(199, 631, 249, 329);
    for (int p = 0; p <= hoehe_pegel_1; ++p) {
        l.stiftfarbe_setzen(farbe_zu_pegel(static_cast<Real>(p) / 300, z.hintergrund_hell));
        linie(l, 200, 629 - p, 248, 629 - p);
    }
    l.stiftfarbe_setzen(z.farbe_vordergrund);
    for (int k = 0; k <= 5; ++k) {
        const int y = 630 - Round(static_cast<Real>(k) / 5 * 300);
        l.TextOut(50, y - 7, skala_text(k));
        linie(l, 190, y, 200, y);
    }
}

// The base-plane point of re + j·im, or false outside the square (a NaN included).
bool markierungspunkt(Real re, Real im, Bildpunkt& p) {
    if (!(-2 <= re && re <= 2 && -2 <= im && im <= 2)) return false;
    const int i = Round((re + 2) * 300 / 4);
    const int j = Round((im + 2) * 300 / 4);
    p = {bild_x0 + i + j, bild_y0 - j};
    return true;
}

} // namespace

int gitterlinie_index(int k) {
    return wert_zu_index(-2 + 0.1L * k);
}

Gitterindex kreis_index(int grad) {
    const Real theta = grad * pi / 180;
    return {wert_zu_index(std::cos(theta)), wert_zu_index(std::sin(theta))};
}

std::string skala_text(int k) {
    Real v = 1E-3L;
    for (int n = 0; n <= k; ++n) v = v * 10;
    return text_e4(v) + " =" + text_fest_ohne_minus_null(20 * std::log10(v), 7, 2) + " dB";
}

void pol_kreuz_3d(Leinwand& l, Real re, Real im) {
    Bildpunkt p;
    if (!markierungspunkt(re, im, p)) return;
    l.stiftbreite_setzen(2);
    linie(l, p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    linie(l, p.x - 4, p.y + 4, p.x + 4, p.y - 4);
    l.stiftbreite_setzen(1);
}

void nullstelle_quadrat_3d(Leinwand& l, Real re, Real im) {
    Bildpunkt p;
    if (!markierungspunkt(re, im, p)) return;
    l.stiftbreite_setzen(2);
    l.Rectangle(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    l.stiftbreite_setzen(1);
}

void bild_3d_zeichnen(Leinwand& l, const Zustand& z) {
    LeinwandWaechter waechter(l);

    // Every element that is read is written first: no need to clear half a megabyte.
    auto daten = std::make_unique_for_overwrite<Bilddaten>();
    // The surface is pure arithmetic on its own arrays and the parts up to the unit circle do
    // not read it, so a second core starts sampling it while this one clears the canvas and
    // draws them, and then this one takes the rows still left. The thread reads only z and
    // writes only the rows it takes.
    std::atomic<int> naechste_zeile = 0;
    std::exception_ptr flaeche_fehler;
    std::jthread flaeche_rechnen([&z, &d = *daten, &naechste_zeile, &flaeche_fehler] {
        try {
            kreis_punkte();
            gitter_berechnen(z, d.flaeche, naechste_zeile);
        } catch (...) {
            flaeche_fehler = std::current_exception();
        }
    });

    // Leaves the brush clear, the pen solid of width 1 and pen and font in the foreground
    // colour; every text below is drawn transparently in the base font.
    zeichenflaeche_loeschen(l, z);
    kopf_zeichnen(l);
    achsen_zeichnen(l);
    grundebene_zeichnen(l);
    beschriftung_zeichnen(l, z);
    grundgitter_zeichnen(l, z);
    einheitskreis_zeichnen(l, z);
    gitter_berechnen(z, daten->flaeche, naechste_zeile);
    flaeche_rechnen.join();
    if (flaeche_fehler) std::rethrow_exception(flaeche_fehler);
    if (z.nur_sichtbare) sichtbarkeit_berechnen(daten->flaeche, daten->sichtbarkeit);
    const Netz netz(*daten, z.nur_sichtbare);
    netz_zeichnen(l, netz);
    betragskurve_zeichnen(l, z, netz);
    markierungen_zeichnen(l, z);
    farbskala_zeichnen(l, z);
}

} // namespace taktomat
