#include "laden.h"

#include "ausgabepruefung.h"
#include "ausgabetext.h"

#include <cctype>
#include <filesystem>

namespace taktomat {

namespace {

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

} // namespace

std::optional<Umformungsfehler> datensatz_laden(const std::string& datei, bool hell,
                                                bool datei_nennen, Dokument& d,
                                                std::string& meldungen) {
    d = Dokument{};
    Zustand& z = d.zustand();
    datensatz_ruecksetzen(z);
    z.kenntext = kenntext_vorgabe;
    farbschema_setzen(z, hell);
    z.datensatz_nr = static_cast<std::uint8_t>(nummer_aus_dateiname(datei));
    const Ladeergebnis e = d.laden(datei);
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
    z = d.zustand();
    return suche;
}

} // namespace taktomat
