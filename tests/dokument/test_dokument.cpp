// The document: a load that fails changes nothing and says why as a value, an edit is kept
// in the history with its polar form, and the computation step's report reaches the caller
// even when an edit ran the step before the drawing did.

#include "dokument/dokument.h"
#include "gemeinsam/systeme.h"
#include "graphics/rasterleinwand.h"
#include "storage/datensatzdatei.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace taktomat {
namespace {

namespace fs = std::filesystem;

class Laden : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("taktomat-dokument-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   std::to_string(std::rand()));
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }
    fs::path datei(const char* name, const std::string& inhalt) {
        std::ofstream(ordner_ / name, std::ios::binary) << inhalt;
        return ordner_ / name;
    }
    fs::path ordner_;
};

TEST_F(Laden, FehlerKommenAlsWertUndAendernNichts) {
    struct Fall {
        const char* name;
        fs::path pfad;
        bool nicht_geoeffnet;
        const char* im_text;
    };
    const Fall faelle[] = {
        {"fehlende Datei", ordner_ / "FEHLT.DAT", true, "FEHLT.DAT kann nicht geöffnet werden: "},
        {"Ordner statt Datei", ordner_, true, "kann nicht geöffnet werden: "},
        {"keine Zahl", datei("KAPUTT.DAT", "Kenntext\r\nx\r\n"), false, "KAPUTT.DAT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Dokument d;
        d.zustand() = system_aus({1, 0.5L}, {1, -0.5L});
        d.zustand().kenntext = "VORHER";
        const Zustand vorher = d.zustand();
        const Ladeergebnis e = d.laden(f.pfad);
        ASSERT_TRUE(e.fehler.has_value());
        EXPECT_EQ(e.fehler->nicht_geoeffnet, f.nicht_geoeffnet);
        EXPECT_NE(e.fehler->text.find(f.im_text), std::string::npos) << e.fehler->text;
        if (f.nicht_geoeffnet) {
            EXPECT_FALSE(e.fehler->grund.empty());
            EXPECT_NE(e.fehler->text.find(e.fehler->grund), std::string::npos);
        }
        EXPECT_EQ(d.zustand().datensatz(), vorher.datensatz());
        EXPECT_EQ(d.zustand().kenntext, "VORHER");
    }
}

TEST_F(Laden, DateiMitAllenFormen) {
    Dokument d;
    datensatz_ruecksetzen(d.zustand());
    const Ladeergebnis e = d.laden(TAKTOMAT_BEISPIEL);
    ASSERT_FALSE(e.fehler.has_value());
    EXPECT_EQ(e.suche.zaehler, Nullstellenfehler::keiner);
    EXPECT_EQ(e.suche.nenner, Nullstellenfehler::keiner);
    // The sum and product forms follow from b and a as a completed mask leaves them, with
    // the polar form of the computation step the load kept in the history.
    Zustand z;
    datensatz_ruecksetzen(z);
    datensatz_datei_lesen(TAKTOMAT_BEISPIEL, z);
    const Zustand erwartet = system_aus(z.b, z.a);
    EXPECT_EQ(d.zustand().datensatz(), erwartet.datensatz());
}

// Deriving the product form again reports its root search only where that changes the
// product form: a failure reported once is not news the second time.
TEST(Dokument, ProduktformErneuernMeldetNurNeues) {
    Dokument d;
    d.zustand() = datensatz_aus({1, 1E4000L, 0, 0, 0, 0, 1}, {1}); // the search fails
    EXPECT_FALSE(d.produktform_erneuern().has_value());
    const Datensatz gescheitert = d.zustand();

    d.zustand() = datensatz_aus({1, -0.5L}, {1, 0.25L});
    d.zustand().zo_re[1] = 0.3L; // a product form that does not fit the sum form
    const std::optional<Umformungsfehler> f = d.produktform_erneuern();
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->zaehler, Nullstellenfehler::keiner);
    EXPECT_EQ(d.zustand().datensatz(), system_aus({1, -0.5L}, {1, 0.25L}).datensatz());

    d.zustand().datensatz() = gescheitert;
    d.zustand().zo_re[1] = 0.9L, d.zustand().vo[1] = 1;
    const std::optional<Umformungsfehler> g = d.produktform_erneuern();
    ASSERT_TRUE(g.has_value());
    EXPECT_NE(g->zaehler, Nullstellenfehler::keiner);
    EXPECT_EQ(d.zustand().datensatz(), gescheitert);
}

TEST(Dokument, BearbeitungMitVerlaufUndBerichtDerPolarform) {
    Dokument d;
    d.zustand() = system_aus({0.2L, 0, 0.2L}, {1, -1.3L, 0.8L});
    d.berechnen();
    const Datensatz start = d.zustand();

    // A refused edit leaves the data set and the history alone.
    EXPECT_EQ(d.bearbeiten([](Zustand& z) {
        z.Qz = 5;
        return Bearbeitung("nein");
    }),
              Bearbeitung("nein"));
    d.zustand().Qz = start.Qz;
    EXPECT_FALSE(d.rueckgaengig());

    // A made edit: the history keeps it with the polar form the step derived, and the next
    // report says the polar form is new, although the edit ran the step already.
    EXPECT_FALSE(d.bearbeiten([](Zustand& z) {
        z.zp_re[1] = -0.25L;
        return Bearbeitung();
    }));
    const Datensatz bearbeitet = d.zustand();
    EXPECT_NE(bearbeitet.zp_betr, start.zp_betr);
    Rasterleinwand l;
    EXPECT_TRUE(d.zeichnen(l).polarform);
    EXPECT_FALSE(d.zeichnen(l).polarform);
    EXPECT_TRUE(d.rueckgaengig());
    EXPECT_EQ(d.zustand().datensatz(), start);
    EXPECT_TRUE(d.wiederholen());
    EXPECT_EQ(d.zustand().datensatz(), bearbeitet);
}

