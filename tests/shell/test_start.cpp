// Start-up: the state after activation, the controls and their places, the caption, the
// screen messages and the window's place, and the number format.

#include "fenster_hilfen.h"
#include "shell/start.h"
#include "shell/zeichenflaeche.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace taktomat {
namespace {

TEST(Start, ZustandNachDemAktivierenIstDieUebersichtVonGGleichEins) {
    GestartetesFenster g;
    const Zustand& z = g.z();
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
    EXPECT_EQ(z.kenntext, kenntext_vorgabe);
    EXPECT_EQ(z.n_zeit, 60);
    EXPECT_EQ(z.fmax_fs, 2.0L);
    EXPECT_TRUE(z.fg_linear);
    EXPECT_FALSE(z.nur_sichtbare);
    EXPECT_TRUE(z.hintergrund_hell);
    EXPECT_EQ(z.farbe_vordergrund, 0x000000u);
    EXPECT_EQ(z.farbe_hintergrund, farbe_hintergrund_hell);
    EXPECT_EQ(z.b[0], 1.0L);
    EXPECT_EQ(z.a[0], 1.0L);
    // The first redraw has computed the results: the impulse and the flat magnitude.
    EXPECT_EQ(z.g[0], 1.0L);
    EXPECT_EQ(z.g[1], 0.0L);
    EXPECT_EQ(z.h[60], 1.0L);
    EXPECT_EQ(z.fg_betrag[200], 1.0L);

    // The picture is the overview of that state, and the drawing area shows it.
    EXPECT_EQ(g.bild(), uebersicht_von(z));
    const QImage gezeigt = g.f().zeichenflaeche().grab().toImage();
    for (auto [x, y] : {std::pair{453, 200}, {871, 50}, {0, 0}, {600, 500}})
        EXPECT_EQ(gezeigt.pixel(x, y), g.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(g.pixel(453, 200), qrgb_aus_farbe(farbe_kurve));
}

TEST(Start, FenstertitelGroesseUndFarbe) {
    GestartetesFenster g;
    // The version is the program's own, the one --version prints.
    EXPECT_EQ(g.f().windowTitle(),
              QString::fromUtf8("TAKTOMAT – >>NOCH KEIN TEXT EINGEGEBEN<<[*]      [ NUR FÜR "
                                "KAUSALE FUNKTIONEN ]      Version " TAKTOMAT_VERSION));
    // The menu bar above the picture makes the window taller; below it lies the picture.
    const int menue = g.f().menuehoehe();
    EXPECT_GT(menue, 10);
    EXPECT_EQ(g.f().frameGeometry().size(), QSize(1024, 740 + menue));
    EXPECT_EQ(g.f().inhalt().geometry(), QRect(0, menue, 1024, 740));
    EXPECT_NE(g.f().minimumSize(), g.f().maximumSize()) << "the window must be resizable";
    EXPECT_EQ(g.f().massstab(), 1.0);
    EXPECT_EQ(g.f().palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(g.f().font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(g.f().font().pixelSize(), 11);
    EXPECT_EQ(g.f().zeichenflaeche().geometry(), QRect(0, 0, 1024, 740));
}

TEST(Start, SteuerelementeAnIhrenPlaetzenInStapelreihenfolge) {
    GestartetesFenster g;
    struct Ort {
        const char* name;
        QRect rechteck;
    };
    // The client area below the menu bar holds, from back to front, the drawing area lowest
    // and the controls at the layout's places.
    const std::vector<Ort> fensterkinder{{"Zeichenflaeche", {0, 0, 1024, 740}},
                                         {"Panel1", {255, 680, 235, 30}},
                                         {"Panel2", {490, 680, 201, 30}},
                                         {"Bdruck", {800, 680, 141, 30}},
                                         {"Bende", {946, 680, 69, 30}},
                                         {"Panel15", {0, 680, 255, 30}},
                                         {"Bhintergrund", {695, 680, 100, 30}},
                                         {"Pdiffgl", {0, 0, 1015, 715}},
                                         {"Psz", {0, 0, 1015, 715}},
                                         {"Ppz", {0, 0, 1015, 715}},
                                         {"RGlinear", {800, 306, 120, 30}},
                                         {"Btabende", {584, 680, 160, 30}},
                                         {"CBdatensaetze", {100, 150, 313, 22}},
                                         {"RG_hide", {912, 623, 100, 50}},
                                         {"Pbwz", {0, 0, 1015, 715}},
                                         {"Pentwurf", {0, 0, 1015, 715}},
                                         {"RG_loesung", {912, 623, 100, 50}}};
    std::vector<std::string> reihenfolge;
    for (QObject* o : g.f().inhalt().children())
        if (auto* w = qobject_cast<QWidget*>(o))
            reihenfolge.push_back(w->objectName().toStdString());
    std::vector<std::string> erwartet;
    for (const Ort& o : fensterkinder) {
        erwartet.emplace_back(o.name);
        auto* w = g.f().inhalt().findChild<QWidget*>(QString::fromLatin1(o.name),
                                                     Qt::FindDirectChildrenOnly);
        ASSERT_NE(w, nullptr) << o.name;
        EXPECT_EQ(w->geometry(), o.rechteck) << o.name;
    }
    EXPECT_EQ(reihenfolge, erwartet);

    const std::vector<Ort> panelkinder{{"CBeinwahl", {60, 5, 170, 22}},
                                       {"CBwahl", {64, 5, 129, 22}},
                                       {"CBnzeit", {50, 5, 50, 22}},
                                       {"CBfmax", {185, 5, 57, 22}}};
    for (const Ort& o : panelkinder) {
        auto* w = g.f().findChild<QWidget*>(QString::fromLatin1(o.name));
        ASSERT_NE(w, nullptr) << o.name;
        EXPECT_EQ(w->geometry(), o.rechteck) << o.name;
    }
    struct Beschriftung {
        const char* name;
        const char* text;
        QPoint ort;
        const char* panel;
    };
    for (const Beschriftung& b : {Beschriftung{"Label1", "Datensatz", {8, 9}, "Panel1"},
                                  {"Label2", "Anzeige", {10, 9}, "Panel2"},
                                  {"Label20", "N zeit = ", {10, 9}, "Panel15"},
                                  {"Label21", "f max / f s = ", {120, 9}, "Panel15"}}) {
        auto* l = g.f().findChild<QLabel*>(QString::fromLatin1(b.name));
        ASSERT_NE(l, nullptr) << b.name;
        EXPECT_EQ(l->text(), QString::fromUtf8(b.text));
        EXPECT_EQ(l->pos(), b.ort) << b.name;
        EXPECT_EQ(l->parent()->objectName(), QString::fromLatin1(b.panel));
    }
    for (auto [name, text] : {std::pair{"Bdruck", "Anzeige --> BMP- Datei"},
                              {"Bende", "Beenden"},
                              {"Bhintergrund", "Bild invertieren"},
                              {"Btabende", "Zurück zur Übersichtsgrafik"}})
        EXPECT_EQ(g.f().findChild<QPushButton*>(QString::fromLatin1(name))->text(),
                  QString::fromUtf8(text));
    EXPECT_EQ(g.st().RG_hide->title(), QStringLiteral(" Linien zeichnen "));
}

TEST(Start, ListeneintraegeUndErsteAuswahlen) {
    GestartetesFenster g;
    auto eintraege = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l.join(QLatin1Char('|')).toStdString();
    };
    Steuerelemente& st = g.st();
    EXPECT_EQ(eintraege(st.CBeinwahl),
              " Differenzengleichung| G(1/z)  Summenform| G(z)      Summenform| G(z) Produktform "
              "[kartesisch]| G(z) Produktform [polar]| Datensatz abspeichern| Datensatz einlesen "
              "| ! Datensatz endgültig löschen !|Filterentwurf");
    EXPECT_EQ(eintraege(st.CBwahl), "Übersichtsgrafik |Tabelle Zeitverhalten|Tabelle Frequenzgang "
                                    "|Pseudo 3D-Bild |G(z)||Lösungsweg g(k), h(k)");
    EXPECT_EQ(eintraege(st.CBnzeit), "120|  80|  60|  40|  30|  20|  15|  10");
    EXPECT_EQ(eintraege(st.CBfmax), "  4.00|  2.00|  1.00|  0.50|  0.25|  0.10");
    EXPECT_EQ(st.CBeinwahl->currentIndex(), 0);
    EXPECT_EQ(st.CBwahl->currentIndex(), 0);
    EXPECT_EQ(st.CBnzeit->currentIndex(), 2);
    EXPECT_EQ(st.CBfmax->currentIndex(), 1);
    // All five views show when the list drops down.
    EXPECT_EQ(st.CBwahl->maxVisibleItems(), 5);
    EXPECT_EQ(st.CBfmax->maxVisibleItems(), 6);
    EXPECT_EQ(st.CBdatensaetze->maxVisibleItems(), 20);
    for (QComboBox* c : {st.CBeinwahl, st.CBwahl, st.CBnzeit, st.CBfmax, st.CBdatensaetze})
        EXPECT_FALSE(c->isEditable()) << c->objectName().toStdString();
    EXPECT_EQ(st.RGlinear_auswahl->button(0)->text(), QStringLiteral("  linear  "));
    EXPECT_EQ(st.RGlinear_auswahl->button(1)->text(), QStringLiteral("  in  dB  "));
    EXPECT_EQ(auswahl(st.RGlinear_auswahl), 0);
    EXPECT_EQ(st.RG_hide_auswahl->button(1)->text(), QStringLiteral("nur sichtbare"));
    EXPECT_EQ(auswahl(st.RG_hide_auswahl), 0);
    // Two columns: the items of RGlinear side by side.
    EXPECT_EQ(st.RGlinear_auswahl->button(0)->y(), st.RGlinear_auswahl->button(1)->y());
    EXPECT_LT(st.RGlinear_auswahl->button(0)->x(), st.RGlinear_auswahl->button(1)->x());

    EXPECT_EQ(sichtbarkeit(st), sichtbar_uebersicht);
    for (QFrame* m : {st.Pdiffgl, st.Psz, st.Ppz, st.Pbwz})
        EXPECT_TRUE(m->isHidden()) << m->objectName().toStdString();
}

// Where the window goes on each screen, and the one message for a screen too low for the
// picture at 100 %.
TEST(Start, BildschirmmeldungUndPlatzierung) {
    struct Fall {
        const char* name;
        Bildschirm b;
        int prozent; // the start zoom; below 100 the message says it
        int links, oben;
    };
    // The window at 100 % is the picture and the menu bar above it; a lower screen takes the
    // largest whole percent whose picture, bar row and menu bar fit its free height.
    const int menue = GestartetesFenster().f().menuehoehe();
    const int hoehe = 740 + menue;
    auto passend = [menue](int frei) { return (frei - menue - 60) * 100 / 680; };
    for (const Fall& f : {
             // 768 - 28 is less than the window's height: the top stays on the screen.
             Fall{"1024x768", {1024, 768, 96.0}, 100, 0, 0},
             // Pixel density alone says nothing any more: the picture scales.
             Fall{"1280x1024 at 120 dpi", {1280, 1024, 120.0}, 100, 128, (1024 - 28 - hoehe) / 2},
             Fall{"1920x1080", {1920, 1080, 96.0}, 100, 448, (1080 - 28 - hoehe) / 2},
             // The old place would put the top above the screen.
             Fall{"1280x720", {1280, 720, 96.0}, passend(720), 128, 0},
             // The centred place would put the bottom below the free area.
             Fall{"task bar at the bottom",
                  {1280, 800, 96.0, 0, 0, 1280, 760},
                  100,
                  128,
                  760 - hoehe},
             Fall{"panel at the top", {1366, 768, 96.0, 0, 32, 1366, 736}, passend(736), 171, 32},
             // Narrower than the bar: its left edge stays on the screen.
             Fall{"800x600", {800, 600, 120.0}, passend(600), 0, 0},
         }) {
        SCOPED_TRACE(f.name);
        GestartetesFenster g(f.b);
        EXPECT_EQ(std::lround(g.f().massstab() * 100), f.prozent);
        // The information comes after the first picture.
        QApplication::processEvents();
        if (f.prozent == 100) {
            EXPECT_TRUE(g.meldungen.gezeigt.empty());
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !g.meldungen.gezeigt.empty(); }, 2000));
            ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
            EXPECT_NE(g.meldungen.gezeigt[0].text.find("auf " + std::to_string(f.prozent) +
                                                       " % verkleinert"),
                      std::string::npos)
                << g.meldungen.gezeigt[0].text;
            EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::information);
            EXPECT_EQ(g.meldungen.gezeigt[0].knoepfe, Knoepfe::ok);
        }
        EXPECT_EQ(g.f().pos(), QPoint(f.links, f.oben));
        // Every screen at least as wide as the bar holds the whole window in its free area.
        const Bereich frei = verfuegbar(f.b);
        if (frei.breite >= 1024) {
            EXPECT_TRUE(QRect(frei.links, frei.oben, frei.breite, frei.hoehe)
                            .contains(g.f().frameGeometry()))
                << g.f().frameGeometry().width() << "x" << g.f().frameGeometry().height();
        }
        // The program goes on to its overview whatever the screen.
        EXPECT_EQ(g.z().g[0], 1.0L);
    }
    EXPECT_EQ(bildschirm_meldung(0.97).value_or(""),
              "Der Bildschirm ist kleiner als das Bild in Originalgröße (1024 × 740 "
              "Bildpunkte).\rDas Fenster wurde deshalb auf 97 % verkleinert.\r\rMit Strg++ und "
              "Strg+- ändern Sie die Größe, mit Strg+0 zeigen Sie das Bild in Originalgröße (100 "
              "%).");
}

