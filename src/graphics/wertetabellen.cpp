#include "graphics/wertetabellen.h"

#include "graphics/nicht_endlich.h"

#include "model/zahltext.h"
#include "model/zeichensatz.h"

#include <cmath>

namespace taktomat {

namespace {

// Pads one-digit numbers to two characters, so 7 becomes " 7" and the columns stay aligned up to
// 99.
std::string index_text(int k) {
    std::string s = k < 10 ? " " : "";
    return s.append(std::to_string(k));
}

// The rows' face: 11 pixels high with a step of 7, so the widest row (101 characters of the
// time table, 106 of the frequency table) ends inside the frame, left of the rule's end.
constexpr int zeilenschritt = 7;

// Heading line and title in 18 x 10, the column header in 14 with the face's own step (10
// pixels: its blanks put each heading over its column of the rows), then the rule; the rows
// follow in their face, which the caller releases.
void tabellenkopf(Leinwand& l, const Zustand& z, Punkt kopf, Punkt titel, const char* titeltext,
                  Punkt spalten, const char* spaltentext, Punkt regel_bis) {
    l.festschrift_waehlen(-18, 10);
    l.TextOut(kopf.x, kopf.y, tabellen_kopfzeile(z));
    l.TextOut(titel.x, titel.y, titeltext);
    l.festschrift_freigeben();
    l.festschrift_waehlen(-14, 0);
    l.TextOut(spalten.x, spalten.y, spaltentext);
    l.festschrift_freigeben();
    l.festschrift_waehlen(-11, zeilenschritt);
    l.MoveTo(spalten.x, regel_bis.y);
    l.LineTo(regel_bis.x, regel_bis.y);
}

} // namespace

std::string tabellen_kopfzeile(const Zustand& z) {
    return "DATENSATZ NR. " + text_nummer(z.datensatz_nr) +
           "     KENNTEXT : " + cp1252_nach_utf8(z.kenntext);
}

std::string zeittabelle_zeile(const Zustand& z, int r) {
    // One row holds two samples 50 apart, so r = 0 .. 49 covers k = 0 .. 99; row 49 shows 49 and
    // 99.
    return index_text(r) + " ________" + text_tabelle(z.g[r]) + " _____" + text_tabelle(z.h[r]) +
           "     |     " + index_text(r + 50) + " ________" + text_tabelle(z.g[r + 50]) + " _____" +
           text_tabelle(z.h[r + 50]);
}

std::string frequenztabelle_zeile(const Zustand& z, int r) {
    const int p = 8 * r;
    const Frequenzpunkt art = z.fg_art[p];
    // A point beside a pole at z = 1 names the frequency it was evaluated at.
    std::string zeile = text_fest(frequenz_ausgewertet(z.fmax_fs, p, art), 6, 3);
    if (art == Frequenzpunkt::pol)
        return zeile + " _____ unendlich     _____ unendlich     _____ Pol auf dem Einheitskreis";
    return zeile + " _____" + text_tabelle(z.fg_betrag[p]) + " _____" +
           text_tabelle((z.fg_linear ? z.fg_db : z.fg_db_begrenzt)[p]) + " _____" +
           text_tabelle(z.fg_phi[p]) + " _____" + text_tabelle(z.fg_re[p]) + " _____" +
           text_tabelle(z.fg_im[p]);
}

void zeittabelle_zeichnen(Leinwand& l, const Zustand& z) {
    LeinwandWaechter waechter(l);
    tabellenkopf(
        l, z, {202, 2}, {202, 20},
        "WERTETABELLEN ZUM  ZEITVERHALTEN : E I A  ( g[k] )  UND  E S A  ( h[k] )", {182, 45},
        "   k=t/Ts   g [ k ]       h [ k ]     |   k=t/Ts   g [ k ]       h [ k ]", {922, 62});
    for (int r = 0; r <= 49; ++r) l.TextOut(212, tabellenzeile_y(65, r), zeittabelle_zeile(z, r));
    l.festschrift_freigeben();
    // Beside the heading line: from which row g or h leave the range of the numbers.
    const int kg = erster_nicht_endlicher(z.g, 100), kh = erster_nicht_endlicher(z.h, 100);
    if (kg >= 0 || kh >= 0) {
        std::string text = "INF/NAN ab k = ";
        warnzeile_zeichnen(l, z, 1008, 4,
                           text.append(std::to_string(kg < 0   ? kh
                                                      : kh < 0 ? kg
                                                               : std::min(kg, kh))));
    }
}

void frequenztabelle_zeichnen(Leinwand& l, const Zustand& z) {
    LeinwandWaechter waechter(l);
    tabellenkopf(l, z, {232, 2}, {232, 21},
                 "WERTETABELLE ZUM  FREQUENZGANG   G ( z )  FÜR  z = exp(j·w·Ts)", {192, 40},
                 "f / fs     | G |      | G | / dB      PHI / °      Re { G }      Im { G }",
                 {942, 58});
    for (int r = 0; r <= 50; ++r)
        l.TextOut(192, tabellenzeile_y(55, r), frequenztabelle_zeile(z, r));
    l.festschrift_freigeben();
    // Beside the title: why rows on a multiple of fs name a frequency beside it.
    bool verschoben = false;
    for (int p = 0; p <= n_freq; p += 8) verschoben |= z.fg_art[p] == Frequenzpunkt::verschoben;
    if (verschoben) warnzeile_zeichnen(l, z, 1008, 23, "Pol bei z = 1: f/fs + 0.001");
    // Beside the heading line: from which shown point a column leaves the range (a pole on
    // the unit circle, infinite by right, does not count).
    int i = -1;
    for (const Ergebnisreihe* w :
         {&z.fg_betrag, z.fg_linear ? &z.fg_db : &z.fg_db_begrenzt, &z.fg_phi, &z.fg_re, &z.fg_im})
        for (int j = 0; j <= n_freq && (i < 0 || j < i); j += 8)
            if (z.fg_art[j] != Frequenzpunkt::pol && !std::isfinite((*w)[j])) i = j;
    if (i >= 0) {
        std::string text = "INF/NAN ab f/fs = ";
        warnzeile_zeichnen(l, z, 1008, 4, text.append(text_fest(i * z.fmax_fs / n_freq, 0, 3)));
    }
}

} // namespace taktomat