// Every change of the data set is one step back: a load with the Kenntext and number the
// data set had, a change made through aendern or already made on the state. The display
// settings are no edit, and a number given by a save meanwhile stays with the data set.
TEST(Dokument, JedeAenderungIstEinSchrittZurueck) {
    const Zustand anfang = [] {
        Zustand z = system_aus({1, 0.5L}, {1, -0.5L});
        z.kenntext = "VORHER";
        z.datensatz_nr = 7;
        z.fmax_fs = 0.5L;
        return z;
    }();
    struct Fall {
        const char* name;
        std::function<void(Dokument&)> aenderung;
        const char* kenntext_danach;
        int nr_danach;
    };
    const Fall faelle[] = {
        {"laden", [](Dokument& d) { ASSERT_FALSE(d.laden(TAKTOMAT_BEISPIEL, 1).fehler); },
         "RESONANZ MIT NULLSTELLENPAAR", 1},
        {"aendern",
         [](Dokument& d) {
             d.aendern([](Zustand& z) {
                 z.datensatz() = datensatz_aus({0.2L, 0, 0.2L}, {1, -1.3L, 0.8L}).datensatz();
                 z.kenntext = "NEU";
             });
         },
         "NEU", 7},
        {"aenderung_merken",
         [](Dokument& d) {
             const Zustand vorher = d.zustand();
             d.zustand().zp_re[1] = 0.25L;
             d.zustand().kenntext = "MASKE";
             d.aenderung_merken(vorher);
         },
         "MASKE", 7},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Dokument d;
        d.zustand() = anfang;
        f.aenderung(d);
        const Zustand danach = d.zustand();
        EXPECT_NE(danach.datensatz(), anfang.datensatz());
        EXPECT_EQ(danach.kenntext, f.kenntext_danach);
        EXPECT_EQ(danach.datensatz_nr, f.nr_danach);
        // The display setting a file brought stays through undo and redo.
        const Real fmax = danach.fmax_fs;
        ASSERT_TRUE(d.rueckgaengig());
        EXPECT_EQ(d.zustand().datensatz(), anfang.datensatz());
        EXPECT_EQ(d.zustand().kenntext, "VORHER");
        EXPECT_EQ(d.zustand().datensatz_nr, 7);
        EXPECT_EQ(d.zustand().fmax_fs, fmax);
        EXPECT_FALSE(d.rueckgaengig());
        ASSERT_TRUE(d.wiederholen());
        EXPECT_EQ(d.zustand().datensatz(), danach.datensatz());
        EXPECT_EQ(d.zustand().kenntext, f.kenntext_danach);
        EXPECT_EQ(d.zustand().datensatz_nr, f.nr_danach);

        // Saved under number 9, then an edit in the plan undone: the number stays.
        d.zustand().datensatz_nr = 9;
        EXPECT_FALSE(d.bearbeiten([](Zustand& z) {
            z.Qz *= 2;
            return Bearbeitung();
        }));
        ASSERT_TRUE(d.rueckgaengig());
        EXPECT_EQ(d.zustand().datensatz(), danach.datensatz());
        EXPECT_EQ(d.zustand().datensatz_nr, 9);
    }

    // A refused load and a load of the very data set there is are no step.
    Dokument d;
    d.zustand() = anfang;
    EXPECT_TRUE(d.laden("/nirgendwo/TAKTOMAT03.DAT", 3).fehler);
    EXPECT_FALSE(d.kann_rueckgaengig());
    ASSERT_FALSE(d.laden(TAKTOMAT_BEISPIEL, 1).fehler);
    ASSERT_FALSE(d.laden(TAKTOMAT_BEISPIEL, 1).fehler);
    EXPECT_TRUE(d.rueckgaengig());
    EXPECT_FALSE(d.kann_rueckgaengig());
}

TEST(Dokument, AnsichtsnamenUndListe) {
    // Every name and every list text leads back to its own row.
    int platz = 0;
    for (const Ansichtsname& n : ansichtsnamen) {
        SCOPED_TRACE(static_cast<int>(n.ansicht));
        if (n.name != nullptr) {
            EXPECT_EQ(ansicht_namens(n.name), n.ansicht);
        }
        if (n.listentext != nullptr) {
            EXPECT_EQ(ansicht_der_liste(platz), n.ansicht);
            ++platz;
        }
    }
    EXPECT_EQ(ansichtsliste().size(), static_cast<std::size_t>(platz));
    EXPECT_FALSE(ansicht_namens("").has_value());
    EXPECT_FALSE(ansicht_der_liste(platz).has_value());
    EXPECT_FALSE(ansicht_der_liste(-1).has_value());

    // The 3D image's line choice is part of its view.
    Dokument d;
    d.ansicht_waehlen(Ansicht::bild_3d_sichtbar);
    EXPECT_TRUE(d.zustand().nur_sichtbare);
    d.ansicht_waehlen(Ansicht::uebersicht);
    EXPECT_FALSE(d.zustand().nur_sichtbare);
}

} // namespace
} // namespace taktomat