// Where the platform tells neither panels nor frame, a screen too low for 100 % with room for
// both starts the window maximised: the compositor knows the room, and neither its place nor
// the zoom keys can then take the window over the screen's edge. Its normal size is the
// zoom that room would take.
TEST(Start, OhneBekanntenRandMaximiert) {
    struct Fall {
        const char* name;
        Bildschirm b;
        int prozent; // the zoom of the window's normal size
        bool maximiert;
    };
    const int menue = GestartetesFenster().f().menuehoehe();
    auto passend = [menue](int frei) { return (frei - menue - 60) * 100 / 680; };
    // 1920 x 1080 at a scale of 1.5 is 1280 x 720.
    for (const Fall& f :
         {Fall{"wayland 1366x768",
               {1366, 768, 96.0, 0, 0, 1366, 768, true},
               passend(768 - leistenrand - titelrand),
               true},
          Fall{"wayland 1920x1080 scaled 1.5",
               {1280, 720, 96.0, 0, 0, 0, 0, true},
               passend(720 - leistenrand - titelrand),
               true},
          // An X11 desktop on Wayland that tells its work area: only the title is reckoned.
          Fall{"xwayland with a work area",
               {1366, 768, 96.0, 0, 0, 1366, 724, true},
               passend(724 - titelrand),
               true},
          Fall{"wayland 1920x1200", {1920, 1200, 96.0, 0, 0, 0, 0, true}, 100, false}}) {
        SCOPED_TRACE(f.name);
        GestartetesFenster g(f.b);
        EXPECT_EQ(g.f().isMaximized(), f.maximiert);
        const Groesse normal = fenstergroesse(f.prozent / 100.0);
        EXPECT_EQ(g.f().normalGeometry().size(), QSize(normal.breite, normal.hoehe + menue));
        QApplication::processEvents();
        // The window shows the zoom that fits it; the test's screen holds 100 % without panel
        // and frame, so the information names a smaller zoom only where one was taken.
        const double m = g.f().massstab();
        EXPECT_LE(fenstergroesse(m).hoehe + menue, g.f().height());
        if (std::lround(m * 100) < 100) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !g.meldungen.gezeigt.empty(); }, 2000));
            ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
            EXPECT_EQ(g.meldungen.gezeigt[0].text, bildschirm_meldung(m).value_or("-"));
        } else {
            EXPECT_TRUE(g.meldungen.gezeigt.empty());
        }
    }
}

