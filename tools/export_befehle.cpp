#include "export_befehle.h"

#include "ausgabepruefung.h"
#include "ausgabetext.h"
#include "entwurf_befehle.h"
#include "laden.h"
#include "loesung_befehle.h"

#include "stapel.h"

#include "dokument/dokument.h"
#include "graphics/rasterleinwand.h"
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

constexpr const char* aufruf_kopf =
    "Aufruf: taktomat-export produktform|zeit|frequenz DATEI.DAT\n"
    "        taktomat-export produktform|zeit|frequenz --ausgabe ORDNER DATEI.DAT...\n"
    "        taktomat-export bild ANSICHT DATEI.DAT AUSGABE.png [--dunkel]\n"
    "        taktomat-export bild ANSICHT --ausgabe ORDNER DATEI.DAT... [--dunkel]\n"
    "        taktomat-export partialbruch DATEI.DAT [--sprung]\n"
    "        taktomat-export loesung DATEI.DAT [--format text|markdown|latex | --werte]\n"
    "        taktomat-export entwurf ... AUSGABE.DAT (taktomat-export entwurf --help)\n"
    "        taktomat-export --version\n";
constexpr const char* aufruf_rumpf =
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
    "entwurf entwirft ein IIR- oder FIR-Filter oder eine Lehrvorlage und schreibt es als\n"
    "Datensatz; eine vorhandene Datei ersetzt es nur mit --ersetzen.\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 eine Datei war nicht zu gebrauchen oder nicht zu\n"
    "schreiben oder eine Ausgabe enthält nicht endliche Werte (sie wird geschrieben),\n"
    "2 falscher Aufruf oder eine Ausgabe ist eine der Eingaben. Näheres in\n"
    "man taktomat-export.\n";

