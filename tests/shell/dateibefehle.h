#pragma once
// The fixture of the data set command tests: a started window in a temporary working folder,
// scripted answers, data set files made and read, and the data set list picked like the user.

#include "fenster_hilfen.h"
#include "masks/datensatzbefehle.h"
#include "model/zahltext.h"

#include <QComboBox>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace taktomat {

class Dateibefehle : public FensterImOrdner {
  protected:
    // The file commands' items of CBeinwahl.
    // The file commands' places in the data-set list.
    static inline const int speichern = listenplatz(Datensatzbefehl::speichern),
                            einlesen = listenplatz(Datensatzbefehl::einlesen),
                            loeschen = listenplatz(Datensatzbefehl::loeschen);

    void antworten(std::deque<Antwort> a) {
        g_->meldungen.antworten(std::move(a));
        boxen().clear();
    }

    static void anlegen(const std::string& name, const std::string& inhalt) {
        std::ofstream(name, std::ios::binary) << inhalt;
    }
    static std::string lesen(const std::string& name) {
        std::ifstream f(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    // A data set file of 18 lines; lines from `ab` on (1-based) are left out.
    static std::string datei(const std::string& kenntext, const Koeffizienten& b,
                             const Koeffizienten& a, const std::string& modus = "LIN",
                             const std::string& n_zeit = "60",
                             const std::string& fmax = " 2.00000000000000E+0000", int ab = 19) {
        std::vector<std::string> z{kenntext};
        for (int i = 0; i <= 6; ++i) z.push_back(text_datei(b[i]));
        for (int i = 0; i <= 6; ++i) z.push_back(text_datei(a[i]));
        z.insert(z.end(), {modus, n_zeit, fmax});
        std::string s;
        for (int i = 0; i < ab - 1; ++i) s += z[static_cast<std::size_t>(i)] + "\r\n";
        return s;
    }
    std::vector<std::string> listeneintraege() {
        std::vector<std::string> e;
        for (int i = 0; i < g().st().CBdatensaetze->count(); ++i)
            e.push_back(g().st().CBdatensaetze->itemText(i).toStdString());
        return e;
    }
    // Picks the list item that begins with "  >>nn<<".
    void eintrag_waehlen(int nr) {
        char kopf[9];
        std::snprintf(kopf, sizeof kopf, "  >>%02d<<", nr);
        QComboBox* c = g().st().CBdatensaetze;
        const int i = c->findText(QString::fromLatin1(kopf), Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << kopf;
        waehlen(c, i);
    }
};

inline const Koeffizienten b_bsp{0.5L, -0.25L, 0, 0, 0, 0, 0, 0};
inline const Koeffizienten a_bsp{1, -1.5L, 0.7L, 0, 0, 0, 0, 0};

} // namespace taktomat