// The small screen's information comes over the window, once that shows its first picture,
// not alone on an empty desktop while the window is still being shown.
TEST(Start, BildschirmmeldungUeberDemGezeigtenFenster) {
    MeldungenSkript meldungen;
    TForm1 fenster(meldungen, [] { return Bildschirm{1280, 720, 96.0}; });
    bool gemalt = false, ueber_dem_bild = false;
    fenster.zeichenflaeche().nach_erstem_bild([&] { gemalt = true; });
    meldungen.beim_zeigen = [&](const GezeigteMeldung&) {
        ueber_dem_bild = gemalt && fenster.windowHandle() != nullptr &&
                         fenster.windowHandle()->isExposed() && fenster.isVisible();
    };
    fenster.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !meldungen.gezeigt.empty(); }, 2000));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(ueber_dem_bild);
}

TEST(Start, DezimalpunktUnabhaengigVomGebietsschema) {
    // Both locales are switched before the window is created, because the start itself has to
    // bring the decimal point back. With the order reversed the test would only see its own
    // setting.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // setlocale returns null and changes nothing when the locale is not installed.
    const bool deutsch = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    GestartetesFenster g;
    // A default-constructed QLocale takes the current default, so this reads what the start has
    // set. The next line checks the C library separately, which has its own setting for functions
    // such as printf and strtod.
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    // A missing system locale is no failure, but the log tells that the C half of the test then
    // had no German setting to override.
    if (!deutsch)
        GTEST_LOG_(INFO) << "no German C locale here: only Qt's default locale was German";
}

