#include "graphics/zeitdiagramme.h"

#include "graphics/nicht_endlich.h"

#include "model/zahltext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace taktomat {

namespace {

// Where one chart lies and what it says; the two charts differ only in these.
struct Zeitdiagramm {
    int oben, unten; // frame (433, oben)-(725, unten), bottom edge exclusive
    int y_unten, y_oben;
    const char* name;
    const char* titel;
    bool mit_zeitachsenende; // only the lower chart labels the end of the time axis
};

constexpr Zeitdiagramm eia_diagramm{
    0, 340, 309, 50, "g", "g ( t )   EINHEITS- IMPULS- ANTWORT  ( E I A ) ", false};
constexpr Zeitdiagramm esa_diagramm{
    339, 678, 647, 389, "h", "h ( t )   EINHEITS- SPRUNG- ANTWORT  ( E S A ) ", true};

constexpr int links = 433, rechts = 725; // frame columns, right edge exclusive
constexpr int x_null = 453;              // sample 0 and the value axis
constexpr int x_text = 513;              // left edge of the extreme labels
// The last sample lies at most here, so the axis, its arrow and the label at its end stay in
// the chart.
constexpr int zeitachse_laenge_max = 240;
constexpr int hoechster_index = 400; // g and h end here

// Widens a range to take in 0; a range that touches or spans 0 stays as it is.
void null_einschliessen(Real& max, Real& min) {
    if (max > 0 && min > 0) min = 0;
    if (max < 0 && min < 0) max = 0;
}

// The scale
// ---------------------------------------------------------------------------------------

void bereich_setzen(Zeitskala& s, const Ergebnisreihe& werte) {
    bool endlich_gefunden = false, geordnet_gefunden = false;
    for (int k = 0; k < s.anzahl; ++k) {
        const Real v = werte[static_cast<std::size_t>(k)];
        if (std::isnan(v)) continue;
        // The labels order every sample but NaN, infinities included.
        if (!geordnet_gefunden || v > s.text_max) s.text_max = v;
        if (!geordnet_gefunden || v < s.text_min) s.text_min = v;
        geordnet_gefunden = true;
        if (!std::isfinite(v)) continue;
        if (!endlich_gefunden || v > s.max) s.max = v;
        if (!endlich_gefunden || v < s.min) s.min = v;
        endlich_gefunden = true;
    }
    if (!geordnet_gefunden) s.text_max = s.text_min = std::numeric_limits<Real>::quiet_NaN();
    null_einschliessen(s.max, s.min);
    null_einschliessen(s.text_max, s.text_min);
    s.flach = s.max == s.min;
}

// Clearing the chart area
// ---------------------------------------------------------------------------------------

void flaeche_loeschen(Leinwand& l, const Zustand& z, const Zeitdiagramm& d) {
    const Farbe fenster = fensterfarbe(z);
    l.stiftfarbe_setzen(fenster);
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(fenster);
    l.Rectangle(links, d.oben, rechts, d.unten);
    l.pinselart_setzen(Pinselart::leer);
    l.stiftfarbe_setzen(z.farbe_vordergrund);
}

// The time axis on the zero line with its arrow head; the lower chart also marks
// the last sample at the bottom and says how long the axis is.
// ---------------------------------------------------------------------------------------

void zeitachse_zeichnen(Leinwand& l, const Zeitdiagramm& d, const Zeitskala& s) {
    const int x_letzt = s.spalte(s.n_zeit);
    const int x_e = x_letzt + 10;
    l.MoveTo(450, s.y0);
    l.LineTo(x_e, s.y0);
    l.LineTo(x_e - 5, s.y0 - 5);
    l.MoveTo(x_e, s.y0);
    l.LineTo(x_e - 5, s.y0 + 5);
    if (!d.mit_zeitachsenende) return;
    l.MoveTo(x_letzt, d.y_unten - 5);
    l.LineTo(x_letzt, d.y_unten + 5);
    l.TextOut(x_letzt - 10, d.y_unten + 5, zeitachsen_text(s.n_zeit));
    l.TextOut(x_null - 2, d.y_unten + 5, "0");
}

// The value axis with its arrow head
// ---------------------------------------------------------------------------------------

void wertachse_zeichnen(Leinwand& l, const Zeitdiagramm& d) {
    const int spitze = d.y_oben - 20;
    l.MoveTo(x_null, d.y_unten + 3);
    l.LineTo(x_null, spitze);
    l.LineTo(x_null - 5, spitze + 5);
    l.MoveTo(x_null, spitze);
    l.LineTo(x_null + 5, spitze + 5);
}

// Texts and frame
// ---------------------------------------------------------------------------------------

void beschriften(Leinwand& l, const Zeitdiagramm& d, const Zeitskala& s) {
    l.TextOut(441, s.y0 - 7, "0");
    l.TextOut(x_text, d.y_oben - 20, extremwert_text(d.name, "max", s.text_max));
    l.TextOut(x_text, d.y_unten + 10, extremwert_text(d.name, "min", s.text_min));
    l.Rectangle(links, d.oben, rechts, d.unten);
    l.TextOut(x_null, d.oben + 10, d.titel);
}

// Samples: a green stem from the zero line to each sample and a 3 x 3 dot on its top. A
// sample that is not finite has no row and is left out.
// ---------------------------------------------------------------------------------------

void abtastwerte_zeichnen(Leinwand& l, const Zustand& z, const Zeitskala& s,
                          const Ergebnisreihe& werte) {
    for (int k = 0; k < s.anzahl; ++k) {
        const Real v = werte[static_cast<std::size_t>(k)];
        if (!std::isfinite(v)) continue;
        const int x = s.spalte(k);
        const int y = s.zeile(v);
        l.stiftfarbe_setzen(farbe_kurve);
        l.MoveTo(x, s.y0);
        l.LineTo(x, y);
        l.stiftfarbe_setzen(z.farbe_vordergrund);
        l.Rectangle(x - 1, y - 1, x + 2, y + 2);
    }
}

void zeitdiagramm_zeichnen(Leinwand& l, const Zustand& z, const Zeitdiagramm& d,
                           const Ergebnisreihe& werte) {
    LeinwandWaechter waechter(l);
    const Zeitskala s = zeitskala_berechnen(werte, z.n_zeit, d.y_unten, d.y_oben);
    l.festschrift_freigeben(); // every text here is in the base font
    l.stiftbreite_setzen(1);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.schriftfarbe_setzen(z.farbe_vordergrund);
    flaeche_loeschen(l, z, d);
    zeitachse_zeichnen(l, d, s);
    wertachse_zeichnen(l, d);
    beschriften(l, d, s);
    abtastwerte_zeichnen(l, z, s, werte);
    if (const int k = erster_nicht_endlicher(werte, s.anzahl); k >= 0)
        warnzeile_zeichnen(l, z, rechts - 6, d.y_oben - 20, nicht_endlich_ab_k(k));
    l.stiftfarbe_setzen(z.farbe_vordergrund);
}

} // namespace

