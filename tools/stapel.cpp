#include "stapel.h"

#include "ausgabepruefung.h"
#include "malerei.h"

#include "graphics/rasterleinwand.h"
#include "storage/atomar.h"
#include "storage/systemfehler.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include <sched.h>

namespace taktomat {

namespace {

// The processors this process may run on (taskset, a container's share), not all the
// machine has: more workers than that only share them and each holds its own canvas.
unsigned prozessoren() {
    cpu_set_t menge;
    if (::sched_getaffinity(0, sizeof menge, &menge) == 0 && CPU_COUNT(&menge) > 0)
        return static_cast<unsigned>(CPU_COUNT(&menge));
    return std::max(1u, std::thread::hardware_concurrency());
}

std::string ansicht_name(Ansicht a) {
    for (const Ansichtsname& n : ansichtsnamen)
        if (n.ansicht == a && n.name != nullptr) return n.name;
    return {};
}

// The shared part of a run: the next file to take, and standard error with the progress line.
class Stapellauf {
  public:
    Stapellauf(const Stapelauftrag& s, std::ostream& fehler, bool fortschritt)
        : s_(s), fehler_(fehler), fortschritt_(fortschritt) {}

    // One worker: takes the files one by one until none is left.
    void arbeiten() {
        std::optional<Rasterleinwand> l;
        if (s_.art.exaktes_bild()) l.emplace();
        for (std::size_t i = naechste_++; i < s_.dateien.size(); i = naechste_++) {
            const std::string& datei = s_.dateien[i];
            Exportergebnis e = datei_exportieren(s_.art, datei, l ? &*l : nullptr, true);
            if (e.gelungen && e.text_fehlt) {
                std::lock_guard<std::mutex> sperre(ausgabe_);
                fuer_den_maler_.push_back(i);
                continue;
            }
            if (e.gelungen) {
                const std::filesystem::path ziel = ausgabe_pfad(s_, datei);
                if (int f = atomar_schreiben(ziel, e.bytes, true, false); f != 0) {
                    e.gelungen = false;
                    e.meldungen += "taktomat-export: " + ziel.string() +
                                   " kann nicht geschrieben werden: " + fehlergrund(f) + '\n';
                }
            }
            fertig(datei, e);
        }
    }

    // The files whose pictures need a font engine this process lacks go to the painter tool,
    // all in one run of its batch form, after the others: it writes their outputs and its
    // messages name them, as this batch would.
    void maler_zeichnen() {
        if (fuer_den_maler_.empty()) return;
        std::sort(fuer_den_maler_.begin(), fuer_den_maler_.end());
        std::vector<std::string> a{"bild", ansicht_name(s_.art.ansicht), "--ausgabe",
                                   s_.ordner.string()};
        for (std::size_t i : fuer_den_maler_) a.push_back(s_.dateien[i]);
        if (s_.art.dunkel) a.emplace_back("--dunkel");
        if (s_.art.zuschneiden) a.emplace_back("--zuschneiden");
        if (s_.art.toleranz) {
            a.emplace_back("--toleranz");
            a.insert(a.end(), s_.art.toleranz_worte.begin(), s_.art.toleranz_worte.end());
        }
        Exportergebnis e;
        const Malerweg* w = malerweg();
        if (w == nullptr) {
            std::ostringstream text;
            maler_uebergeben(a, text);
            e.meldungen = text.str();
            maler_fehlt_ = true;
        } else {
            const Malerende ende = w->ausfuehren(a, e.meldungen);
            // Not started: the same reason and exit code as a single call.
            maler_fehlt_ = !ende.gestartet;
            // 1: a file failed, its root search failed or it holds values that are not
            // finite; the tool said which. Any other end (a signal, another code, or 1
            // without a word) is named here with the files it was given.
            e.gelungen = ende.gestartet && ende.code == 0 && ende.signal == 0;
            const bool erklaert = ende.code == 1 && ende.signal == 0 && !e.meldungen.empty();
            if (ende.gestartet && !e.gelungen && !erklaert) e.meldungen += malerabbruch_text(ende);
        }
        fertige_ += fuer_den_maler_.size() - 1;
        fertig(s_.dateien[fuer_den_maler_.back()], e);
    }

    // Ends the progress line; the exit code: 0 every file was exported, 2 the painter tool
    // could not be run, 1 a file failed.
    int abschliessen() {
        if (fortschritt_ && fertige_ > 0) fehler_ << '\n' << std::flush;
        if (maler_fehlt_) return 2;
        return fehlgeschlagen_ == 0 ? 0 : 1;
    }