// The documents folder from the two variables: only absolute paths count, as the XDG rules
// say; a relative one would name another folder from every working folder.
struct Ordnerfall {
    const char* name;
    const char* dokumente;
    const char* heim;
    const char* ordner; // null: none can be determined
};

class Dokumentordner : public testing::TestWithParam<Ordnerfall> {};

TEST_P(Dokumentordner, NurAbsolutePfadeZaehlen) {
    const Ordnerfall& f = GetParam();
    const std::optional<std::filesystem::path> o = dokumentordner(f.dokumente, f.heim);
    if (f.ordner == nullptr)
        EXPECT_EQ(o, std::nullopt);
    else
        EXPECT_EQ(o.value_or("-"), std::filesystem::path(f.ordner));
}

INSTANTIATE_TEST_SUITE_P(
    Start, Dokumentordner,
    testing::Values(Ordnerfall{"dokumente", "/d", "/h", "/d/TAKTOMAT"},
                    Ordnerfall{"ohne_dokumente", nullptr, "/h", "/h/TAKTOMAT"},
                    Ordnerfall{"leere_dokumente", "", "/h", "/h/TAKTOMAT"},
                    Ordnerfall{"relative_dokumente", "Dokumente", "/h", "/h/TAKTOMAT"},
                    Ordnerfall{"punkt_dokumente", "./Dokumente", "/h", "/h/TAKTOMAT"},
                    Ordnerfall{"relatives_heim", "Dokumente", "h", nullptr},
                    Ordnerfall{"nichts", nullptr, nullptr, nullptr}),
    [](const testing::TestParamInfo<Ordnerfall>& i) { return std::string(i.param.name); });

