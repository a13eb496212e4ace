// The design mask driven like a user, and the tolerance scheme it leaves over the magnitude
// chart: its place on the screen at the chart's scale, its absence from the canvas, and its
// end after an edit.

#include "fenster_hilfen.h"

#include "analysis/ergebnisse.h"
#include "masks/entwurfsmaske.h"
#include "masks/maskensteuerung.h"
#include "shell/toleranzschema_overlay.h"
#include "shell/zeichenflaeche.h"

#include <QLabel>
#include <QLineEdit>

#include <array>
#include <set>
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

// The scheme of the Cauer low-pass (N 4, edge 0.1, Rp 1 dB, Rs 40 dB): the stopband from
// about 0.11 to 0.5 is forbidden above -40 dB, the passband below -1 dB and above 0 dB.
TEST(Toleranzschema, LiegtUeberDemBetragsdiagrammUndNichtImBild) {
    Entwurfsfenster g;
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.beenden();
    const QImage leinwand = g.bild();
    EXPECT_EQ(leinwand, uebersicht_von(g.z()));
    const QColor grenze(200, 0, 0);
    struct Fall {
        const char* name;
        bool linear;
        int grenze_y; // the stopband's limit, -40 dB, at the chart's scale
    };
    // Linear: 0.01 of the largest value (0.99996), 304 - Round(2.54) = 301. In dB: -40 dB
    // below the top at 50, 2.54 pixels per dB: row 152.
    for (const Fall& f : {Fall{"linear", true, 301}, Fall{"db", false, 152}}) {
        anklicken(g.st().RGlinear_auswahl, f.linear ? 0 : 1);
        const QImage s = g.schirm();
        // f/fs up to 2: 0.3 lies at column 771 + Round(200 · 60 / 399) = 801.
        EXPECT_EQ(s.pixelColor(801, f.grenze_y), grenze) << f.name;
        EXPECT_NE(s.pixel(801, f.grenze_y - 20), g.pixel(801, f.grenze_y - 20)) << f.name;
        // Below the stopband's limit nothing is forbidden.
        EXPECT_EQ(s.pixel(801, f.grenze_y + 1), g.pixel(801, f.grenze_y + 1)) << f.name;
        // Its mirror image about 0.5 is shaded too; the passband's ripple band is free.
        EXPECT_NE(s.pixel(841, f.grenze_y - 20), g.pixel(841, f.grenze_y - 20)) << f.name;
        EXPECT_EQ(s.pixel(776, 52), g.pixel(776, 52)) << f.name;
        // Nothing outside the magnitude chart.
        EXPECT_EQ(s.copy(0, 0, 760, 740), g.bild().copy(0, 0, 760, 740)) << f.name;
    }
    // The canvas never saw it.
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
}

TEST(Toleranzschema, VerschwindetNachEinerBearbeitungUndUeberEinerMaske) {
    Entwurfsfenster g;
    g.oeffnen();
    waehlen(g.liste("CBverfahren"), cauer);
    g.beenden();
    auto schattiert = [&g] { return g.schirm().pixel(801, 200) != g.pixel(801, 200); };
    ASSERT_TRUE(schattiert());
    // Over an open mask the chart is covered; the scheme is not painted on its way.
    waehlen(g.st().CBeinwahl, listenplatz(Datensatzbefehl::produktform_kartesisch));
    EXPECT_FALSE(schattiert());
    // Completing the cartesian mask stores the rounded field values: another system.
    QTest::mouseClick(g.knopf("Bgzprodende"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(g.fenster->findChild<QFrame*>("Ppz")->isVisible());
    EXPECT_FALSE(g.f().toleranzanzeige().gilt(g.z()));
    EXPECT_FALSE(schattiert());
    EXPECT_EQ(g.schirm(), g.bild());
}

// The regions of each kind over G = 1 (largest value 1, linear): the passband forbidden above
// 1 (rows 40 to 50) and below -1 dB (0.891, rows 78 to 304), the stopband above -40 dB (0.01,
// rows 40 to 301); each band again at every mirror image and period the axis shows, cut at
// its end.
TEST(Toleranzschema, FlaechenJeFilterartUndFrequenzachse) {
    struct Band {
        long double f1, f2;
        int y1, y2;
    };
    const Band oben{0, 0, 40, 50}, unten{0, 0, 78, 304}, sperr{0, 0, 40, 301};
    auto band = [](Band b, long double f1, long double f2) {
        b.f1 = f1;
        b.f2 = f2;
        return b;
    };
    auto durchlass = [&](long double f1, long double f2) {
        return std::vector<Band>{band(oben, f1, f2), band(unten, f1, f2)};
    };
    struct Fall {
        const char* name;
        Toleranzschema s;
        long double fmax;
        std::vector<std::vector<Band>> baender;
    };
    auto schema = [](Filterart a, long double fd1, long double fd2, long double fs1,
                     long double fs2) {
        Toleranzschema s;
        s.art = a;
        s.durchlass = s.sperr = true;
        s.fd1 = fd1;
        s.fd2 = fd2;
        s.fs1 = fs1;
        s.fs2 = fs2;
        s.rp = 1;
        s.rs = 40;
        return s;
    };
    const Fall faelle[] = {
        {"tiefpass",
         schema(Filterart::tiefpass, 0.1L, 0, 0.15L, 0),
         0.5L,
         {durchlass(0, 0.1L), {band(sperr, 0.15L, 0.5L)}}},
        {"hochpass_bis_1",
         schema(Filterart::hochpass, 0.3L, 0, 0.2L, 0),
         1,
         {durchlass(0.3L, 0.5L),
          durchlass(0.5L, 0.7L),
          {band(sperr, 0, 0.2L)},
          {band(sperr, 0.8L, 1)}}},
        {"bandsperre",
         schema(Filterart::bandsperre, 0.1L, 0.4L, 0.2L, 0.3L),
         0.5L,
         {durchlass(0, 0.1L), durchlass(0.4L, 0.5L), {band(sperr, 0.2L, 0.3L)}}},
        {"bandpass_bis_0_25",
         schema(Filterart::bandpass, 0.15L, 0.2L, 0.1L, 0.3L),
         0.25L,
         {durchlass(0.15L, 0.2L), {band(sperr, 0, 0.1L)}}},
    };
    for (const Fall& f : faelle) {
        Zustand z;
        datensatz_ruecksetzen(z);
        z.fmax_fs = f.fmax;
        ergebnisse_berechnen(z);
        // The curve's column of f/fs: point f · 400 / fmax at 771 + Round(200 · i / 399).
        auto x = [&](long double fs) { return 771 + Round(200 * (fs * 400 / f.fmax) / 399); };
        std::multiset<std::array<int, 4>> erwartet, gefunden;
        for (const auto& gruppe : f.baender)
            for (const Band& b : gruppe) erwartet.insert({x(b.f1), b.y1, x(b.f2), b.y2});
        for (const Sperrflaeche& s : sperrflaechen(z, f.s)) {
            const QRect& r = s.flaeche;
            gefunden.insert({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
        }
        EXPECT_EQ(gefunden, erwartet) << f.name;
    }
}

} // namespace
} // namespace taktomat