  private:
    // The line for a painter run that ended without saying why: its files and its end.
    std::string malerabbruch_text(const Malerende& ende) const {
        std::string s = "taktomat-export: taktomat-export-maler hat ";
        for (std::size_t j = 0; j < fuer_den_maler_.size(); ++j) {
            if (j > 0) s.append(j + 1 == fuer_den_maler_.size() ? " und " : ", ");
            s.append(s_.dateien[fuer_den_maler_[j]]);
        }
        s.append(" nicht fertig gezeichnet: ");
        if (ende.signal != 0)
            s.append("abgebrochen durch das Signal ").append(std::to_string(ende.signal));
        else
            s.append("beendet mit dem Rückgabewert ").append(std::to_string(ende.code));
        return s.append(".\n");
    }

    void fertig(const std::string& datei, const Exportergebnis& e) {
        std::lock_guard<std::mutex> sperre(ausgabe_);
        ++fertige_;
        if (!e.gelungen || !e.endlich || !e.gefunden) ++fehlgeschlagen_;
        if (fortschritt_ && !e.meldungen.empty()) fehler_ << "\r\033[K";
        fehler_ << e.meldungen;
        if (fortschritt_)
            fehler_ << '\r' << fertige_ << '/' << s_.dateien.size() << ' '
                    << std::filesystem::path(datei).filename().string() << "\033[K" << std::flush;
    }

    const Stapelauftrag& s_;
    std::ostream& fehler_;
    const bool fortschritt_;
    std::atomic<std::size_t> naechste_{0};
    std::mutex ausgabe_;
    std::vector<std::size_t> fuer_den_maler_;
    std::size_t fertige_ = 0, fehlgeschlagen_ = 0;
    bool maler_fehlt_ = false;
};

} // namespace

std::filesystem::path ausgabe_pfad(const Stapelauftrag& s, const std::string& datei) {
    std::filesystem::path name = std::filesystem::path(datei).filename();
    name.replace_extension(s.art.bild() ? std::string(".").append(bildformat_name(s.art.format))
                                        : std::string(".csv"));
    return s.ordner / name;
}

int stapel_ausfuehren(const Stapelauftrag& s, std::ostream& fehler, unsigned arbeiter,
                      bool fortschritt) {
    // An output that is one of the inputs would replace it.
    const Eingabedateien eingaben(s.dateien);
    for (const std::string& datei : s.dateien)
        if (std::optional<std::string> ein = eingaben.welche(ausgabe_pfad(s, datei))) {
            fehler << eingabe_ueberschreiben_text(ausgabe_pfad(s, datei), *ein);
            return 2;
        }
    // Two inputs of one name in different folders would overwrite each other's output.
    std::map<std::filesystem::path, const std::string*> ziele;
    for (const std::string& datei : s.dateien) {
        auto [ort, neu] = ziele.emplace(ausgabe_pfad(s, datei), &datei);
        if (!neu) {
            fehler << "taktomat-export: " << *ort->second << " und " << datei << " ergäben beide "
                   << ort->first.string() << ".\n";
            return 2;
        }
    }
    // A folder that does not exist yet is made, with its parents, so a first run needs no
    // separate mkdir; a file of that name, or a place where nothing can be made, is refused.
    std::error_code fehlercode;
    if (!std::filesystem::exists(s.ordner, fehlercode) && !fehlercode)
        std::filesystem::create_directories(s.ordner, fehlercode);
    if (!std::filesystem::is_directory(s.ordner, fehlercode)) {
        fehler << "taktomat-export: " << s.ordner.string() << " ist kein Ordner.\n";
        return 1;
    }

    const Malerei* m = malerei();
    const std::shared_ptr<void> sitzung = s.art.bild() && m != nullptr ? m->sitzung() : nullptr;
    if (arbeiter == 0) arbeiter = prozessoren();
    arbeiter = static_cast<unsigned>(std::min<std::size_t>(arbeiter, s.dateien.size()));
    Stapellauf lauf(s, fehler, fortschritt);
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < arbeiter; ++i) threads.emplace_back([&lauf] { lauf.arbeiten(); });
    lauf.arbeiten();
    for (std::thread& t : threads) t.join();
    lauf.maler_zeichnen();
    return lauf.abschliessen();
}

} // namespace taktomat