// Where the folder can't be made, the box says the system's reason in German, names the
// folder, and the working folder stays.
struct Ordnerfehlerfall {
    const char* name;
    const char* datei;     // a file made first, below the test's folder
    const char* dokumente; // XDG_DOCUMENTS_DIR below the test's folder
    const char* grund;
};

class Dokumentordnerfehler : public testing::TestWithParam<Ordnerfehlerfall> {};

TEST_P(Dokumentordnerfehler, GrundAufDeutsch) {
    namespace fs = std::filesystem;
    const Ordnerfehlerfall& f = GetParam();
    const fs::path vorher = fs::current_path();
    const fs::path ordner =
        fs::temp_directory_path() / ("taktomat-dokumente-" + std::to_string(::getpid()) + f.name);
    fs::create_directories(ordner);
    std::ofstream(ordner / f.datei) << "x";
    const char* alt = std::getenv("XDG_DOCUMENTS_DIR");
    const std::string gerettet = alt ? alt : "";
    ::setenv("XDG_DOCUMENTS_DIR", (ordner / f.dokumente).c_str(), 1);
    const std::optional<std::string> text = dokumentordner_wechseln();
    if (alt)
        ::setenv("XDG_DOCUMENTS_DIR", gerettet.c_str(), 1);
    else
        ::unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(fs::current_path(), vorher);
    fs::remove_all(ordner);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "Der Dokumentordner  " + (ordner / f.dokumente / "TAKTOMAT").string() +
                         "  kann nicht angelegt werden: " + f.grund +
                         "\r\rTAKTOMAT arbeitet im aktuellen Ordner.");
}

