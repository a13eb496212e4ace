// The design mask driven like a user, and the tolerance scheme it leaves over the magnitude
// chart: its place on the screen at the chart's scale, its absence from the canvas, and its
// end after an edit.

#include "fenster_hilfen.h"

#include "analysis/ergebnisse.h"
#include "export_befehle.h"
#include "graphics/toleranzschema.h"
#include "masks/entwurfsmaske.h"
#include "masks/maskensteuerung.h"
#include "shell/bildexport.h"
#include "shell/zeichenflaeche.h"
#include "storage/atomar.h"
#include "storage/datensatzdatei.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace taktomat {
namespace {

struct Entwurfsfenster : GestartetesFenster {
    Entwurfsfenster() {
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    }
    void oeffnen() { waehlen(st().CBeinwahl, listenplatz(Datensatzbefehl::filterentwurf)); }
    QComboBox* liste(const char* name) { return fenster->findChild<QComboBox*>(name); }
    QLineEdit* feld(const char* name) { return fenster->findChild<QLineEdit*>(name); }
    QPushButton* knopf(const char* name) { return fenster->findChild<QPushButton*>(name); }
    std::string fokus() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string("(keiner)");
    }
    void taste(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    void eingeben(const char* name, const char* t) {
        QTest::mouseClick(feld(name), Qt::LeftButton);
        QTest::keyClicks(feld(name), t);
        taste(Qt::Key_Tab);
    }
    void beenden() {
        QTest::mouseClick(knopf("Bentwurfende"), Qt::LeftButton);
        QApplication::processEvents();
    }
    bool maske_offen() { return fenster->findChild<QFrame*>("Pentwurf")->isVisible(); }
    QImage schirm() {
        return f().zeichenflaeche().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// The mask's design for a given method with the other values at their defaults.
Entwurf entwurf_von(int verfahren) {
    Entwurfseingabe e;
    auswahl_waehlen(e, Entwurfsauswahl::verfahren, verfahren);
    return std::get<Entwurf>(filter_entwerfen(e.parameter()));
}

constexpr int cauer = static_cast<int>(Methode::cauer);

TEST(Entwurfsmaske, DerNeunteEintragOeffnetSieUndDieAnderenBehaltenIhrePlaetze) {
    Entwurfsfenster g;
    EXPECT_EQ(g.st().CBeinwahl->count(), 9);
    EXPECT_EQ(g.st().CBeinwahl->itemText(7), QString::fromUtf8(" ! Datensatz endgültig löschen !"));
    EXPECT_EQ(g.st().CBeinwahl->itemText(8), QStringLiteral("Filterentwurf"));
    g.oeffnen();
    EXPECT_TRUE(g.maske_offen());
    EXPECT_FALSE(g.st().RGlinear->isVisible());
    ASSERT_EQ(g.fokus(), "CBverfahren");
    // Tab passes over what does not apply to a Butterworth design of given order and wraps.
    const std::vector<std::string> folge{"CBverfahren", "CBfilterart",  "CBbestimmung", "CBordnung",
                                         "Egrenze1",    "Bentwurfende", "Bentwurfreset"};
    for (std::size_t i = 1; i <= folge.size(); ++i) {
        g.taste(Qt::Key_Tab);
        EXPECT_EQ(g.fokus(), folge[i % folge.size()]) << i;
    }
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
}

TEST(Entwurfsmaske, EnterInEinerListeGehtWeiterUndRuecksetzenFragtErst) {
    Entwurfsfenster g;
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.eingeben("Egrenze1", "0.2");
    g.liste("CBverfahren")->setFocus(Qt::OtherFocusReason);
    g.taste(Qt::Key_Return);
    EXPECT_EQ(g.fokus(), "CBfilterart");
    EXPECT_EQ(g.liste("CBverfahren")->currentIndex(), cauer);
    // Nein keeps the input, Ja puts back the defaults and the focus on the first list.
    for (const Antwort a : {Antwort::nein, Antwort::ja}) {
        g.meldungen.antworten({a});
        QTest::mouseClick(g.knopf("Bentwurfreset"), Qt::LeftButton);
        const bool ja = a == Antwort::ja;
        EXPECT_EQ(g.liste("CBverfahren")->currentIndex(), ja ? 0 : cauer);
        EXPECT_EQ(g.feld("Egrenze1")->text(),
                  ja ? QStringLiteral("+1.000000E-001") : QStringLiteral("+2.000000E-001"));
        EXPECT_EQ(g.feld("Ewelligkeit")->isEnabled(), !ja);
    }
    EXPECT_EQ(g.fokus(), "CBverfahren");
    EXPECT_EQ(g.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::bestaetigung);
    EXPECT_EQ(g.meldungen.gezeigt[0].knoepfe, Knoepfe::ja_nein_endgueltig);
}

TEST(Entwurfsmaske, NurWasZumVerfahrenGehoertIstFreigegeben) {
    struct Fall {
        const char* name;
        int verfahren, bestimmung, filter, vorlage;
        std::set<std::string> frei; // besides CBverfahren and the buttons
    };
    const Fall faelle[] = {
        {"tsch1_tp",
         1,
         0,
         0,
         0,
         {"CBfilterart", "CBbestimmung", "CBordnung", "Egrenze1", "Ewelligkeit"}},
        {"cauer_bp",
         3,
         0,
         2,
         0,
         {"CBfilterart", "CBbestimmung", "CBordnung", "Egrenze1", "Egrenze2", "Ewelligkeit",
          "Edaempfung"}},
        {"tsch2_schema_bs",
         2,
         1,
         3,
         0,
         {"CBfilterart", "CBbestimmung", "Edurchlass1", "Edurchlass2", "Esperr1", "Esperr2",
          "Ewelligkeit", "Edaempfung"}},
        {"bessel", 4, 0, 0, 0, {"CBfilterart", "CBordnung", "Egrenze1"}},
        {"fir", verfahren_fir, 0, 1, 0, {"CBfilterart", "CBordnung", "CBfenster", "Egrenze1"}},
        {"resonator", verfahren_vorlage, 0, 0, 3, {"CBvorlage", "Eradius", "Ewinkel"}},
        {"mittelwert", verfahren_vorlage, 0, 0, 0, {"CBvorlage", "CBordnung"}},
    };
    for (const Fall& f : faelle) {
        Entwurfsfenster g;
        g.oeffnen();
        waehlen(g.liste("CBverfahren"), f.verfahren);
        if (g.liste("CBbestimmung")->isEnabled()) waehlen(g.liste("CBbestimmung"), f.bestimmung);
        if (g.liste("CBfilterart")->isEnabled()) waehlen(g.liste("CBfilterart"), f.filter);
        if (g.liste("CBvorlage")->isEnabled()) waehlen(g.liste("CBvorlage"), f.vorlage);
        std::set<std::string> frei;
        for (QWidget* w : g.fenster->findChild<QFrame*>("Pentwurf")->findChildren<QWidget*>()) {
            const std::string n = w->objectName().toStdString();
            if ((n.starts_with("CB") || n.starts_with("E")) && n != "CBverfahren" && w->isEnabled())
                frei.insert(n);
        }
        EXPECT_EQ(frei, f.frei) << f.name;
        // A label follows its control.
        EXPECT_EQ(g.fenster->findChild<QLabel*>("LEsperr1")->isEnabled(),
                  f.frei.contains("Esperr1"))
            << f.name;
    }
}

TEST(Entwurfsmaske, BeendenErsetztDenDatensatzUndZeigtDieUebersicht) {
    Entwurfsfenster g;
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.beenden();
    const Entwurf e = entwurf_von(cauer);
    EXPECT_FALSE(g.maske_offen());
    EXPECT_TRUE(g.st().RGlinear->isVisible());
    // G = 1 as started with counts as saved: no question.
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
    EXPECT_EQ(g.z().kenntext, "CAUER-TP N4 F.1 RP1 RS40");
    EXPECT_EQ(g.z().b, e.datensatz.b);
    EXPECT_EQ(g.z().zp_re, e.datensatz.zp_re);
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
    EXPECT_TRUE(g.f().toleranzanzeige().gilt(g.z()));
    // The loading list derives the product form again from the sum form, which may order the
    // roots anew; the system is the designed one still, and so is its scheme.
    g.f().datensatzbefehl(Datensatzbefehl::einlesen);
    if (g.st().CBdatensaetze->isVisible()) QTest::keyClick(g.st().CBdatensaetze, Qt::Key_Escape);
    ASSERT_EQ(g.f().modus(), Fenstermodus{});
    EXPECT_NE(g.z().zp_re, e.datensatz.zp_re) << "the roots in the same order: nothing shown";
    EXPECT_TRUE(g.f().toleranzanzeige().gilt(g.z()));
}

TEST(Entwurfsmaske, AblehnungenZeigenIhrenTextUndFokussierenIhrFeld) {
    struct Fall {
        const char* name;
        const char* feld;
        const char* eingabe;
        const char* text;
        const char* fokus;
    };
    const Fall faelle[] = {
        // The field's own check: the same box as in every mask, the field keeps the focus.
        {"syntax", "Egrenze1", "0,1x", "Ihre Eingabe   0.1x\renthält unzulässige Zeichen!",
         "Egrenze1"},
        // The design's refusals, shown on completion.
        {"welligkeit", "Ewelligkeit", "0", "Die Welligkeit RP = 0 dB ist nicht zulässig",
         "Ewelligkeit"},
        {"daempfung", "Edaempfung", "0.5", "Die Dämpfung RS = 0.5 dB", "Edaempfung"},
        {"grenze", "Egrenze1", "0.5", "Die Grenzfrequenz f/fs = 0.5 liegt nicht", "Egrenze1"},
    };
    for (const Fall& f : faelle) {
        Entwurfsfenster g;
        const Datensatz vorher = g.z().datensatz();
        g.oeffnen();
        waehlen(g.liste("CBverfahren"), cauer);
        g.eingeben(f.feld, f.eingabe);
        if (g.meldungen.gezeigt.empty()) g.beenden();
        ASSERT_EQ(g.meldungen.gezeigt.size(), 1u) << f.name;
        EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::fehler) << f.name;
        EXPECT_NE(g.meldungen.gezeigt[0].text.find(f.text), std::string::npos)
            << f.name << ": " << g.meldungen.gezeigt[0].text;
        EXPECT_EQ(g.fokus(), f.fokus) << f.name;
        EXPECT_TRUE(g.maske_offen()) << f.name;
        EXPECT_TRUE(g.z().datensatz() == vorher) << f.name;
    }
}

TEST(Entwurfsmaske, EinUngesicherterDatensatzWirdNurNachRueckfrageErsetzt) {
    Entwurfsfenster g;
    // An edit in the plan: the data set is no longer the one started with.
    ASSERT_FALSE(g.f().dokument().bearbeiten([](Zustand& z) -> Bearbeitung {
        z.Qz = 2;
        z.b[0] = z.c[0] = 2;
        return std::nullopt;
    }));
    const Datensatz bearbeitet = g.z().datensatz();
    g.oeffnen();
    g.meldungen.antworten({Antwort::nein});
    g.beenden();
    ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::bestaetigung);
    EXPECT_NE(g.meldungen.gezeigt[0].text.find("nicht abgespeichert"), std::string::npos);
    EXPECT_TRUE(g.maske_offen());
    EXPECT_TRUE(g.z().datensatz() == bearbeitet);
    g.meldungen.antworten({Antwort::ja});
    g.beenden();
    EXPECT_FALSE(g.maske_offen());
    EXPECT_EQ(g.z().b, entwurf_von(0).datensatz.b);
    // An unchanged design can be made again from the mask: the next one asks nothing.
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.beenden();
    EXPECT_EQ(g.meldungen.gezeigt.size(), 2u);
    EXPECT_EQ(g.z().b, entwurf_von(cauer).datensatz.b);
}

TEST(Entwurfsmaske, EscapeGibtDieEingabeAufUndLaesstDenDatensatz) {
    Entwurfsfenster g;
    const Datensatz vorher = g.z().datensatz();
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.eingeben("Egrenze1", "0.2");
    g.meldungen.antworten({Antwort::ja});
    g.taste(Qt::Key_Escape);
    EXPECT_FALSE(g.maske_offen());
    EXPECT_TRUE(g.z().datensatz() == vorher);
    g.oeffnen();
    EXPECT_EQ(g.liste("CBverfahren")->currentIndex(), 0);
    EXPECT_EQ(g.feld("Egrenze1")->text(), QStringLiteral("+1.000000E-001"));
}

// The overview of a state with the scheme over it, both on the exact canvas: what the screen
// and an export with the overlays must show.
QImage mit_schema(const Zustand& z, const Toleranzschema& s) {
    Zustand kopie = z;
    Rasterleinwand l;
    ergebnisse_berechnen(kopie);
    uebersicht_rendern(l, kopie);
    toleranzschema_zeichnen(l, kopie, s);
    return qbild(l);
}

// Whether two pictures differ somewhere, and only inside the magnitude chart's frame.
bool nur_im_betragsdiagramm_anders(const QImage& a, const QImage& b) {
    const QRect diagramm(724, 0, 1024 - 724, 341);
    bool anders = false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (!diagramm.contains(x, y)) return false;
                anders = true;
            }
    return anders;
}

