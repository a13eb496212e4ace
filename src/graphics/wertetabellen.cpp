#include "graphics/wertetabellen.h"

#include "graphics/nicht_endlich.h"

#include "model/zahltext.h"
#include "model/zeichensatz.h"

namespace taktomat {

namespace {

std::string index_text(int k) {
    std::string s = k < 10 ? " " : "";
    return s.append(std::to_string(k));
}

// Heading line and title in 18 x 10, the column header in 14 with the face's own step,
// then the rule in 11; the rows follow in that font, which the caller releases.
void tabellenkopf(Leinwand& l, const Zustand& z, Punkt kopf, Punkt titel, const char* titeltext,
                  Punkt spalten, const char* spaltentext, Punkt regel_bis) {
    l.festschrift_waehlen(-18, 10);
    l.TextOut(kopf.x, kopf.y, tabellen_kopfzeile(z));
    l.TextOut(titel.x, titel.y, titeltext);
    l.festschrift_freigeben();
    l.festschrift_waehlen(-14, 0);
    l.TextOut(spalten.x, spalten.y, spaltentext);
    l.festschrift_freigeben();
    l.festschrift_waehlen(-11, 0);
    l.MoveTo(spalten.x, regel_bis.y);
    l.LineTo(regel_bis.x, regel_bis.y);
}

} // namespace

std::string tabellen_kopfzeile(const Zustand& z) {
    return "DATENSATZ NR. " + text_nummer(z.datensatz_nr) +
           "     KENNTEXT : " + cp1252_nach_utf8(z.kenntext);
}

std::string zeittabelle_zeile(const Zustand& z, int r) {
    return index_text(r) + " ________" + text_tabelle(z.g[r]) + " _____" + text_tabelle(z.h[r]) +
           "     |     " + index_text(r + 50) + " ________" + text_tabelle(z.g[r + 50]) + " _____" +
           text_tabelle(z.h[r + 50]);
}

std::string frequenztabelle_zeile(const Zustand& z, int r) {
    const Real df = z.fmax_fs / n_freq;
    const int p = 8 * r;
    return text_fest(p * df, 6, 3) + " _____" + text_tabelle(z.fg_betrag[p]) + " _____" +
           text_tabelle((z.fg_linear ? z.fg_db : z.fg_db_begrenzt)[p]) + " _____" +
           text_tabelle(z.fg_phi[p]) + " _____" + text_tabelle(z.fg_re[p]) + " _____" +
           text_tabelle(z.fg_im[p]);
}

void zeittabelle_zeichnen(Leinwand& l, const Zustand& z) {
    LeinwandWaechter waechter(l);
    tabellenkopf(l, z, {202, 2}, {202, 20},
                 "WERTETABELLEN ZUM  ZEITVERHALTEN : E I A  ( g[k] )  UND  E S A  ( h[k] )",
                 {182, 45},
                 "   k=t/Ts       g [ k ]          h [ k ]       |   k=t/Ts        g [ k ]     "
                 "     h [ k ]",
                 {922, 62});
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
                 "f / fs      | G |             | G | / dB        PHI / °           Re { G }     "
                 "     Im { G }",
                 {942, 58});
    for (int r = 0; r <= 50; ++r)
        l.TextOut(192, tabellenzeile_y(55, r), frequenztabelle_zeile(z, r));
    l.festschrift_freigeben();
    // Beside the heading line: from which shown point a column leaves the range.
    int i = -1;
    for (const Ergebnisreihe* w :
         {&z.fg_betrag, z.fg_linear ? &z.fg_db : &z.fg_db_begrenzt, &z.fg_phi, &z.fg_re, &z.fg_im})
        if (const int j = erster_nicht_endlicher(*w, n_freq + 1, 8); j >= 0 && (i < 0 || j < i))
            i = j;
    if (i >= 0) {
        std::string text = "INF/NAN ab f/fs = ";
        warnzeile_zeichnen(l, z, 1008, 4, text.append(text_fest(i * z.fmax_fs / n_freq, 0, 3)));
    }
}

} // namespace taktomat
