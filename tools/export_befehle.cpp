#include "export_befehle.h"

#include "antwort_befehl.h"
#include "aufruftext.h"
#include "ausgabepruefung.h"
#include "ausgabetext.h"
#include "eingang_optionen.h"
#include "entwurf_befehle.h"
#include "laden.h"
#include "loesung_befehle.h"
#include "malerei.h"

#include "stapel.h"

#include "dokument/dokument.h"
#include "dokument/zuschnitt.h"
#include "graphics/rasterleinwand.h"
#include "graphics/toleranzschema.h"
#include "storage/atomar.h"
#include "storage/systemfehler.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <variant>

namespace taktomat {

namespace {

// Writes all seven coefficients, zeros included, so the row has eight fields whatever the degree.
void koeffizienten_zeile(std::ostream& aus, const char* name, const Koeffizienten& k) {
    aus << name;
    for (int i = 0; i <= 6; ++i) aus << ',' << csv_zahl(k[i]);
    aus << '\n';
}

// Roots are counted from 1, and a multiplicity of 0 marks an unused place. After a failed search
// there may thus be no rows at all. The cast makes the multiplicity print as a plain integer.
void wurzeln_zeilen(std::ostream& aus, const char* name, const Wurzeln& re, const Wurzeln& im,
                    const Vielfachheiten& v) {
    for (int i = 1; i <= 6; ++i)
        if (v[i] > 0)
            aus << name << ',' << csv_zahl(re[i]) << ',' << csv_zahl(im[i]) << ','
                << static_cast<int>(v[i]) << '\n';
}

void produktform_schreiben(std::ostream& aus, const Zustand& z, const Umformungsfehler& suche,
                           const Exportart&) {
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

void zeit_schreiben(std::ostream& aus, const Zustand& z, const Umformungsfehler&,
                    const Exportart&) {
    aus << "k,g,h\n";
    for (int k = 0; k <= 120; ++k)
        aus << k << ',' << csv_zahl(z.g[k]) << ',' << csv_zahl(z.h[k]) << '\n';
}

void frequenz_schreiben(std::ostream& aus, const Zustand& z, const Umformungsfehler&,
                        const Exportart&) {
    aus << "i,f_fs,betrag,db,phi,re,im\n";
    // A point beside a pole at z = 1 names the frequency it was evaluated at; a pole on the
    // unit circle gives inf for betrag and db, nan for the rest.
    for (int i = 0; i <= n_freq; ++i)
        aus << i << ','
            << csv_zahl(z.fg_art[i] == Frequenzpunkt::verschoben
                            ? frequenz_ausgewertet(z.fmax_fs, i, Frequenzpunkt::verschoben)
                            : i * z.fmax_fs / n_freq)
            << ',' << csv_zahl(z.fg_betrag[i]) << ',' << csv_zahl(z.fg_db[i]) << ','
            << csv_zahl(z.fg_phi[i]) << ',' << csv_zahl(z.fg_re[i]) << ',' << csv_zahl(z.fg_im[i])
            << '\n';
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
    {"antwort", true, antwort_schreiben, nullptr, Csvinhalt::antwort},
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

// A wrong call: the whole message for standard error, or (empty) the usage text.
struct Falschaufruf {
    std::string meldung;
};

Falschaufruf falsch(std::string_view text) {
    return {std::string("taktomat-export: ").append(text).append("\n")};
}

// A file command's call once read: the kind of export and its files, with the folder of the
// batch form or the single picture's output.
struct Dateiaufruf {
    Exportart art;
    std::vector<std::string> dateien;
    std::optional<std::string> ordner;
    std::string ausgabe;
};

// The names of the formats as the messages list them: "png, svg und pdf".
std::string formatliste(std::string_view vor_name, std::string_view bindewort) {
    std::string s;
    for (std::size_t i = 0; i < bildformatnamen.size(); ++i) {
        if (i > 0) s.append(i + 1 == bildformatnamen.size() ? bindewort : ", ");
        s.append(vor_name).append(bildformatnamen[i].name);
    }
    return s;
}

// The scale of --skala: a number with "." as its decimal point (whatever the locale) from 1
// to the largest scale, or nothing.
std::optional<double> skala_lesen(const std::string& text) {
    double f = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), f);
    if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
    if (!(f >= 1 && f <= skala_max)) return std::nullopt;
    return f;
}

// The format and scale of a picture from --format (batch form) or the output's extension
// (single form) and --skala; a scale counts for PNG only, the documents are vectors.
std::optional<Falschaufruf> bildformat_festlegen(Dateiaufruf& r,
                                                 const std::optional<std::string>& format,
                                                 const std::optional<std::string>& skala) {
    if (r.ordner && format) {
        const std::optional<Bildformat> f = bildformat_namens(*format);
        if (!f)
            return falsch(std::string("--format ")
                              .append(*format)
                              .append(": unbekanntes Bildformat; möglich sind ")
                              .append(formatliste("", " und "))
                              .append("."));
        r.art.format = *f;
    } else if (!r.ordner) {
        if (format)
            return falsch("--format gilt nur mit --ausgabe ORDNER; sonst bestimmt die Endung "
                          "der Ausgabe das Bildformat.");
        const std::optional<Bildformat> f = bildformat_aus_endung(r.ausgabe);
        if (!f) {
            // A picture named like its input gets the pointed message of that case.
            if (std::optional<std::string> ein = Eingabedateien(r.dateien).welche(r.ausgabe))
                return Falschaufruf{eingabe_ueberschreiben_text(r.ausgabe, *ein)};
            return falsch(std::string(r.ausgabe)
                              .append(": unbekanntes Bildformat; die Ausgabe muss auf ")
                              .append(formatliste(".", " oder "))
                              .append(" enden."));
        }
        r.art.format = *f;
    }
    if (!skala) return std::nullopt;
    const std::optional<double> f = skala_lesen(*skala);
    if (!f)
        return falsch(std::string("--skala ")
                          .append(*skala)
                          .append(": erwartet wird eine Zahl von 1 bis ")
                          .append(std::to_string(static_cast<int>(skala_max)))
                          .append(" (mit \".\" als Dezimaltrennzeichen)."));
    if (r.art.format != Bildformat::png)
        return falsch("--skala gilt nur für PNG; SVG und PDF sind Vektorgrafiken und in jeder "
                      "Größe scharf.");
    r.art.skala = *f;
    return std::nullopt;
}

// A file command (with its view for a picture), then in any order its files and options:
// --ausgabe ORDNER for the batch form, and for pictures --dunkel, --zuschneiden, --skala F and
// (batch form only) --format NAME, each at most once. A single call takes one file, a single
// picture the file and the output.
std::variant<Dateiaufruf, Falschaufruf> dateiaufruf_lesen(const std::vector<std::string>& a) {
    std::size_t i = 0;
    std::optional<Exportart> art = exportart_lesen(a, i);
    if (!art) return Falschaufruf{};
    Dateiaufruf r{*art, {}, std::nullopt, ""};
    std::optional<std::string> format, skala;
    const bool mit_eingang = r.art.inhalt == Csvinhalt::antwort && !r.art.bild();
    Eingangsoptionen eingang;
    for (; i < a.size(); ++i) {
        const std::string& o = a[i];
        if (mit_eingang && ist_eingangsoption(o)) {
            if (i + 1 == a.size()) return falsch(o + " braucht einen Wert.");
            eingang.emplace_back(o, a[++i]);
            continue;
        }
        std::optional<std::string>* wert = o == "--ausgabe" ? &r.ordner : nullptr;
        if (r.art.bild() && o == "--format") wert = &format;
        if (r.art.bild() && o == "--skala") wert = &skala;
        if (wert != nullptr) {
            if (*wert) return falsch(o + " ist mehrfach angegeben.");
            if (i + 1 == a.size()) return falsch(o + " braucht einen Wert.");
            *wert = a[++i];
        } else if (r.art.bild() && o == "--toleranz") {
            if (r.art.toleranz) return falsch(o + " ist mehrfach angegeben.");
            std::size_t weiter = i + 1;
            std::variant<Toleranzschema, std::string> s = toleranz_lesen(a, weiter);
            if (const std::string* t = std::get_if<std::string>(&s)) return falsch(o + ": " + *t);
            r.art.toleranz = std::get<Toleranzschema>(s);
            r.art.toleranz_worte.assign(a.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                        a.begin() + static_cast<std::ptrdiff_t>(weiter));
            i = weiter - 1;
        } else if (r.art.bild() && (o == "--dunkel" || o == "--zuschneiden")) {
            bool& schalter = o == "--dunkel" ? r.art.dunkel : r.art.zuschneiden;
            if (schalter) return falsch(o + " ist mehrfach angegeben.");
            schalter = true;
        } else if (o.rfind("--", 0) == 0) {
            return Falschaufruf{};
        } else {
            r.dateien.push_back(o);
        }
    }
    const std::size_t dateien = r.ordner       ? std::max<std::size_t>(r.dateien.size(), 1)
                                : r.art.bild() ? 2
                                               : 1;
    if (r.dateien.size() != dateien) return Falschaufruf{};
    if (mit_eingang) {
        std::variant<Eingangsfolge, std::string> e = eingang_lesen(eingang);
        if (const std::string* t = std::get_if<std::string>(&e)) return falsch(*t);
        r.art.eingang = std::get<Eingangsfolge>(std::move(e));
    }
    if (!r.art.bild()) return r;
    if (r.art.toleranz && r.art.ansicht != Ansicht::uebersicht)
        return falsch("--toleranz gilt nur für die Ansicht uebersicht, die das Betragsdiagramm "
                      "zeigt.");
    if (!r.ordner) {
        r.ausgabe = r.dateien.back();
        r.dateien.pop_back();
    }
    if (std::optional<Falschaufruf> f = bildformat_festlegen(r, format, skala)) return *f;
    return r;
}

} // namespace

namespace {

std::atomic<const Malerei*> angemeldete_malerei{nullptr};
std::atomic<const Malerweg*> angemeldeter_malerweg{nullptr};

} // namespace

void malerei_anmelden(const Malerei* m) {
    angemeldete_malerei.store(m);
}

const Malerei* malerei() {
    return angemeldete_malerei.load();
}

void malerweg_anmelden(const Malerweg* w) {
    angemeldeter_malerweg.store(w);
}

const Malerweg* malerweg() {
    return angemeldeter_malerweg.load();
}

int maler_uebergeben(const std::vector<std::string>& argumente, std::ostream& fehler) {
    if (const Malerweg* w = malerweg()) return w->uebergeben(argumente, fehler);
    fehler << "taktomat-export: Dieses Bild zeichnet nur taktomat-export-maler (SVG, PDF, "
              "--skala oder ein Text außerhalb der eingebauten Schrifttabellen).\n";
    return 2;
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
    e.gefunden =
        suche->zaehler == Nullstellenfehler::keiner && suche->nenner == Nullstellenfehler::keiner;

    auto endlich_pruefen = [&] {
        const std::string text = nicht_endliche_werte(
            ausgegebene_spalten(art, d.zustand()), d.zustand(), datei_nennen ? datei + ": " : "");
        e.endlich = text.empty();
        e.meldungen += text;
    };
    if (art.bild()) {
        d.ansicht_waehlen(art.ansicht);
        // The scheme given is an overlay over the file's overview, whatever system it holds.
        const Zeichnung zeichnung = [&](Leinwand& leinwand) {
            d.zeichnen(leinwand);
            if (art.toleranz) toleranzschema_zeichnen(leinwand, d.zustand(), *art.toleranz);
        };
        const Bildausschnitt ausschnitt =
            art.zuschneiden ? zuschnitt(art.ansicht) : Bildausschnitt{};
        if (art.exaktes_bild()) {
            l->text_fehlt_zuruecksetzen();
            e.bytes = exaktes_png(zeichnung, *l, ist_bild_3d(art.ansicht), ausschnitt);
            e.text_fehlt = l->text_fehlt();
        } else if (const Malerei* m = malerei()) {
            e.bytes = m->erzeugen(art.format, zeichnung, art.skala, ausschnitt);
        } else {
            e.text_fehlt = true;
        }
        endlich_pruefen();
        return e;
    }
    d.berechnen();
    std::ostringstream aus;
    art.csv(aus, d.zustand(), *suche, art);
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
    std::variant<Dateiaufruf, Falschaufruf> gelesen = dateiaufruf_lesen(argumente);
    if (const Falschaufruf* f = std::get_if<Falschaufruf>(&gelesen)) {
        fehler << (f->meldung.empty() ? aufruf() : f->meldung);
        return 2;
    }
    Dateiaufruf& a = std::get<Dateiaufruf>(gelesen);
    // Only the painter draws these formats and scales: the whole call goes there.
    if (a.art.bild() && !a.art.exaktes_bild() && malerei() == nullptr)
        return maler_uebergeben(argumente, fehler);
    if (a.ordner)
        return stapel_ausfuehren(Stapelauftrag{a.art, *a.ordner, a.dateien}, fehler, 0,
                                 fortschritt);

    if (std::optional<std::string> ein = Eingabedateien(a.dateien).welche(a.ausgabe);
        a.art.bild() && ein) {
        fehler << eingabe_ueberschreiben_text(a.ausgabe, *ein);
        return 2;
    }
    std::shared_ptr<void> sitzung;
    std::optional<Rasterleinwand> l;
    if (a.art.bild()) {
        if (const Malerei* m = malerei()) sitzung = m->sitzung();
        if (a.art.exaktes_bild()) l.emplace();
    }
    Exportergebnis e = datei_exportieren(a.art, a.dateien[0], l ? &*l : nullptr, false);
    // Nothing is written yet: the painter tool does the whole call again.
    if (e.gelungen && e.text_fehlt) return maler_uebergeben(argumente, fehler);
    fehler << e.meldungen;
    if (!e.gelungen) return 1;
    if (!a.art.bild()) {
        aus << e.bytes;
        return e.endlich && e.gefunden ? 0 : 1;
    }
    if (int f = atomar_schreiben(a.ausgabe, e.bytes, true, false); f != 0) {
        fehler << "taktomat-export: " << a.ausgabe
               << " kann nicht geschrieben werden: " << fehlergrund(f) << '\n';
        return 1;
    }
    return e.endlich && e.gefunden ? 0 : 1;
}

} // namespace taktomat