// The usage text; the views it lists are the names of the view table.
std::string aufruf() {
    std::string s = aufruf_kopf;
    s += "        ANSICHT:";
    const char* trenner = " ";
    for (const Ansichtsname& n : ansichtsnamen) {
        if (n.name == nullptr) continue;
        s.append(trenner).append(n.name);
        trenner = ", ";
    }
    return s.append("\n").append(aufruf_rumpf);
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

void produktform_schreiben(std::ostream& aus, const Zustand& z, const Umformungsfehler& suche) {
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

void zeit_schreiben(std::ostream& aus, const Zustand& z, const Umformungsfehler&) {
    aus << "k,g,h\n";
    for (int k = 0; k <= 120; ++k)
        aus << k << ',' << csv_zahl(z.g[k]) << ',' << csv_zahl(z.h[k]) << '\n';
}

void frequenz_schreiben(std::ostream& aus, const Zustand& z, const Umformungsfehler&) {
    aus << "i,f_fs,betrag,db,phi,re,im\n";
    for (int i = 0; i <= n_freq; ++i)
        aus << i << ',' << csv_zahl(i * z.fmax_fs / n_freq) << ',' << csv_zahl(z.fg_betrag[i])
            << ',' << csv_zahl(z.fg_db[i]) << ',' << csv_zahl(z.fg_phi[i]) << ','
            << csv_zahl(z.fg_re[i]) << ',' << csv_zahl(z.fg_im[i]) << '\n';
}

std::optional<int> version_zeigen(const std::vector<std::string>& a, std::ostream& aus,
                                  std::ostream&) {
    if (a.size() != 1) return std::nullopt;
    aus << "taktomat-export " << TAKTOMAT_VERSION << '\n';
    return 0;
}

std::optional<int> hilfe_zeigen(const std::vector<std::string>& a, std::ostream& aus,
                                std::ostream&) {
    if (a.size() != 1) return std::nullopt;
    aus << aufruf();
    return 0;
}

// A command that takes the whole call: the exit code, or nothing for a wrong call.
using Befehlsaufruf = std::optional<int> (*)(const std::vector<std::string>& argumente,
                                             std::ostream& aus, std::ostream& fehler);

// The commands, the one place their names are compared. A command either turns every data
// set file it is given into one output, alone or with --ausgabe ORDNER for many (`datei`:
// its CSV writer, none for the picture), or takes the whole call (`aufruf`).
// The filter design writes a file of its own and always ends with its own exit code.
std::optional<int> entwurf_aufruf(const std::vector<std::string>& argumente, std::ostream& aus,
                                  std::ostream& fehler) {
    return entwurf_befehl(argumente, aus, fehler);
}

struct Befehlseintrag {
    const char* name;
    bool datei;
    Csvschreiber csv;
    Befehlsaufruf aufruf;
    Csvinhalt inhalt = Csvinhalt::produktform;
};

constexpr Befehlseintrag befehle[] = {
    {"produktform", true, produktform_schreiben, nullptr, Csvinhalt::produktform},
    {"zeit", true, zeit_schreiben, nullptr, Csvinhalt::zeit},
    {"frequenz", true, frequenz_schreiben, nullptr, Csvinhalt::frequenz},
    {"bild", true, nullptr, nullptr},
    {"partialbruch", false, nullptr, partialbruch_befehl},
    {"loesung", false, nullptr, loesung_befehl},
    {"entwurf", false, nullptr, entwurf_aufruf},
    {"--version", false, nullptr, version_zeigen},
    {"--help", false, nullptr, hilfe_zeigen},
    {"-h", false, nullptr, hilfe_zeigen},
};

const Befehlseintrag* befehl_namens(const std::string& name) {
    for (const Befehlseintrag& b : befehle)
        if (name == b.name) return &b;
    return nullptr;
}

// A file command with its view (for the picture) from the first arguments; `genommen` says
// how many it took.
std::optional<Exportart> exportart_lesen(const std::vector<std::string>& a, std::size_t& genommen) {
    const Befehlseintrag* b = a.empty() ? nullptr : befehl_namens(a[0]);
    if (b == nullptr || !b->datei) return std::nullopt;
    Exportart art;
    art.csv = b->csv;
    art.inhalt = b->inhalt;
    genommen = 1;
    if (art.bild()) {
        const std::optional<Ansicht> v = a.size() >= 2 ? ansicht_namens(a[1]) : std::nullopt;
        if (!v) return std::nullopt;
        art.ansicht = *v;
        genommen = 2;
    }
    return art;
}

// The text-free parts of a single call, once checked.
struct Aufruf {
    Exportart art;
    std::string datei, ausgabe;
};

// A CSV command and its file, or a picture: the view, the file, the PNG and --dunkel.
std::optional<Aufruf> aufruf_lesen(const std::vector<std::string>& a) {
    std::size_t i = 0;
    std::optional<Exportart> art = exportart_lesen(a, i);
    if (!art) return std::nullopt;
    if (!art->bild()) {
        if (a.size() != 2) return std::nullopt;
        return Aufruf{*art, a[1], ""};
    }
    if ((a.size() == 4 || a.size() == 5) && (a.size() == 4 || a[4] == "--dunkel")) {
        art->dunkel = a.size() == 5;
        return Aufruf{*art, a[2], a[3]};
    }
    return std::nullopt;
}

// A call with --ausgabe ORDNER: the command (and view), then the folder, --dunkel for
// pictures and the files in any order.
std::optional<Stapelauftrag> stapel_lesen(const std::vector<std::string>& a) {
    Stapelauftrag s;
    std::size_t i = 0;
    std::optional<Exportart> art = exportart_lesen(a, i);
    if (!art) return std::nullopt;
    s.art = *art;
    bool ordner_genannt = false;
    for (; i < a.size(); ++i) {
        if (a[i] == "--ausgabe" && !ordner_genannt && i + 1 < a.size()) {
            s.ordner = a[++i];
            ordner_genannt = true;
        } else if (a[i] == "--dunkel" && s.art.bild() && !s.art.dunkel) {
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

std::optional<Exportart> exportart_namens(const std::string& befehl, const std::string& ansicht,
                                          bool dunkel) {
    std::vector<std::string> a{befehl};
    if (!ansicht.empty()) a.push_back(ansicht);
    std::size_t genommen = 0;
    std::optional<Exportart> art = exportart_lesen(a, genommen);
    if (!art || genommen != a.size()) return std::nullopt;
    art->dunkel = dunkel;
    return art;
}

Exportergebnis datei_exportieren(const Exportart& art, const std::string& datei, Rasterleinwand* l,
                                 bool datei_nennen) {
    Exportergebnis e;
    Dokument d;
    const std::optional<Umformungsfehler> suche =
        datensatz_laden(datei, !art.dunkel, datei_nennen, d, e.meldungen);
    if (!suche) return e;
    e.gelungen = true;

    auto endlich_pruefen = [&] {
        const std::string text = nicht_endliche_werte(
            ausgegebene_spalten(art, d.zustand()), d.zustand(), datei_nennen ? datei + ": " : "");
        e.endlich = text.empty();
        e.meldungen += text;
    };
    if (art.bild()) {
        d.ansicht_waehlen(art.ansicht);
        d.zeichnen(*l);
        e.bytes = png_kodieren(l->bild());
        endlich_pruefen();
        return e;
    }
    d.berechnen();
    std::ostringstream aus;
    art.csv(aus, d.zustand(), *suche);
    e.bytes = aus.str();
    endlich_pruefen();
    return e;
}

int export_ausfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler, bool fortschritt) {
    if (const Befehlseintrag* b = argumente.empty() ? nullptr : befehl_namens(argumente[0]);
        b != nullptr && b->aufruf != nullptr) {
        if (std::optional<int> code = b->aufruf(argumente, aus, fehler)) return *code;
        fehler << aufruf();
        return 2;
    }
    if (std::optional<Stapelauftrag> s = stapel_lesen(argumente))
        return stapel_ausfuehren(*s, fehler, 0, fortschritt);
    std::optional<Aufruf> a = aufruf_lesen(argumente);
    if (!a) {
        fehler << aufruf();
        return 2;
    }

    if (std::optional<std::string> ein = Eingabedateien({a->datei}).welche(a->ausgabe);
        a->art.bild() && ein) {
        fehler << eingabe_ueberschreiben_text(a->ausgabe, *ein);
        return 2;
    }
    std::unique_ptr<QGuiApplication> app;
    std::optional<Rasterleinwand> l;
    if (a->art.bild()) {
        app = grafik_starten();
        l.emplace();
    }
    Exportergebnis e = datei_exportieren(a->art, a->datei, l ? &*l : nullptr, false);
    fehler << e.meldungen;
    if (!e.gelungen) return 1;
    if (!a->art.bild()) {
        aus << e.bytes;
        return e.endlich ? 0 : 1;
    }
    if (int f = atomar_schreiben(a->ausgabe, e.bytes, true, false); f != 0) {
        fehler << "taktomat-export: " << a->ausgabe
               << " kann nicht geschrieben werden: " << fehlergrund(f) << '\n';
        return 1;
    }
    return e.endlich ? 0 : 1;
}

} // namespace taktomat
