#include "export_befehle.h"

#include "ausgabetext.h"
#include "laden.h"
#include "loesung_befehle.h"

#include "stapel.h"

#include "analysis/ergebnisse.h"
#include "analysis/loesungstext.h"
#include "analysis/umformung.h"
#include "graphics/koeffizienten.h"
#include "graphics/loesungsweg.h"
#include "graphics/rasterleinwand.h"
#include "graphics/uebersicht.h"
#include "graphics/wertetabellen.h"
#include "pseudo3d/bild3d.h"
#include "storage/atomar.h"
#include "storage/pngdatei.h"
#include "storage/systemfehler.h"

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace taktomat {

namespace {

constexpr const char* aufruf =
    "Aufruf: taktomat-export produktform|zeit|frequenz DATEI.DAT\n"
    "        taktomat-export produktform|zeit|frequenz --ausgabe ORDNER DATEI.DAT...\n"
    "        taktomat-export bild ANSICHT DATEI.DAT AUSGABE.png [--dunkel]\n"
    "        taktomat-export bild ANSICHT --ausgabe ORDNER DATEI.DAT... [--dunkel]\n"
    "        taktomat-export partialbruch DATEI.DAT [--sprung]\n"
    "        taktomat-export loesung DATEI.DAT [--format text|markdown|latex | --werte]\n"
    "        taktomat-export --version\n"
    "        ANSICHT: uebersicht, zeittabelle, frequenztabelle, 3d, 3d-sichtbar, loesung\n"
    "\n"
    "Liest einen Datensatz (TAKTOMATnn.DAT) wie das Programm und schreibt CSV:\n"
    "  produktform  Nullstellen und Pole mit Vielfachheit, Konstanten, Grade und\n"
    "               die Koeffizienten b, a, c, d\n"
    "  zeit         Impulsantwort g[k] und Sprungantwort h[k] für k = 0 bis 120\n"
    "  frequenz     Frequenzgang an 401 Punkten von f/fs = 0 bis fmax/fs\n"
    "  partialbruch Partialbruchzerlegung von G(z), mit --sprung von H(z) = G(z)/(1 - z^-1)\n"
    "  loesung      Lösungsweg von G(z) zu g(k) und h(k) als Text, Markdown oder LaTeX;\n"
    "               mit --werte g(k) und h(k) für k = 0 bis 120 aus der geschlossenen Form\n"
    "Jede reelle Zahl hat 21 gültige Stellen und \".\" als Dezimaltrennzeichen.\n"
    "\n"
    "bild schreibt eine Ansicht des Programms als PNG von 1024 x 740 Pixeln, mit\n"
    "--dunkel auf dunklem Grund: die Übersichtsgrafik, eine der Wertetabellen oder\n"
    "das Pseudo-3D-Bild von |G(z)| mit allen oder nur den sichtbaren Linien oder\n"
    "den Lösungsweg von G(z) zu g(k).\n"
    "\n"
    "Mit --ausgabe ORDNER werden alle genannten Dateien in einem Lauf auf allen\n"
    "Prozessorkernen bearbeitet; jede Ausgabe heißt wie ihre Eingabe mit .csv oder .png\n"
    "statt der Endung und gleicht Byte für Byte der eines einzelnen Aufrufs. Eine Datei,\n"
    "die nicht bearbeitet werden kann, wird gemeldet, die übrigen werden geschrieben.\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 eine Datei war nicht zu gebrauchen oder nicht zu\n"
    "schreiben, 2 falscher Aufruf. Näheres in man taktomat-export.\n";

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
         a[1] == "3d" || a[1] == "3d-sichtbar" || a[1] == "loesung") &&
        (a.size() == 4 || a[4] == "--dunkel"))
        return Aufruf{a[0], a[1], a[2], a[3], a.size() == 5};
    return std::nullopt;
}

