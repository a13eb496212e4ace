#include "graphics/frequenzdiagramme.h"

#include "graphics/nicht_endlich.h"

#include "model/diagrammlage.h"
#include "model/zahltext.h"

#include <cmath>
#include <limits>

namespace taktomat {

namespace {

constexpr int breite = frequenz_breite;
// The exponent of the titles: three quarters of the base font's 11 pixels, its baseline
// two fifths of them higher, as the worked solution sets exponents.
constexpr int hochzahl_pixel = 8, hochzahl_heben = 4;

// Paints border and interior in the window colour. It leaves an empty brush and the foreground pen
// behind, so that the frame rectangle drawn next is an outline only.
void flaeche_loeschen(Leinwand& l, const Zustand& z, int x1, int y1, int x2, int y2) {
    const Farbe fenster = fensterfarbe(z);
    l.stiftfarbe_setzen(fenster);
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(fenster);
    l.Rectangle(x1, y1, x2, y2);
    l.pinselart_setzen(Pinselart::leer);
    l.stiftfarbe_setzen(z.farbe_vordergrund);
}

// The largest of the points on the curve: `endlich` over the finite values (the scale),
// `geordnet` over all but NaN (the label). Both are NaN where there is no such value.
struct Maximum {
    // NaN stands for "nothing found yet". Starting from 0 would give a wrong maximum for a series
    // of purely negative dB values.
    Real endlich = std::numeric_limits<Real>::quiet_NaN();
    Real geordnet = std::numeric_limits<Real>::quiet_NaN();
};

Maximum maximum_suchen(const Zustand& z, const Ergebnisreihe& werte) {
    Maximum m;
    for (int i = 0; i <= n_freq; ++i) {
        const Real v = werte[static_cast<std::size_t>(i)];
        if (!auf_der_kurve(z.fg_art, i) || std::isnan(v)) continue;
        if (std::isnan(m.geordnet) || v > m.geordnet) m.geordnet = v;
        if (std::isfinite(v) && (std::isnan(m.endlich) || v > m.endlich)) m.endlich = v;
    }
    return m;
}

// The first point whose value is not finite, leaving out the poles on the unit circle
// (infinite by right), or -1.
int erster_nicht_endlicher_punkt(const Zustand& z, const Ergebnisreihe& werte) {
    for (int i = 0; i <= n_freq; ++i) {
        const auto p = static_cast<std::size_t>(i);
        if (z.fg_art[p] != Frequenzpunkt::pol && !std::isfinite(werte[p])) return i;
    }
    return -1;
}

// Axes, arrow heads and grid
// ---------------------------------------------------------------------------------------

void wertachse_zeichnen(Leinwand& l, const Frequenzdiagramm& d) {
    l.MoveTo(d.x0, d.y_unten + 5);
    l.LineTo(d.x0, d.y_oben - 20);
}

void wertachsenpfeil_zeichnen(Leinwand& l, const Frequenzdiagramm& d) {
    // The tip must match the end point in wertachse_zeichnen, or the head separates from its axis.
    const int spitze = d.y_oben - 20;
    l.MoveTo(d.x0, spitze);
    l.LineTo(d.x0 - 5, spitze + 5);
    l.MoveTo(d.x0, spitze);
    l.LineTo(d.x0 + 5, spitze + 5);
}

void frequenzachse_zeichnen(Leinwand& l, const Frequenzdiagramm& d, int y) {
    const int x_e = d.x0 + breite + 10;
    l.MoveTo(d.x0 - 3, y);
    l.LineTo(x_e, y);
    l.TextOut(x_e + 4, y - 7, "f / f s");
}

void frequenzachsenpfeil_zeichnen(Leinwand& l, const Frequenzdiagramm& d, int y) {
    // The same end point as in frequenzachse_zeichnen; both have to change together.
    const int x_e = d.x0 + breite + 10;
    l.MoveTo(x_e, y);
    l.LineTo(x_e - 5, y + 5);
    l.MoveTo(x_e, y);
    l.LineTo(x_e - 5, y - 5);
}

// Dotted verticals: every tenth of the axis when it ends at fs / 2, every quarter otherwise.
// The pen stays dotted.
void senkrechtes_gitter_zeichnen(Leinwand& l, const Zustand& z, const Frequenzdiagramm& d) {
    const int teile = z.fmax_fs == 0.5L ? 10 : 4;
    l.stiftart_setzen(Stiftart::gepunktet);
    for (int j = 1; j <= teile; ++j) {
        const int x = d.x0 + Round(Real(j * breite) / teile);
        l.MoveTo(x, d.linie_unten());
        l.LineTo(x, d.linie_oben());
    }
}

// A dotted level line across the chart with its label left of it; the pen stays dotted.
void pegel_zeichnen(Leinwand& l, const Frequenzdiagramm& d, int y, int x_text,
                    const std::string& text) {
    l.stiftart_setzen(Stiftart::gepunktet);
    l.MoveTo(d.x0 - 3, y);
    l.LineTo(d.x0 + breite, y);
    l.TextOut(x_text, y - 7, text);
}

// The thick green polyline through the points 0 .. n_freq at the rows `zeile` gives; a point
// whose value is not finite is left out and breaks the line. With `pole_oben` (the
// magnitude) a point beside or on a pole takes the row betrag_pol_y above the top line
// instead, so the curve runs off the top there.
template <class Zeile>
void kurve_zeichnen(Leinwand& l, const Zustand& z, const Frequenzdiagramm& d,
                    const Ergebnisreihe& werte, bool pole_oben, Zeile zeile) {
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.stiftbreite_setzen(3);
    l.stiftfarbe_setzen(farbe_kurve);
    bool verbunden = false;
    for (int i = 0; i <= n_freq; ++i) {
        const Real v = werte[static_cast<std::size_t>(i)];
        const bool oben = pole_oben && !auf_der_kurve(z.fg_art, i);
        if (!oben && !std::isfinite(v)) {
            verbunden = false;
            continue;
        }
        const int x = frequenz_x(d, i);
        const int y = oben ? betrag_pol_y : zeile(v);
        if (verbunden)
            l.LineTo(x, y);
        else
            l.MoveTo(x, y);
        verbunden = true;
    }
    l.stiftbreite_setzen(1);
    l.stiftfarbe_setzen(z.farbe_vordergrund);
}

// In the warning colour, the frequencies where the magnitude curve runs off the top and the
// phase breaks, "Pol bei f/fs = 0.500" (the first four of them). The line stands in the free
// row at the foot of the phase chart: the window's lin/dB switch covers the foot of the
// magnitude chart.
void pole_nennen(Leinwand& l, const Zustand& z) {
    std::string liste;
    int anzahl = 0;
    for (int i = 0; i <= n_freq; ++i) {
        if (auf_der_kurve(z.fg_art, i)) continue;
        if (++anzahl > 4) {
            liste.append(", \u2026");
            break;
        }
        if (anzahl > 1) liste.append(", ");
        liste.append(text_fest(i * z.fmax_fs / n_freq, 0, 3));
    }
    if (anzahl == 0) return;
    std::string text = anzahl > 1 ? "Pole bei f/fs = " : "Pol bei f/fs = ";
    warnzeile_zeichnen(l, z, diagramm_rechts - 6, 660, text.append(liste));
}

// A chart's title and where the response is taken: on the unit circle, "für z = e" with
// the exponent jΩ raised in the smaller face, as a formula sets it (both faces are in the
// glyph tables, so the exact picture draws it like any other text).
void titel_zeichnen(Leinwand& l, int x, int y, const std::string& titel) {
    LeinwandWaechter waechter(l);
    const std::string text = titel + "  f\u00FCr z = e";
    l.TextOut(x, y, text);
    const int grundlinie = y + l.schrift().oberlaenge;
    // One pixel apart: the hook of the j reaches back under the e.
    const int xh = x + l.textbreite(text) + 1;
    l.grundschrift_waehlen(hochzahl_pixel, false);
    l.TextOut(xh, grundlinie - hochzahl_heben - l.schrift().oberlaenge, "j\u03A9");
}

// Magnitude chart
// ---------------------------------------------------------------------------------------

void betrag_linear_zeichnen(Leinwand& l, const Zustand& z, Real gmax) {
    const Frequenzdiagramm& d = betrag_diagramm;
    titel_zeichnen(l, 753, 10, "| G | / | G max |  [ lin. ]");
    for (int j = 0; j <= 10; ++j)
        pegel_zeichnen(l, d, d.y_unten - Round(Real(j * d.hoehe()) / 10), 750, linear_text(j));
    l.stiftart_setzen(Stiftart::durchgezogen);
    if (std::isnan(gmax)) return;
    kurve_zeichnen(l, z, d, z.fg_betrag, true, [&](Real v) { return betrag_linear_y(v, gmax); });
}

// The curve of the limited dB values the computation step left in fg_db_begrenzt.
void betrag_db_zeichnen(Leinwand& l, const Zustand& z, Real dmax) {
    const Frequenzdiagramm& d = betrag_diagramm;
    titel_zeichnen(l, 753, 10, "| G | / | G max |  [ log. ]");
    l.TextOut(743, 43, "0 dB");
    const int m = Round(std::trunc(std::fabs(Real(db_min) / 20)));
    for (int j = 0; j < m; ++j)
        pegel_zeichnen(l, d, d.y_unten - Round(Real(j * d.hoehe()) / m), 732, db_text(j));
    l.stiftart_setzen(Stiftart::durchgezogen);
    if (std::isnan(dmax)) return;
    kurve_zeichnen(l, z, d, z.fg_db_begrenzt, true, [&](Real v) { return betrag_db_y(v, dmax); });
}

void betrag_rahmen_zeichnen(Leinwand& l, const Zustand& z) {
    const Frequenzdiagramm& d = betrag_diagramm;
    wertachse_zeichnen(l, d);
    // The level of the maximum.
    l.MoveTo(d.x0 - 5, d.y_oben);
    l.LineTo(d.x0 + breite, d.y_oben);
    frequenzachse_zeichnen(l, d, d.y_unten);
    senkrechtes_gitter_zeichnen(l, z, d);
    l.TextOut(961, 311, fmax_text(z.fmax_fs));
    // The grid left the pen dotted; the arrow heads need a solid one.
    l.stiftart_setzen(Stiftart::durchgezogen);
    frequenzachsenpfeil_zeichnen(l, d, d.y_unten);
    l.TextOut(769, 312, "0");
    wertachsenpfeil_zeichnen(l, d);
}

// Phase chart
// ---------------------------------------------------------------------------------------

void phase_skala_zeichnen(Leinwand& l, const Frequenzdiagramm& d) {
    for (int j = 4; j >= -4; --j)
        pegel_zeichnen(l, d, d.y_unten - Round(Real((j + 4) * d.hoehe()) / 8), 728, winkel_text(j));
    l.stiftart_setzen(Stiftart::durchgezogen);
}

} // namespace

void betrag_zeichnen(Leinwand& l, const Zustand& z) {
    LeinwandWaechter waechter(l);
    l.festschrift_freigeben(); // every text here is in the base font
    l.stiftbreite_setzen(1);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.schriftfarbe_setzen(z.farbe_vordergrund);
    // The area reaches from right of the time charts' frame line to the window's edge.
    flaeche_loeschen(l, z, 730, 0, 1025, 340);
    l.Rectangle(diagramm_links, betrag_diagramm.oben, diagramm_rechts, betrag_diagramm.unten);
    const Maximum gmax = maximum_suchen(z, z.fg_betrag);
    const Maximum dmax = maximum_suchen(z, z.fg_db_begrenzt);
    l.TextOut(803, 25, betrag_max_text(gmax.geordnet));
    betrag_rahmen_zeichnen(l, z);
    if (z.fg_linear)
        betrag_linear_zeichnen(l, z, gmax.endlich);
    else
        betrag_db_zeichnen(l, z, dmax.endlich);
    if (const int i = erster_nicht_endlicher_punkt(z, z.fg_linear ? z.fg_betrag : z.fg_db_begrenzt);
        i >= 0)
        warnzeile_zeichnen(l, z, diagramm_rechts - 6, 36, nicht_endlich_ab_punkt(z, i));
    l.stiftfarbe_setzen(z.farbe_vordergrund);
}

void phase_zeichnen(Leinwand& l, const Zustand& z) {
    LeinwandWaechter waechter(l);
    const Frequenzdiagramm& d = phase_diagramm;
    const int y_mitte = phase_mitte_y;
    l.festschrift_freigeben(); // every text here is in the base font
    l.stiftbreite_setzen(1);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.schriftfarbe_setzen(z.farbe_vordergrund);
    flaeche_loeschen(l, z, diagramm_links, d.oben, diagramm_rechts, d.unten);
    l.Rectangle(diagramm_links, d.oben, diagramm_rechts, d.unten);
    wertachse_zeichnen(l, d);
    frequenzachse_zeichnen(l, d, y_mitte);
    senkrechtes_gitter_zeichnen(l, z, d);
    l.stiftart_setzen(Stiftart::durchgezogen);
    frequenzachsenpfeil_zeichnen(l, d, y_mitte);
    wertachsenpfeil_zeichnen(l, d);
    titel_zeichnen(l, 744, 349, "PHI  =  WINKEL { G }");
    phase_skala_zeichnen(l, d);
    kurve_zeichnen(l, z, d, z.fg_phi, false, [](Real v) { return phase_y(v); });
    pole_nennen(l, z);
    if (const int i = erster_nicht_endlicher_punkt(z, z.fg_phi); i >= 0)
        warnzeile_zeichnen(l, z, diagramm_rechts - 6, 349, nicht_endlich_ab_punkt(z, i));
    l.stiftfarbe_setzen(z.farbe_vordergrund);
}

std::string betrag_max_text(Real gmax) {
    return "Max { | G | } = " + text_e7(gmax);
}

std::string fmax_text(Real fmax_fs) {
    return text_fest(fmax_fs, 4, 2);
}

std::string linear_text(int j) {
    return text_fest(Real(j) / 10, 3, 1);
}

std::string db_text(int j) {
    // j counts up from the floor: with db_min = -100, j = 2 gives "-60dB".
    return std::to_string(db_min + 20 * j) + "dB";
}

std::string winkel_text(int j) {
    std::string zahl = std::to_string(45 * j);
    // Padding to the width of "-180" aligns the labels on the right: 45 becomes "  45°". It is
    // done before the degree sign is added, since size() counts bytes and the sign can take more
    // than one.
    if (zahl.size() < 4) zahl.insert(0, 4 - zahl.size(), ' ');
    return zahl + "\u00B0";
}

} // namespace taktomat
