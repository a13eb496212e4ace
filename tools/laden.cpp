/*
 * Loads one data set file into a fresh document and turns load errors, short files and failed root
 * searches into message lines. The document overload does the work; the state overload runs it on
 * a document of its own.
 */
#include "laden.h"

#include "ausgabepruefung.h"
#include "ausgabetext.h"

#include "storage/datensatzdatei.h"

namespace taktomat {

std::optional<Umformungsfehler> datensatz_laden(const std::string& datei, bool hell,
                                                bool datei_nennen, Dokument& d,
                                                std::string& meldungen) {
    d = Dokument{};
    Zustand& z = d.zustand();
    zustand_nach_dem_start(z, hell);
    z.datensatz_nr = static_cast<std::uint8_t>(datensatz_nummer(datei).value_or(0));
    const Ladeergebnis e = d.laden(datei);
    // An empty result is kept for this case; a failed root search still returns a value, so
    // callers check both.
    if (e.fehler) {
        meldungen.append("taktomat-export: ").append(e.fehler->text).append("\n");
        return std::nullopt;
    }
    if (!e.bericht.vollstaendig()) meldungen.append(kurze_datei_warnung(datei, e.bericht));
    for (Nullstellenfehler f : {e.suche.zaehler, e.suche.nenner}) {
        if (f == Nullstellenfehler::keiner) continue;
        meldungen.append("taktomat-export: ");
        if (datei_nennen) meldungen.append(datei).append(": ");
        meldungen.append(eine_zeile(nullstellen_fehlertext(f))).append("\n");
    }
    return e.suche;
}

std::optional<Umformungsfehler> datensatz_laden(const std::string& datei, bool hell,
                                                bool datei_nennen, Zustand& z,
                                                std::string& meldungen) {
    Dokument d;
    const std::optional<Umformungsfehler> suche =
        datensatz_laden(datei, hell, datei_nennen, d, meldungen);
    // Copied after a failed load too, so the result decides whether z is usable.
    z = d.zustand();
    return suche;
}

} // namespace taktomat