INSTANTIATE_TEST_SUITE_P(Start, Dokumentordnerfehler,
                         testing::Values(Ordnerfehlerfall{"datei_als_dokumente", "d", "d",
                                                          "Ein Teil des Pfades ist kein Ordner."},
                                         Ordnerfehlerfall{"datei_statt_ordner", "TAKTOMAT", ".",
                                                          "An seiner Stelle liegt eine Datei."},
                                         Ordnerfehlerfall{"datei_im_pfad", "d", "d/e",
                                                          "Ein Teil des Pfades ist kein Ordner."}),
                         [](const testing::TestParamInfo<Ordnerfehlerfall>& i) {
                             return std::string(i.param.name);
                         });

// Only Wayland, and X11 inside a Wayland session, leave panels and frames untold.
TEST(Start, RandUnbekanntNurUnterWayland) {
    struct Fall {
        const char* plattform;
        const char* wayland_anzeige;
        const char* sitzungsart;
        bool unbekannt;
    };
    for (const Fall& f :
         {Fall{"wayland", "wayland-0", "wayland", true},
          Fall{"wayland-egl", nullptr, nullptr, true}, Fall{"xcb", "wayland-0", nullptr, true},
          Fall{"xcb", nullptr, "wayland", true}, Fall{"xcb", nullptr, "x11", false},
          Fall{"xcb", "", "", false}, Fall{"offscreen", "wayland-0", "wayland", false}})
        EXPECT_EQ(rand_unbekannt(f.plattform, f.wayland_anzeige, f.sitzungsart), f.unbekannt)
            << f.plattform << " " << (f.wayland_anzeige ? f.wayland_anzeige : "-") << " "
            << (f.sitzungsart ? f.sitzungsart : "-");
}

// Before Qt starts: one German line where no display can be used, X11 where the Wayland
// display cannot be and an X11 one is there, Qt's own choice otherwise.
struct Anzeigefall {
    const char* name;
    Anzeigeumgebung u;
    const char* fehler;    // null: starts
    const char* plattform; // null: Qt chooses
    const char* hinweis;   // null: none
};

