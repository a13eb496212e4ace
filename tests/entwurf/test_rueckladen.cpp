// Every recursive design that taktomat-export writes, read back from its own file as the
// tool's commands read it: the file holds what the table holds (or the design is refused),
// it loads, the poles of the product form are the roots of the file's own denominator, and
// |G| (which the frequency CSV, the value table and the chart all read) is that of the
// file's polynomials. The table comes from sollwerte_rueckladen.py (mpmath at 60 digits).

#include "analysis/ergebnisse.h"
#include "entwurf_befehle.h"
#include "laden.h"
#include "sollwerte_rueckladen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <numeric>
#include <sstream>
#include <unistd.h>

namespace taktomat {

// A row prints as its name, not as its bytes.
void PrintTo(const RueckladenSoll& s, std::ostream* aus) {
    *aus << s.name;
}

namespace {

using Pol = std::complex<long double>;

constexpr long double grenze = 1E-9L;

const char* const neu_erzeugen =
    "\nDer Entwurf schreibt nicht mehr, was die Tabelle hält: tests/entwurf/sollwerte_rueckladen.h "
    "neu erzeugen mit\n  /usr/bin/python3 tests/entwurf/sollwerte_rueckladen.py "
    "build/tools/taktomat-export > tests/entwurf/sollwerte_rueckladen.h";

// What went wrong over the whole table, printed once for the record: rows that do not load,
// rows whose poles or |G| miss, the worst deviations, and the worst of those within the
// limit (how much room the rows that pass leave).
struct Bilanz {
    int zeilen = 0, abgelehnt = 0, ladefehler = 0, polfehler = 0, betragsfehler = 0;
    long double pol = 0, betrag = 0, pol_gut = 0, betrag_gut = 0;
    std::string pol_zeile, betrag_zeile;
    void pol_merken(long double f, const char* zeile) {
        if (f > pol) pol = f, pol_zeile = zeile;
        if (f <= grenze) pol_gut = std::max(pol_gut, f);
    }
    void betrag_merken(long double f, const char* zeile) {
        if (f > betrag) betrag = f, betrag_zeile = zeile;
        if (f <= grenze) betrag_gut = std::max(betrag_gut, f);
    }
} bilanz;

class Umgebung : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string vorlage = (std::filesystem::temp_directory_path() / "rueckladen.XXXXXX");
        if (::mkdtemp(vorlage.data()) == nullptr) std::abort();
        ordner = vorlage;
    }
    void TearDown() override {
        std::filesystem::remove_all(ordner);
        std::cout << "[ Bilanz  ] " << bilanz.zeilen << " Zeilen, " << bilanz.abgelehnt
                  << " abgelehnt; laden nicht: " << bilanz.ladefehler
                  << ", Pole falsch: " << bilanz.polfehler
                  << ", |G| falsch: " << bilanz.betragsfehler << "; größter Polfehler "
                  << static_cast<double>(bilanz.pol) << " (" << bilanz.pol_zeile
                  << "), größter |G|-Fehler " << static_cast<double>(bilanz.betrag) << " ("
                  << bilanz.betrag_zeile << "); innerhalb der Grenze bis "
                  << static_cast<double>(bilanz.pol_gut) << " und "
                  << static_cast<double>(bilanz.betrag_gut) << "\n";
    }
    static inline std::filesystem::path ordner;
};

const auto* const umgebung = ::testing::AddGlobalTestEnvironment(new Umgebung);

std::string lesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) {
            z.push_back(text.substr(anfang));
            break;
        }
        z.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return z;
}

// Every pole of the product form, a conjugate pair in full and each as often as its
// multiplicity says.
std::vector<Pol> pole_von(const Zustand& z) {
    std::vector<Pol> p;
    for (int i = 1; i <= 6; ++i)
        for (int m = 0; m < z.vp[i]; ++m) {
            p.emplace_back(z.zp_re[i], z.zp_im[i]);
            if (z.zp_im[i] != 0) p.emplace_back(z.zp_re[i], -z.zp_im[i]);
        }
    return p;
}

// The error of a pole relative to its reference's magnitude, with 1E-3 as the least
// magnitude, so that a pole near the origin is not held to more digits than it carries.
long double polfehler(Pol ist, Pol soll) {
    return std::abs(ist - soll) / std::max(std::abs(soll), 1E-3L);
}