int zeitschritt(int n_zeit) {
    if (n_zeit <= 0) return 0;
    const int dx = Round(Real{240} / n_zeit);
    return n_zeit * dx <= zeitachse_laenge_max ? dx : 0;
}

Zeitskala zeitskala_berechnen(const Ergebnisreihe& s, int n_zeit, int y_unten, int y_oben) {
    Zeitskala skala;
    skala.n_zeit = std::clamp(n_zeit, 0, hoechster_index);
    skala.y_unten = y_unten;
    skala.y_oben = y_oben;
    skala.dx = zeitschritt(skala.n_zeit);
    skala.anzahl = skala.n_zeit + 1;
    bereich_setzen(skala, s);
    skala.y0 = skala.flach ? y_unten + Round(Real(y_oben - y_unten) / 2) : skala.zeile(0);
    return skala;
}

int Zeitskala::spalte(int k) const {
    if (dx > 0) return x_null + k * dx;
    if (n_zeit == 0) return x_null;
    return x_null + Round(Real(240 * k) / n_zeit);
}

int Zeitskala::zeile(Real v) const {
    if (flach) return y0;
    const Real spanne = y_oben - y_unten;
    // Extremes near the end of the real range: their difference overflows, their halves'
    // does not.
    if (!std::isfinite(max - min))
        return y_unten + Round((v / 2 - min / 2) / (max / 2 - min / 2) * spanne);
    return y_unten + Round((v - min) / (max - min) * spanne);
}

std::string extremwert_text(const char* name, const char* art, Real wert) {
    return std::string(name) + " " + art + " = " + text_e7(wert);
}

std::string zeitachsen_text(int n_zeit) {
    return "t=" + std::to_string(n_zeit) + "\u00B7T s";
}

void eia_zeichnen(Leinwand& l, const Zustand& z) {
    zeitdiagramm_zeichnen(l, z, eia_diagramm, z.g);
}

void esa_zeichnen(Leinwand& l, const Zustand& z) {
    zeitdiagramm_zeichnen(l, z, esa_diagramm, z.h);
}

} // namespace taktomat