class Anzeigewahlfall : public testing::TestWithParam<Anzeigefall> {};

TEST_P(Anzeigewahlfall, EineZeileStattQtsAbbruch) {
    const Anzeigefall& f = GetParam();
    const Anzeigewahl a = anzeige_waehlen(f.u);
    auto text = [](const std::optional<std::string>& t) { return t.value_or("-"); };
    EXPECT_EQ(text(a.fehler), f.fehler ? f.fehler : "-");
    EXPECT_EQ(text(a.plattform), f.plattform ? f.plattform : "-");
    EXPECT_EQ(text(a.hinweis), f.hinweis ? f.hinweis : "-");
}

INSTANTIATE_TEST_SUITE_P(
    Start, Anzeigewahlfall,
    testing::Values(
        Anzeigefall{"nichts",
                    {},
                    "taktomat: keine grafische Anzeige gefunden (weder DISPLAY noch "
                    "WAYLAND_DISPLAY ist gesetzt).",
                    nullptr,
                    nullptr},
        Anzeigefall{"leere_variablen",
                    {nullptr, "", ""},
                    "taktomat: keine grafische Anzeige gefunden (weder DISPLAY noch "
                    "WAYLAND_DISPLAY ist gesetzt).",
                    nullptr,
                    nullptr},
        Anzeigefall{"x11", {nullptr, ":0", nullptr}, nullptr, nullptr, nullptr},
        Anzeigefall{
            "wayland", {nullptr, nullptr, "wayland-0", true, true}, nullptr, nullptr, nullptr},
        Anzeigefall{"wayland_ohne_modul",
                    {nullptr, nullptr, "wayland-0", true, false},
                    "taktomat: keine grafische Anzeige nutzbar: Qts Wayland-Anbindung fehlt "
                    "(Paket qt6-wayland), und DISPLAY ist nicht gesetzt.",
                    nullptr,
                    nullptr},
        Anzeigefall{"wayland_antwortet_nicht",
                    {nullptr, nullptr, "wayland-9", false, true},
                    "taktomat: keine grafische Anzeige nutzbar: die Wayland-Anzeige wayland-9 "
                    "nimmt keine Verbindung an, und DISPLAY ist nicht gesetzt.",
                    nullptr,
                    nullptr},
        Anzeigefall{"xwayland_ohne_modul",
                    {nullptr, ":1", "wayland-0", true, false},
                    nullptr,
                    "xcb",
                    "taktomat: Qts Wayland-Anbindung fehlt (Paket qt6-wayland); TAKTOMAT läuft "
                    "über X11 (DISPLAY :1)."},
        Anzeigefall{"xwayland_antwortet_nicht",
                    {nullptr, ":1", "wayland-9", false, true},
                    nullptr,
                    "xcb",
                    nullptr},
        Anzeigefall{"verlangt_ohne_modul",
                    {"wayland", ":1", "wayland-0", true, false},
                    "taktomat: QT_QPA_PLATFORM=wayland verlangt Wayland, aber Qts "
                    "Wayland-Anbindung fehlt (Paket qt6-wayland).",
                    nullptr,
                    nullptr},
        Anzeigefall{"verlangt_ohne_anzeige",
                    {"wayland-egl", nullptr, nullptr, false, true},
                    "taktomat: QT_QPA_PLATFORM=wayland-egl verlangt Wayland, aber die "
                    "Wayland-Anzeige wayland-0 nimmt keine Verbindung an.",
                    nullptr,
                    nullptr},
        Anzeigefall{"verlangt_mit_ausweg",
                    {"wayland;xcb", ":1", "wayland-9", false, true},
                    nullptr,
                    nullptr,
                    nullptr},
        Anzeigefall{"offscreen", {"offscreen", nullptr, nullptr}, nullptr, nullptr, nullptr}),
    [](const testing::TestParamInfo<Anzeigefall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace taktomat