// The matching of the two multisets with the smallest largest error, over every order of
// the program's poles (at most 6! of them): the worst pole of that matching.
struct Zuordnung {
    long double fehler = 0;
    std::size_t soll = 0, ist = 0;
};
Zuordnung beste_zuordnung(const std::vector<Pol>& soll, const std::vector<Pol>& ist) {
    std::vector<std::size_t> ordnung(ist.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    Zuordnung beste{INFINITY, 0, 0};
    do {
        Zuordnung z{0, 0, 0};
        for (std::size_t k = 0; k < soll.size(); ++k) {
            const long double f = polfehler(ist[ordnung[k]], soll[k]);
            if (f > z.fehler) z = {f, k, ordnung[k]};
        }
        if (z.fehler < beste.fehler) beste = z;
    } while (std::next_permutation(ordnung.begin(), ordnung.end()));
    return beste;
}

std::string komplex_text(Pol p) {
    std::ostringstream s;
    s.precision(19);
    s << p.real() << (p.imag() < 0 ? " - j" : " + j") << std::fabs(p.imag());
    return s.str();
}

class Rueckladen : public ::testing::TestWithParam<RueckladenSoll> {};

TEST_P(Rueckladen, datei_traegt_den_entwurf) {
    const RueckladenSoll& s = GetParam();
    ++bilanz.zeilen;
    const std::filesystem::path datei = Umgebung::ordner / (std::string(s.name) + ".DAT");
    std::vector<std::string> aufruf{"entwurf"};
    aufruf.insert(aufruf.end(), s.argumente.begin(), s.argumente.end());
    aufruf.push_back(datei.string());
    std::ostringstream aus, fehler;
    const int ende = entwurf_befehl(aufruf, aus, fehler);

    // A design the 15-digit file can't carry is refused with a message, and nothing is written.
    if (s.ablehnung != nullptr) {
        ++bilanz.abgelehnt;
        EXPECT_EQ(ende, 1) << "Die Tabelle erwartet die Ablehnung \"" << s.ablehnung << "\""
                           << neu_erzeugen;
        EXPECT_FALSE(fehler.str().empty());
        EXPECT_FALSE(std::filesystem::exists(datei));
        return;
    }
    ASSERT_EQ(ende, 0) << "abgelehnt: " << fehler.str() << neu_erzeugen;
    const std::vector<std::string> z = zeilen(lesen(datei));
    ASSERT_GE(z.size(), 18u);
    for (std::size_t i = 0; i < 14; ++i)
        ASSERT_EQ(z[i + 1], s.koeffizienten[i]) << "Zeile " << i + 2 << neu_erzeugen;
    ASSERT_EQ(z[17], s.fmax_fs) << "Zeile 18" << neu_erzeugen;

    // Loaded as every command of the tool loads it, then the one computation step.
    Zustand zustand;
    std::string meldungen;
    const auto suche = datensatz_laden(datei.string(), true, false, zustand, meldungen);
    std::filesystem::remove(datei);
    if (!suche) {
        ++bilanz.ladefehler;
        FAIL() << "Ladefehler: " << s.name << ": " << meldungen;
    }
    ergebnisse_berechnen(zustand);

    // The zeros are not held to the table: a multiple zero of the design (Butterworth's at
    // z = -1) comes out of the 15-digit file as a tight cluster, which the root search may
    // rightly give as one multiple zero again. |G| judges them where it counts.
    const std::vector<Pol> soll(s.pole.begin(), s.pole.end());
    const std::vector<Pol> ist = pole_von(zustand);
    if (suche->nenner != Nullstellenfehler::keiner || ist.size() != soll.size()) {
        ++bilanz.polfehler;
        ADD_FAILURE() << "Polfehler: " << s.name << ": " << ist.size() << " Pole statt "
                      << soll.size() << "; " << meldungen;
    } else {
        const Zuordnung w = beste_zuordnung(soll, ist);
        bilanz.pol_merken(w.fehler, s.name);
        if (w.fehler > grenze) {
            ++bilanz.polfehler;
            ADD_FAILURE() << std::setprecision(3) << "Polfehler: " << s.name << ": Pol "
                          << komplex_text(ist[w.ist]) << ", Soll " << komplex_text(soll[w.soll])
                          << ", relativ " << static_cast<double>(w.fehler);
        }
    }

    long double schlimmst = 0;
    int punkt = 0;
    long double punkt_soll = 0;
    for (const auto& [i, wert] : s.betrag) {
        const long double f = std::fabs(zustand.fg_betrag[i] - wert) / wert;
        if (!(f <= schlimmst)) schlimmst = f, punkt = i, punkt_soll = wert;
    }
    bilanz.betrag_merken(schlimmst, s.name);
    if (!(schlimmst <= grenze)) {
        ++bilanz.betragsfehler;
        ADD_FAILURE() << std::setprecision(12) << "Betragsfehler: " << s.name << ": Punkt " << punkt
                      << " (f/fs = " << static_cast<double>(punkt * zustand.fmax_fs / n_freq)
                      << "): |G| = " << static_cast<double>(zustand.fg_betrag[punkt]) << ", Soll "
                      << static_cast<double>(punkt_soll) << ", relativ "
                      << static_cast<double>(schlimmst);
    }
}

INSTANTIATE_TEST_SUITE_P(Entwuerfe, Rueckladen, ::testing::ValuesIn(rueckladen_soll),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace taktomat