QImage png_lesen(const std::filesystem::path& p) {
    return QImage(QString::fromStdString(p.string())).convertToFormat(QImage::Format_RGB32);
}

// The Cauer low-pass of the mask's defaults (N 4, edge 0.1, Rp 1 dB, Rs 40 dB) is shown with
// its scheme over the magnitude chart, in lin and in dB, on the screen only: the canvas
// never sees it.
TEST(Toleranzschema, LiegtUeberDemBetragsdiagrammUndNichtImBild) {
    Entwurfsfenster g;
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.beenden();
    const Toleranzschema s = entwurf_von(cauer).schema;
    for (const bool linear : {true, false}) {
        anklicken(g.st().RGlinear_auswahl, linear ? 0 : 1);
        ASSERT_EQ(g.z().fg_linear, linear);
        EXPECT_EQ(g.bild(), uebersicht_von(g.z())) << linear;
        EXPECT_EQ(g.schirm(), mit_schema(g.z(), s)) << linear;
        EXPECT_TRUE(nur_im_betragsdiagramm_anders(g.schirm(), g.bild())) << linear;
    }
}

// "Bild exportieren … mit den eingeblendeten Hilfen", the clipboard and the tool's
// --toleranz draw the same overlay: the export at 100 % is the screen pixel for pixel, the
// clipboard's PNG is that file, the painted picture has the same overlay, and the tool's PNG of the
// saved design with the design named on its command line is that export; without the overlays, or
// without --toleranz, the scheme is gone and nothing else differs.
TEST(Toleranzschema, ImExportInDerZwischenablageUndImWerkzeugWieAmSchirm) {
    Entwurfsfenster g;
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.beenden();
    const auto ordner = std::filesystem::temp_directory_path() /
                        ("taktomat_toleranz_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    const Zeichenflaeche& fl = g.f().zeichenflaeche();
    ASSERT_EQ(ansicht_exportieren(fl, {ordner / "mit.png", Bildformat::png}, 1, true), 0);
    ASSERT_EQ(ansicht_exportieren(fl, {ordner / "ohne.png", Bildformat::png}, 1, false), 0);
    const QImage mit = png_lesen(ordner / "mit.png"), ohne = png_lesen(ordner / "ohne.png");
    EXPECT_EQ(mit, g.schirm());
    EXPECT_EQ(ohne, g.bild());
    // The clipboard's PNG at 100 % is that export's file, byte for byte.
    const std::unique_ptr<QMimeData> kopie(ansicht_als_mime(fl, 1));
    std::ifstream datei_mit(ordner / "mit.png", std::ios::binary);
    EXPECT_EQ(kopie->data(QStringLiteral("image/png")).toStdString(),
              std::string(std::istreambuf_iterator<char>(datei_mit), {}));
    // The painted picture (the painter draws its own text) has the scheme too: against the
    // same painting without the overlays the scheme is all that differs, pixel for pixel
    // where the exact export differs.
    const QImage kopiert =
        gemaltes_bild(gezeigte_zeichnung(fl, true), 1).convertToFormat(QImage::Format_RGB32);
    const QImage gemalt_ohne =
        gemaltes_bild(gezeigte_zeichnung(fl, false), 1).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(nur_im_betragsdiagramm_anders(kopiert, gemalt_ohne));
    int abweichend = 0;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 724; x < mit.width(); ++x)
            abweichend += (mit.pixel(x, y) != ohne.pixel(x, y)) !=
                          (kopiert.pixel(x, y) != gemalt_ohne.pixel(x, y));
    EXPECT_EQ(abweichend, 0);

    // The design saved as the window has it, read by the tool.
    const auto datei = ordner / ("TAKTOMAT" + text_nummer(g.z().datensatz_nr) + ".DAT");
    ASSERT_EQ(atomar_schreiben(datei, datensatz_text(g.z()), true), 0);
    const std::vector<std::string> entwurf{"--toleranz", "cauer",       "tiefpass", "--ordnung",
                                           "4",          "--grenze",    "0.1",      "--welligkeit",
                                           "1",          "--daempfung", "40"};
    std::vector<std::string> aufruf{"bild", "uebersicht", datei.string(),
                                    (ordner / "werkzeug_ohne.png").string()};
    std::ostringstream aus, fehler;
    ASSERT_EQ(export_ausfuehren(aufruf, aus, fehler), 0) << fehler.str();
    aufruf[3] = (ordner / "werkzeug_mit.png").string();
    // The scheme's words may stand before the file names too.
    aufruf.insert(aufruf.begin() + 2, entwurf.begin(), entwurf.end());
    ASSERT_EQ(export_ausfuehren(aufruf, aus, fehler), 0) << fehler.str();
    const QImage werkzeug_mit = png_lesen(ordner / "werkzeug_mit.png");
    EXPECT_EQ(png_lesen(ordner / "werkzeug_ohne.png"), ohne);
    EXPECT_EQ(werkzeug_mit, mit);
    EXPECT_TRUE(nur_im_betragsdiagramm_anders(werkzeug_mit, ohne));
    std::filesystem::remove_all(ordner);
}

TEST(Toleranzschema, VerschwindetNachEinerBearbeitungUndUeberEinerMaske) {
    Entwurfsfenster g;
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.beenden();
    auto schattiert = [&g] { return g.schirm() != g.bild(); };
    ASSERT_TRUE(schattiert());
    // Over an open mask the chart is covered; the scheme is not painted on its way.
    waehlen(g.st().CBeinwahl, listenplatz(Datensatzbefehl::produktform_kartesisch));
    EXPECT_FALSE(schattiert());
    // Completing the cartesian mask stores the rounded field values: another system, and
    // an export with the overlays has no scheme either.
    QTest::mouseClick(g.knopf("Bgzprodende"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(g.fenster->findChild<QFrame*>("Ppz")->isVisible());
    EXPECT_FALSE(g.f().toleranzanzeige().gilt(g.z()));
    EXPECT_FALSE(schattiert());
    const Zeichenflaeche& fl = g.f().zeichenflaeche();
    EXPECT_EQ(gemaltes_bild(gezeigte_zeichnung(fl, true), 1),
              gemaltes_bild(gezeigte_zeichnung(fl, false), 1));
}

} // namespace
} // namespace taktomat
