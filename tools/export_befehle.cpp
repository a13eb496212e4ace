#include "export_befehle.h"

#include "analysis/ergebnisse.h"
#include "analysis/umformung.h"
#include "graphics/koeffizienten.h"
#include "graphics/uebersicht.h"
#include "graphics/wertetabellen.h"
#include "pseudo3d/bild3d.h"
#include "storage/datensatzdatei.h"

#include <QGuiApplication>
#include <QImage>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {

namespace {

constexpr const char* aufruf =
    "Aufruf: taktomat-export produktform|zeit|frequenz DATEI.DAT\n"
    "        taktomat-export bild ANSICHT DATEI.DAT AUSGABE.png [--dunkel]\n"
    "        ANSICHT: uebersicht, zeittabelle, frequenztabelle, 3d, 3d-sichtbar\n"
    "\n"
    "Liest einen Datensatz (TAKTOMATnn.DAT) wie das Programm und schreibt CSV:\n"
    "  produktform  Nullstellen und Pole mit Vielfachheit, Konstanten, Grade und\n"
    "               die Koeffizienten b, a, c, d\n"
    "  zeit         Impulsantwort g[k] und Sprungantwort h[k] für k = 0 bis 120\n"
    "  frequenz     Frequenzgang an 401 Punkten von f/fs = 0 bis fmax/fs\n"
    "Jede reelle Zahl hat 21 gültige Stellen und \".\" als Dezimaltrennzeichen.\n"
    "\n"
    "bild schreibt eine Ansicht des Programms als PNG von 1024 x 740 Pixeln, mit\n"
    "--dunkel auf dunklem Grund: die Übersichtsgrafik, eine der Wertetabellen oder\n"
    "das Pseudo-3D-Bild von |G(z)| mit allen oder nur den sichtbaren Linien.\n";

// 21 significant digits: enough for every long double to come back bit for bit.
std::string csv_zahl(Real x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.20Le", x);
    std::string s = puffer;
    for (char& ch : s)
        if (ch == ',') ch = '.';
    return s;
}

// The box text of a failed root search as one line.
std::string eine_zeile(const std::string& text) {
    std::string zeile, teil;
    auto anhaengen = [&]() {
        auto anfang = teil.find_first_not_of(' ');
        auto ende = teil.find_last_not_of(' ');
        if (anfang != std::string::npos)
            zeile += (zeile.empty() ? "" : ": ") + teil.substr(anfang, ende - anfang + 1);
        teil.clear();
    };
    for (char ch : text) {
        if (ch == '\n' || ch == '\r')
            anhaengen();
        else
            teil.push_back(ch);
    }
    anhaengen();
    return zeile;
}

void koeffizienten_zeile(std::ostream& aus, const char* name, const Koeffizienten& k) {
    aus << name;
    for (int i = 0; i <= 6; ++i) aus << ',' << csv_zahl(k[i]);
    aus << '\n';
}

void wurzeln_zeilen(std::ostream& aus, const char* name, const Wurzeln& re, const Wurzeln& im,
                    const Vielfachheiten& v) {
    for (int i = 1; i <= 6; ++i)
        if (v[i] > 0)
            aus << name << ',' << csv_zahl(re[i]) << ',' << csv_zahl(im[i]) << ','
                << static_cast<int>(v[i]) << '\n';
}

// The text-free parts of a call, once checked.
struct Aufruf {
    std::string befehl, ansicht, datei, ausgabe;
    bool dunkel = false;
};

std::optional<Aufruf> aufruf_lesen(const std::vector<std::string>& a) {
    if (a.size() == 2 && (a[0] == "produktform" || a[0] == "zeit" || a[0] == "frequenz"))
        return Aufruf{a[0], "", a[1], "", false};
    if ((a.size() == 4 || a.size() == 5) && a[0] == "bild" &&
        (a[1] == "uebersicht" || a[1] == "zeittabelle" || a[1] == "frequenztabelle" ||
         a[1] == "3d" || a[1] == "3d-sichtbar") &&
        (a.size() == 4 || a[4] == "--dunkel"))
        return Aufruf{a[0], a[1], a[2], a[3], a.size() == 5};
    return std::nullopt;
}

// The number of a file named TAKTOMATnn.DAT, which the program shows with the data set; 0
// for any other name.
int nummer_aus_dateiname(const std::string& pfad) {
    std::string name = std::filesystem::path(pfad).filename().string();
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (name.size() == 14 && name.rfind("TAKTOMAT", 0) == 0 && name.substr(10) == ".DAT" &&
        std::isdigit(static_cast<unsigned char>(name[8])) &&
        std::isdigit(static_cast<unsigned char>(name[9])))
        return (name[8] - '0') * 10 + (name[9] - '0');
    return 0;
}

// The views as the program shows them after the view switch: the tables and the 3D image
// show the results of the overview drawn before them.
void ansicht_zeichnen(Leinwand& l, Zustand& z, const std::string& ansicht) {
    ergebnisse_berechnen(z);
    uebersicht_rendern(l, z);
    if (ansicht == "zeittabelle" || ansicht == "frequenztabelle") {
        zeichenflaeche_loeschen(l, z);
        koeffizienten_zeichnen(l, z);
        if (ansicht == "zeittabelle")
            zeittabelle_zeichnen(l, z);
        else
            frequenztabelle_zeichnen(l, z);
    } else if (ansicht != "uebersicht") {
        z.nur_sichtbare = ansicht == "3d-sichtbar";
        bild_3d_zeichnen(l, z);
    }
}

// Text needs a QGuiApplication; a batch tool has no display, so it takes the offscreen
// platform unless the caller chose one.
std::unique_ptr<QGuiApplication> grafik_starten() {
    if (QGuiApplication::instance() != nullptr) return nullptr;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        std::string ordner = "/tmp/taktomat-export-" + std::to_string(::getuid());
        ::mkdir(ordner.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", ordner.c_str(), 1);
    }
    static int argc = 1;
    static char name[] = "taktomat-export";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int export_ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler) {
    if (argumente.size() == 1 && (argumente[0] == "--help" || argumente[0] == "-h")) {
        aus << aufruf;
        return 0;
    }
    std::optional<Aufruf> a = aufruf_lesen(argumente);
    if (!a) {
        fehler << aufruf;
        return 2;
    }

    // The state as the program has it after start-up, then the program's load.
    Zustand z;
    datensatz_ruecksetzen(z);
    z.kenntext = kenntext_vorgabe;
    farbschema_setzen(z, !a->dunkel);
    z.datensatz_nr = static_cast<std::uint8_t>(nummer_aus_dateiname(a->datei));
    try {
        datensatz_datei_lesen(a->datei, z);
    } catch (const Datensatzfehler& f) {
        fehler << "taktomat-export: " << f.what() << '\n';
        return 1;
    }
    koeffizienten_umkehren(z.b, z.a, z.c, z.d);
    Umformungsfehler suche = summe_nach_produkt(z);
    for (Nullstellenfehler f : {suche.zaehler, suche.nenner})
        if (f != Nullstellenfehler::keiner)
            fehler << "taktomat-export: " << eine_zeile(nullstellen_fehlertext(f)) << '\n';

    if (a->befehl == "bild") {
        auto app = grafik_starten();
        Leinwand l;
        ansicht_zeichnen(l, z, a->ansicht);
        if (!l.bild().save(QString::fromStdString(a->ausgabe), "PNG")) {
            fehler << "taktomat-export: " << a->ausgabe << " kann nicht geschrieben werden.\n";
            return 1;
        }
        return 0;
    }

    ergebnisse_berechnen(z);

    if (a->befehl == "zeit") {
        aus << "k,g,h\n";
        for (int k = 0; k <= 120; ++k)
            aus << k << ',' << csv_zahl(z.g[k]) << ',' << csv_zahl(z.h[k]) << '\n';
    } else if (a->befehl == "frequenz") {
        aus << "i,f_fs,betrag,db,phi,re,im\n";
        for (int i = 0; i <= n_freq; ++i)
            aus << i << ',' << csv_zahl(i * z.fmax_fs / n_freq) << ',' << csv_zahl(z.fg_betrag[i])
                << ',' << csv_zahl(z.fg_db[i]) << ',' << csv_zahl(z.fg_phi[i]) << ','
                << csv_zahl(z.fg_re[i]) << ',' << csv_zahl(z.fg_im[i]) << '\n';
    } else {
        aus << "Nz," << static_cast<int>(z.Nz) << '\n' << "Qz," << csv_zahl(z.Qz) << '\n';
        wurzeln_zeilen(aus, "nullstelle", z.zo_re, z.zo_im, z.vo);
        aus << "Nn," << static_cast<int>(z.Nn) << '\n' << "Qn," << csv_zahl(z.Qn) << '\n';
        wurzeln_zeilen(aus, "pol", z.zp_re, z.zp_im, z.vp);
        koeffizienten_zeile(aus, "b", z.b);
        koeffizienten_zeile(aus, "a", z.a);
        koeffizienten_zeile(aus, "c", z.c);
        koeffizienten_zeile(aus, "d", z.d);
        aus << "erfolg," << (suche.zaehler == Nullstellenfehler::keiner ? 1 : 0) << ','
            << (suche.nenner == Nullstellenfehler::keiner ? 1 : 0) << '\n';
    }
    return 0;
}

} // namespace taktomat