// The views as the program shows them after the view switch: the tables and the 3D image
// show the results of the overview drawn before them.
void ansicht_zeichnen(Leinwand& l, Zustand& z, const std::string& ansicht) {
    ergebnisse_berechnen(z);
    uebersicht_rendern(l, z);
    if (ansicht == "loesung") {
        zeichenflaeche_loeschen(l, z);
        koeffizienten_zeichnen(l, z);
        loesungsweg_zeichnen(l, z, loesungstext_bauen(z, loesungsweg_berechnen(z), false));
    } else if (ansicht == "zeittabelle" || ansicht == "frequenztabelle") {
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

bool ist_ansicht(const std::string& a) {
    return a == "uebersicht" || a == "zeittabelle" || a == "frequenztabelle" || a == "3d" ||
           a == "3d-sichtbar" || a == "loesung";
}

bool ist_csv_befehl(const std::string& a) {
    return a == "produktform" || a == "zeit" || a == "frequenz";
}

// A call with --ausgabe ORDNER: the command (and view), then the folder, --dunkel for
// pictures and the files in any order.
std::optional<Stapelauftrag> stapel_lesen(const std::vector<std::string>& a) {
    Stapelauftrag s;
    std::size_t i = 0;
    if (a.size() >= 1 && ist_csv_befehl(a[0])) {
        s.art.befehl = a[i++];
    } else if (a.size() >= 2 && a[0] == "bild" && ist_ansicht(a[1])) {
        s.art.befehl = a[i++];
        s.art.ansicht = a[i++];
    } else {
        return std::nullopt;
    }
    bool ordner_genannt = false;
    for (; i < a.size(); ++i) {
        if (a[i] == "--ausgabe" && !ordner_genannt && i + 1 < a.size()) {
            s.ordner = a[++i];
            ordner_genannt = true;
        } else if (a[i] == "--dunkel" && s.art.befehl == "bild" && !s.art.dunkel) {
            s.art.dunkel = true;
        } else if (a[i].rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            s.dateien.push_back(a[i]);
        }
    }
    if (!ordner_genannt || s.dateien.empty()) return std::nullopt;
    return s;
}

} // namespace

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

Exportergebnis datei_exportieren(const Exportart& art, const std::string& datei, Rasterleinwand* l,
                                 bool datei_nennen) {
    Exportergebnis e;
    Zustand z;
    const std::optional<Umformungsfehler> suche =
        datensatz_laden(datei, !art.dunkel, datei_nennen, z, e.meldungen);
    if (!suche) return e;
    e.gelungen = true;

    if (art.befehl == "bild") {
        ansicht_zeichnen(*l, z, art.ansicht);
        e.bytes = png_kodieren(l->bild());
        return e;
    }

    ergebnisse_berechnen(z);

    std::ostringstream aus;
    if (art.befehl == "zeit") {
        aus << "k,g,h\n";
        for (int k = 0; k <= 120; ++k)
            aus << k << ',' << csv_zahl(z.g[k]) << ',' << csv_zahl(z.h[k]) << '\n';
    } else if (art.befehl == "frequenz") {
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
        aus << "erfolg," << (suche->zaehler == Nullstellenfehler::keiner ? 1 : 0) << ','
            << (suche->nenner == Nullstellenfehler::keiner ? 1 : 0) << '\n';
    }
    e.bytes = aus.str();
    return e;
}

int export_ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler, bool fortschritt) {
    if (argumente.size() == 1 && (argumente[0] == "--help" || argumente[0] == "-h")) {
        aus << aufruf;
        return 0;
    }
    if (argumente.size() == 1 && argumente[0] == "--version") {
        aus << "taktomat-export " << TAKTOMAT_VERSION << '\n';
        return 0;
    }
    if (!argumente.empty() && (argumente[0] == "partialbruch" || argumente[0] == "loesung")) {
        if (std::optional<int> code = loesung_befehl(argumente, aus, fehler)) return *code;
        fehler << aufruf;
        return 2;
    }
    if (std::optional<Stapelauftrag> s = stapel_lesen(argumente))
        return stapel_ausfuehren(*s, fehler, 0, fortschritt);
    std::optional<Aufruf> a = aufruf_lesen(argumente);
    if (!a) {
        fehler << aufruf;
        return 2;
    }

    const Exportart art{a->befehl, a->ansicht, a->dunkel};
    std::unique_ptr<QGuiApplication> app;
    std::optional<Rasterleinwand> l;
    if (art.befehl == "bild") {
        app = grafik_starten();
        l.emplace();
    }
    Exportergebnis e = datei_exportieren(art, a->datei, l ? &*l : nullptr, false);
    fehler << e.meldungen;
    if (!e.gelungen) return 1;
    if (art.befehl != "bild") {
        aus << e.bytes;
        return 0;
    }
    if (int f = atomar_schreiben(a->ausgabe, e.bytes, true, false); f != 0) {
        fehler << "taktomat-export: " << a->ausgabe
               << " kann nicht geschrieben werden: " << fehlergrund(f) << '\n';
        return 1;
    }
    return 0;
}

} // namespace taktomat
