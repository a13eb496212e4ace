// The four input masks driven like a user: keys and clicks into the real fields of the main
// window, with the window active so that focus events flow.

#include "masken_hilfen.h"

#include <QLabel>

#include <string>
#include <vector>

namespace taktomat {
namespace {

// Takes its list by value and hands it back, so calls can nest: the inner call builds the first
// block of names and the outer one appends to it. Both ends of the range count, so ("Eb", 0, 6)
// adds seven names, Eb0 to Eb6; with bis below von the list comes back unchanged.
std::vector<std::string> nummeriert(std::vector<std::string> vorn, const char* stamm, int von,
                                    int bis) {
    for (int i = von; i <= bis; ++i) vorn.push_back(stamm + std::to_string(i));
    return vorn;
}

// Tab order of the product-form masks: the constant, then value, value, multiplicity per row.
std::vector<std::string> produktfolge(const char* q, const char* e1, const char* e2,
                                      const char* v) {
    // Six rows of three fields follow the constant, 19 names in all. Rows are numbered from 1,
    // unlike the coefficient fields of the sum masks, which start at 0.
    std::vector<std::string> t{q};
    for (int i = 1; i <= 6; ++i)
        for (const char* s : {e1, e2, v}) t.push_back(s + std::to_string(i));
    return t;
}

// Opens each menu entry in its own window and follows the keyboard once round the mask. The
// expected orders are written out here, so a field added to a mask or moved in its tab order has
// to be changed in these lists too.
TEST(Masken, OeffnenZeigtDieGefuellteMaskeMitGewaehltemErstemFeldUndTabFolgtIhrerReihe) {
    // One menu entry, the panel it must show, and the object names in the order Tab has to reach
    // them. The last three names of each order are the Kenntext field, the button that completes
    // the mask and the reset button.
    struct Fall {
        Datensatzbefehl item;
        const char* panel;
        std::vector<std::string> folge;
    };
    auto zaehler = produktfolge("Eqz", "Erez", "Eimz", "Evz");
    auto nenner = produktfolge("Eqn", "Eren", "Eimn", "Evn");
    // Numerator rows come first, then the denominator rows, then the three closing controls: 19 +
    // 19 + 3 = 41 stops.
    std::vector<std::string> ppz = zaehler;
    ppz.insert(ppz.end(), nenner.begin(), nenner.end());
    for (const char* s : {"Ekenn3", "Bgzprodende", "Bgzpreset"}) ppz.push_back(s);
    auto pz = produktfolge("Eqz2", "Epbz", "Epwz", "Ez");
    auto pn = produktfolge("Eqn2", "Epbn", "Epwn", "En");
    std::vector<std::string> pbwz = pz;
    pbwz.insert(pbwz.end(), pn.begin(), pn.end());
    for (const char* s : {"Ekenn4", "Bbwbeenden", "Bbwreset"}) pbwz.push_back(s);
    // The inner call gives Eb0 to Eb6 and the outer one puts Ea0 to Ea6 behind them; with the
    // three closing controls that makes 17 stops.
    auto diffgl = nummeriert(nummeriert({}, "Eb", 0, 6), "Ea", 0, 6);
    for (const char* s : {"Ekenn1", "Bdiffglende", "Bdiffglreset"}) diffgl.push_back(s);
    auto psz = nummeriert(nummeriert({}, "Ec", 0, 6), "Ed", 0, 6);
    for (const char* s : {"Ekenn2", "Bgzsummende", "Bgzsreset"}) psz.push_back(s);

    // Two entries share the panel Pdiffgl and therefore the same order; what differs between them
    // is the heading, which the next test looks at.
    for (const Fall& f :
         {Fall{D::differenzengleichung, "Pdiffgl", diffgl},
          Fall{D::g1z_summenform, "Pdiffgl", diffgl}, Fall{D::gz_summenform, "Psz", psz},
          Fall{D::produktform_kartesisch, "Ppz", ppz}, Fall{D::produktform_polar, "Pbwz", pbwz}}) {
        Masken g;
        g.oeffnen(f.item);
        QFrame* panel = g.f().findChild<QFrame*>(f.panel);
        EXPECT_TRUE(panel->isVisible()) << befehlseintrag(f.item).name;
        EXPECT_FALSE(g.st().RGlinear->isVisible()) << befehlseintrag(f.item).name;
        // The steps below count from this field, so a wrong start ends the test here instead of
        // failing at every stop.
        ASSERT_EQ(g.fokus(), f.folge.front()) << befehlseintrag(f.item).name;
        // The whole text has to be selected on opening, so that the first key typed replaces the
        // filled value. Tests that type into the first field without clicking it rely on this.
        EXPECT_EQ(g.feld(f.folge.front().c_str())->selectedText(), g.text(f.folge.front().c_str()));
        // Tab runs the whole order and comes back to the first control; the fields are left
        // with their filled texts, so no box appears.
        for (std::size_t i = 1; i <= f.folge.size(); ++i) {
            // Step i must land on stop i, and the modulo makes the last step wrap: with 17 stops,
            // step 17 expects index 0, the first field again.
            g.taste(Qt::Key_Tab);
            EXPECT_EQ(g.fokus(), f.folge[i % f.folge.size()])
                << befehlseintrag(f.item).name << " step " << i;
        }
        // The loop ended on the first control, so one step back has to wrap the other way, to the
        // last one.
        g.taste(Qt::Key_Backtab);
        EXPECT_EQ(g.fokus(), f.folge.back()) << befehlseintrag(f.item).name;
        EXPECT_TRUE(g.meldungen.gezeigt.empty()) << befehlseintrag(f.item).name;
    }
}

// The same panel serves two menu entries and has to swap its heading labels each time it is
// opened. The places and sizes are fixed numbers, so a deliberate change of layout needs them
// changed here as well.
TEST(Masken, PdiffglZeigtDenKopfSeinesEintragsUndDieLayoutplaetze) {
    Masken g;
    // isVisible() is true only while the parents are shown too, so these checks say something only
    // while the mask is open.
    auto sichtbar = [&g](const char* n) { return g.f().findChild<QLabel*>(n)->isVisible(); };
    g.oeffnen(D::differenzengleichung);
    EXPECT_TRUE(sichtbar("Ldiffgl1") && sichtbar("Ldiffgl2"));
    // The "or" inside EXPECT_FALSE demands that both labels are hidden; one left showing fails the
    // check.
    EXPECT_FALSE(sichtbar("Lg1z1") || sichtbar("Lg1z4"));
    EXPECT_EQ(g.f().findChild<QLabel*>("Ldiffgl1")->text(),
              QString::fromUtf8("EINGABE DER DIFFERENZENGLEICHUNG [ DIFFGL ]"));
    // Completes the untouched mask so that it closes before the other entry opens the same panel.
    g.knopf("Bdiffglende")->click();
    g.oeffnen(D::g1z_summenform);
    EXPECT_FALSE(sichtbar("Ldiffgl1") || sichtbar("Ldiffgl2"));
    EXPECT_TRUE(sichtbar("Lg1z1") && sichtbar("Lg1z2") && sichtbar("Lg1z3") && sichtbar("Lg1z4"));
    EXPECT_EQ(g.f().findChild<QLabel*>("Lg1z1")->pos(), QPoint(200, 40));
    // A few places and sizes from each layout.
    EXPECT_EQ(g.feld("Ea6")->geometry(), QRect(624, 392, 95, 22));
    EXPECT_EQ(g.feld("Ekenn1")->geometry(), QRect(512, 488, 209, 22));
    EXPECT_EQ(g.knopf("Bdiffglende")->geometry(), QRect(584, 544, 139, 25));
    EXPECT_EQ(g.knopf("Bdiffglende")->text(), QString::fromUtf8("Eingabe  beenden"));
    // This field and the next three belong to masks that are not open. geometry() is relative to
    // the parent and does not depend on visibility, so they can be measured all the same.
    EXPECT_EQ(g.feld("Ed3")->geometry(), QRect(624, 302, 95, 22));
    EXPECT_EQ(g.feld("Evn6")->geometry(), QRect(903, 456, 33, 22));
    EXPECT_EQ(g.feld("Epwz2")->geometry(), QRect(272, 328, 95, 22));
    EXPECT_EQ(g.knopf("Bbwreset")->geometry(), QRect(184, 603, 209, 25));
    EXPECT_EQ(g.feld("Ekenn1")->text(), QString::fromUtf8(kenntext_vorgabe));
}

// Accepted inputs: the rewritten text and the value in the field's variable.
TEST(Masken, AngenommeneEingabenWerdenUmgeschriebenUndGespeichert) {
    // The stored value is reached in one of two ways: skalar for a plain member, lesen for one
    // element of an array, which a pointer to member cannot name. Each row sets exactly one of
    // them and leaves the other null.
    struct Fall {
        Datensatzbefehl item;
        const char* feld;
        const char* eingabe;
        const char* text;
        Real Zustand::*skalar = nullptr;
        Real (*lesen)(const Zustand&) = nullptr;
        Real wert = 0;
    };
    // Text and variable may differ on purpose. 0.123456789 shows seven significant digits but is
    // stored as typed; "-0.5" as an imaginary part keeps its sign on screen while 0.5 is stored,
    // and an angle of "-45" is stored as 45. A comma counts as a decimal point, a leading blank is
    // allowed, "-." reads as zero, and the limit 1E+10 itself is still accepted.
    const Fall faelle[] = {
        {D::differenzengleichung, "Eb1", "1,5", "+1.500000E+000", nullptr,
         [](const Zustand& z) { return z.b[1]; }, 1.5L},
        {D::differenzengleichung, "Ea2", " 2", "+2.000000E+000", nullptr,
         [](const Zustand& z) { return z.a[2]; }, 2},
        {D::differenzengleichung, "Eb3", "-.", "+0.000", nullptr,
         [](const Zustand& z) { return z.b[3]; }, 0},
        {D::gz_summenform, "Ec3", "1e3", "+1.000000E+003", nullptr,
         [](const Zustand& z) { return z.c[3]; }, 1000},
        {D::gz_summenform, "Ed6", "-1E+10", "-1.000000E+010", nullptr,
         [](const Zustand& z) { return z.d[6]; }, -1E10L},
        {D::produktform_kartesisch, "Eqz", "0.123456789", "+1.234568E-001", &Zustand::Qz, nullptr,
         0.123456789L},
        {D::produktform_kartesisch, "Eimz1", "-0.5", "-5.000000E-001", nullptr,
         [](const Zustand& z) { return z.zo_im[1]; }, 0.5L},
        {D::produktform_kartesisch, "Eren2", "-0.25", "-2.500000E-001", nullptr,
         [](const Zustand& z) { return z.zp_re[2]; }, -0.25L},
        {D::produktform_polar, "Epbz1", "-0.5", "-5.000000E-001", nullptr,
         [](const Zustand& z) { return z.zo_betr[1]; }, -0.5L},
        {D::produktform_polar, "Epwn3", "-45", "-4.500000E+001", nullptr,
         [](const Zustand& z) { return z.zp_wink[3]; }, 45},
        {D::produktform_polar, "Eqn2", "3", "+3.000000E+000", &Zustand::Qn, nullptr, 3},
    };
    // One window serves the whole table, so rows of the same mask stand together and the mask is
    // opened only when the entry changes.
    Masken g;
    std::optional<Datensatzbefehl> offen;
    for (const Fall& f : faelle) {
        // An empty optional is unequal to every value, so the first row always opens its mask;
        // only later changes have a panel to hide first.
        if (f.item != offen) {
            if (offen)
                g.st().Pdiffgl->hide(), g.st().Psz->hide(), g.st().Ppz->hide(), g.st().Pbwz->hide();
            g.oeffnen(f.item);
            offen = f.item;
        }
        g.eingeben(f.feld, QString::fromUtf8(f.eingabe));
        EXPECT_EQ(g.text(f.feld).toStdString(), f.text) << f.feld << " " << f.eingabe;
        // Picks whichever access the row provides. The comparison below is exact, so the expected
        // values carry the L suffix where a double literal would already be rounded differently.
        const Real v = f.skalar ? g.z().*f.skalar : f.lesen(g.z());
        EXPECT_EQ(v, f.wert) << f.feld << " " << f.eingabe;
    }
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
}

// Multiplicities accept more than plain digits: "$2" and "0x5" are read as hexadecimal, and a
// leading blank or plus sign is allowed. All are rewritten as a decimal number set to the right in
// four places.
TEST(Masken, VielfachheitenUndKenntextWerdenUmgewandelt) {
    Masken g;
    g.oeffnen(D::produktform_kartesisch);
    // The first entry names std::tuple so that its types are deduced; the bare braces after it are
    // converted to the same type.
    for (auto [eingabe, text, wert] :
         {std::tuple{"3", "   3", 3}, {"$2", "   2", 2}, {" 0x5", "   5", 5}, {"+0", "   0", 0}}) {
        g.eingeben("Evz2", eingabe);
        EXPECT_EQ(g.text("Evz2").toStdString(), text);
        EXPECT_EQ(g.z().vo[2], wert);
    }
    // Capitals turn "ß" into "SS", so the text can grow. The field holds Unicode, while kenntext
    // holds one byte per character, with Ö as D6.
    g.eingeben("Ekenn3", QString::fromUtf8("tiefpaß größe"));
    EXPECT_EQ(g.text("Ekenn3"), QString::fromUtf8("TIEFPASS GRÖSSE"));
    EXPECT_EQ(g.z().kenntext, "TIEFPASS GR\xD6SSE");
    EXPECT_TRUE(g.meldungen.gezeigt.empty());

    // Ekenn1 takes at most 29 typed characters; three "ß" then show 32 in the field, while
    // kenntext keeps 29.
    g.st().Ppz->hide();
    g.oeffnen(D::differenzengleichung);
    QTest::mouseClick(g.feld("Ekenn1"), Qt::LeftButton);
    // 43 characters are sent but only 29 fit: three "ß" and 26 "a".
    tippen(g.feld("Ekenn1"), QString::fromUtf8("ßßß") + QString(40, QChar('a')));
    EXPECT_EQ(g.text("Ekenn1").size(), 29);
    g.taste(Qt::Key_Tab);
    // The six S from the three "ß" and 26 A make the 32 characters shown; kenntext is cut to 29,
    // the six S and the first 23 A.
    EXPECT_EQ(g.text("Ekenn1"), QString::fromUtf8("SSSSSS") + QString(26, QChar('A')));
    EXPECT_EQ(g.z().kenntext, "SSSSSS" + std::string(23, 'A'));
}

// A rejected field keeps its text and the focus, with exactly one box, whichever way the user
// tried to leave it; the variable keeps its value.
TEST(Masken, AbgelehnteEingabeBehaeltTextUndFokusMitEinerBox) {
    struct Fall {
        const char* feld;
        const char* eingabe;
        std::string meldung;
        const char* verlassen; // "tab", "enter", "backtab", "klick"
    };
    // The part common to the range messages. The allowed range follows on a line of its own,
    // indented by 23 blanks, and differs between coefficients and multiplicities.
    const std::string bereich = std::string("   liegt ausserhalb des zulässigen Wertebereiches!") +
                                "\r" + std::string(23, ' ');
    // The box quotes the text with the comma already turned into a point, so "1,5x" appears as
    // "1.5x" although the field keeps the comma. A blank at the end is refused where one at the
    // start is accepted, a multiplicity may not contain a point, and 1.0000001E+10 lies just above
    // the limit.
    const Fall faelle[] = {
        {"Eb1", "1,5x", "Ihre Eingabe   1.5x\renthält unzulässige Zeichen!", "tab"},
        {"Eb1", "2 ", "Ihre Eingabe   2 \rist keine gültige Zahl!", "enter"},
        {"Eb1", "", "Ihre Eingabe   \rist keine gültige Zahl!", "backtab"},
        {"Eb1", "1.2.3", "Ihre Eingabe   1.2.3\rist keine gültige Zahl!", "tab"},
        {"Eb1", "1.0000001E+10",
         "Ihre Eingabe   1.0000001E+10" + bereich + "-1E+10 <= Zahl <= +1E+10", "klick"},
        {"Evz1", "6", "Ihre Eingabe   6" + bereich + " 0 <= Zahl <=  5", "tab"},
        {"Evn2", "3.0", "Ihre Eingabe   3.0\renthält unzulässige Zeichen!", "klick"},
    };
    for (const Fall& f : faelle) {
        Masken g;
        // The second letter tells the masks apart: "Evz1" and "Evn2" are multiplicities of the
        // product form, "Eb1" a coefficient.
        const bool produkt = f.feld[1] == 'v';
        g.oeffnen(produkt ? D::produktform_kartesisch : D::differenzengleichung);
        // A copy taken before anything is typed, to compare with after the refusal.
        const Zustand vorher = g.z();
        QTest::mouseClick(g.feld(f.feld), Qt::LeftButton);
        // Clears the filled text first. In the row with empty input nothing is typed afterwards,
        // so this key alone makes the field empty.
        QTest::keyClick(g.feld(f.feld), Qt::Key_Backspace);
        QTest::keyClicks(g.feld(f.feld), QString::fromUtf8(f.eingabe));
        const std::string v = f.verlassen;
        if (v == "tab") g.taste(Qt::Key_Tab);
        if (v == "enter") g.taste(Qt::Key_Return);
        if (v == "backtab") g.taste(Qt::Key_Backtab);
        // The click goes to another field of the same mask, because the target has to be visible
        // to take the focus.
        if (v == "klick") QTest::mouseClick(g.feld(produkt ? "Eqz" : "Ea3"), Qt::LeftButton);
        // Comparing the whole list proves that there was exactly one box; a second check set off
        // by the focus coming back would add another. It also has to hold before gezeigt[0] is
        // read.
        ASSERT_EQ(g.texte(), std::vector<std::string>{f.meldung}) << f.feld << " " << v;
        EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::fehler);
        EXPECT_EQ(g.fokus(), f.feld) << v;
        EXPECT_EQ(g.text(f.feld), QString::fromUtf8(f.eingabe)) << v;
        // The rows type only into Eb, Evz and Evn fields, so b, vo and vp are the variables that
        // could have changed.
        EXPECT_EQ(g.z().b, vorher.b);
        EXPECT_EQ(g.z().vo, vorher.vo);
        EXPECT_EQ(g.z().vp, vorher.vp);
        // The next try replaces the rejected text and is accepted without another box.
        QTest::keyClicks(g.feld(f.feld), "1");
        g.taste(Qt::Key_Tab);
        // The list still holds the box of the refused try, so a size of 1 means that no new one
        // came.
        EXPECT_EQ(g.meldungen.gezeigt.size(), 1u) << v;
        EXPECT_NE(g.fokus(), f.feld);
    }
}

// Enter acts like Tab in a field. Reaching a button that way must not press it as well, or a
// single Enter in the Kenntext would complete the mask.
TEST(Masken, EnterGehtWeiterOhneEinzufuegenUndDruecktDenErreichtenKnopfNicht) {
    Masken g;
    g.oeffnen(D::gz_summenform);
    // Typed without a click: the opened mask has the focus in Ec0 with its text selected, so the
    // digit replaces it.
    QTest::keyClicks(g.feld("Ec0"), "2");
    g.taste(Qt::Key_Return);
    EXPECT_EQ(g.fokus(), "Ec1");
    EXPECT_EQ(g.text("Ec0"), "+2.000000E+000");
    EXPECT_EQ(g.z().c[0], 2);
    QTest::mouseClick(g.feld("Ekenn2"), Qt::LeftButton);
    g.taste(Qt::Key_Return);
    EXPECT_EQ(g.fokus(), "Bgzsummende");
    // The panel still being open shows that the button has the focus but was not pressed.
    EXPECT_TRUE(g.st().Psz->isVisible());
    EXPECT_EQ(g.text("Ekenn2"), QString::fromUtf8(kenntext_vorgabe));
}

// The answer is queued before each click, because the box asks during the click and takes its
// answer from there.
TEST(Masken, RuecksetzenFragtUndFuelltBeiJaAusDemRuecksetzdatensatz) {
    Masken g;
    g.oeffnen(D::differenzengleichung);
    // Two entries differing from the defaults, a number and a Kenntext, so that both answers leave
    // a visible trace.
    g.eingeben("Eb2", "7");
    g.eingeben("Ekenn1", "xy");
    // No: nothing changes.
    g.meldungen.antworten({Antwort::nein});
    QTest::mouseClick(g.knopf("Bdiffglreset"), Qt::LeftButton);
    ASSERT_EQ(g.meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(g.meldungen.gezeigt[0].text,
              "Sie möchten alle Koeffizienten rücksetzen ?\r\rAlle Eingaben dieser Maske werden "
              "dann gelöscht!\r");
    // The entries are lost for good: Enter alone keeps them.
    EXPECT_EQ(g.meldungen.gezeigt[0].knoepfe, Knoepfe::ja_nein_endgueltig);
    EXPECT_EQ(g.z().b[2], 7);
    EXPECT_EQ(g.text("Eb2"), "+7.000000E+000");
    EXPECT_EQ(g.text("Ekenn1"), "XY");
    // Yes: G = 1 in every field, the default Kenntext, the focus in Ea0.
    g.meldungen.antworten({Antwort::ja});
    QTest::mouseClick(g.knopf("Bdiffglreset"), Qt::LeftButton);
    // The variable is checked as well as the field, since a reset that only rewrote the texts
    // would leave the old 7 in the data.
    EXPECT_EQ(g.z().b[2], 0);
    EXPECT_EQ(g.text("Eb0"), "+1.000000E+000");
    EXPECT_EQ(g.text("Ea0"), "+1.000000E+000");
    for (const char* n : {"Eb1", "Eb2", "Eb6", "Ea1", "Ea6"}) EXPECT_EQ(g.text(n), "+0.000") << n;
    EXPECT_EQ(g.text("Ekenn1"), QString::fromUtf8(kenntext_vorgabe));
    EXPECT_EQ(g.fokus(), "Ea0");
    EXPECT_TRUE(g.st().Pdiffgl->isVisible());

    // The product masks ask their own question and write their own texts.
    g.st().Pdiffgl->hide();
    g.oeffnen(D::produktform_polar);
    g.eingeben("Epwz1", "90");
    g.meldungen.antworten({Antwort::ja});
    QTest::mouseClick(g.knopf("Bbwreset"), Qt::LeftButton);
    // Earlier boxes stay in the list, so the latest one is read from its end.
    EXPECT_EQ(g.meldungen.gezeigt.back().text,
              "Funktion G ( z )  rücksetzen ?\r\rAlle Eingaben dieser Maske werden dann "
              "gelöscht!\r");
    // The polar mask puts a blank where the other masks write a plus sign.
    EXPECT_EQ(g.text("Eqz2"), " 1.000000E+000");
    EXPECT_EQ(g.text("Epbz1"), " 0.000");
    EXPECT_EQ(g.text("Epwz1"), " 0.000");
    EXPECT_EQ(g.text("Ez1"), "   0");
    EXPECT_EQ(g.fokus(), "Eqz2");

    g.st().Pbwz->hide();
    g.oeffnen(D::produktform_kartesisch);
    g.eingeben("Eimn1", "2");
    g.meldungen.antworten({Antwort::ja});
    QTest::mouseClick(g.knopf("Bgzpreset"), Qt::LeftButton);
    // The cartesian reset writes the constants as "+1.000", without an exponent. That form lasts
    // until the field is left and its check rewrites it as "+1.000000E+000".
    for (const char* n : {"Eqz", "Eqn"}) EXPECT_EQ(g.text(n), "+1.000") << n;
    for (const char* n : {"Erez1", "Eimn1", "Eimz6"}) EXPECT_EQ(g.text(n), "+0.000") << n;
    EXPECT_EQ(g.text("Evn6"), "   0");
    EXPECT_EQ(g.fokus(), "Eqz");
}

// Every completion check: its one box and the field that gets the focus; the mask stays open.
TEST(Masken, GescheiterterAbschlussZeigtSeineMeldungUndSetztDenFokusZurueck) {
    const std::string kausal =
        "Das Programm TAKTOMAT kann  NUR KAUSALE FUNKTIONEN  bearbeiten.\r\r";
    // The entries are typed in the order given into a freshly opened mask; fokus is the field in
    // which the refused completion must leave the user.
    struct Fall {
        Datensatzbefehl item;
        std::vector<std::pair<const char*, const char*>> eingaben;
        const char* knopf;
        std::string meldung;
        const char* fokus;
    };
    // Each row changes only what its check needs. Entries off the real axis count twice: four
    // zeros with imaginary part 1 and multiplicity 1 give Nz = 4 * 2 = 8, and one pole at 90
    // degrees with multiplicity 4 gives Nn = 8. A zero at 180 degrees is real and counts once,
    // which is enough to exceed a denominator of degree 0. For c2 over d1 the focus goes to Ed2,
    // the coefficient that would raise the denominator to degree 2.
    const Fall faelle[] = {
        {D::differenzengleichung,
         {{"Eb0", "0"}},
         "Bdiffglende",
         "Alle Eingangs- Koeffizienten  sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Eb0"},
        {D::g1z_summenform,
         {{"Eb0", "0"}},
         "Bdiffglende",
         "Alle Zähler- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Eb0"},
        {D::differenzengleichung,
         {{"Ea0", "0"}},
         "Bdiffglende",
         "Alle Ausgangs- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Ea0"},
        {D::differenzengleichung,
         {{"Ea0", "0"}, {"Ea1", "1"}},
         "Bdiffglende",
         kausal + "Bei Ihrer DIFFGL tritt das Ausgangssignal  v o r  dem Eingangssignal "
                  "auf!\r\r                    Ein solches System ist nicht kausal!\r",
         "Ea0"},
        {D::g1z_summenform,
         {{"Ea0", "0"}, {"Ea1", "1"}},
         "Bdiffglende",
         kausal + "Bei Ihrer Funktion tritt das Ausgangssignal  v o r  dem Eingangssignal "
                  "auf!\r\r                   Diese Funktion ist nicht kausal!\r",
         "Ea0"},
        {D::gz_summenform,
         {{"Ec0", "0"}},
         "Bgzsummende",
         "Alle Zähler- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Ec0"},
        {D::gz_summenform,
         {{"Ed0", "0"}},
         "Bgzsummende",
         "Alle Nenner- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Ed0"},
        {D::gz_summenform,
         {{"Ec0", "0"}, {"Ec2", "1"}, {"Ed0", "0"}, {"Ed1", "1"}},
         "Bgzsummende",
         kausal + "Bei Ihrer Funktion ist der Zählergrad = 2  >  Nennergrad = 1\r\r"
                  "                   Diese Funktion ist nicht kausal!\r",
         "Ed2"},
        {D::produktform_kartesisch,
         {{"Eqz", "0"}},
         "Bgzprodende",
         "Die Zähler- Konstante Qz ist gleich Null.\r\r    Diese Eingabe ist nicht sinnvoll !\r",
         "Erez1"},
        {D::produktform_polar,
         {{"Eqn2", "0"}},
         "Bbwbeenden",
         "Die Nenner- Konstante Qn ist gleich Null.\r\r    Diese Eingabe ist nicht zulässig !\r",
         "Epbn1"},
        {D::produktform_kartesisch,
         {{"Eimz1", "1"},
          {"Evz1", "1"},
          {"Eimz2", "1"},
          {"Evz2", "1"},
          {"Eimz3", "1"},
          {"Evz3", "1"},
          {"Eimz4", "1"},
          {"Evz4", "1"}},
         "Bgzprodende",
         "Der Zählergrad Ihrer Funktion ist  Nz = 8\r\r      Zulässig ist : 0 <= Nz <= 6\r",
         "Evz1"},
        {D::produktform_polar,
         {{"Epbn1", "0.5"}, {"Epwn1", "90"}, {"En1", "4"}},
         "Bbwbeenden",
         "Der Nennergrad Ihrer Funktion ist  Nn = 8\r\r      Zulässig ist : 0 <= Nn <= 6\r",
         "En1"},
        {D::produktform_polar,
         {{"Epwz1", "180"}, {"Ez1", "1"}},
         "Bbwbeenden",
         kausal + "Bei Ihrer Funktion ist der Zählergrad = 1  >  Nennergrad = 0\r\r"
                  "                   Diese Funktion ist nicht kausal!\r",
         "Epbz1"},
    };
    for (const Fall& f : faelle) {
        Masken g;
        g.oeffnen(f.item);
        // Each of these inputs has to be accepted on its own, since the list compared below has
        // room only for the box of the completion.
        for (const auto& [feld, text] : f.eingaben) g.eingeben(feld, text);
        QTest::mouseClick(g.knopf(f.knopf), Qt::LeftButton);
        ASSERT_EQ(g.texte(), std::vector<std::string>{f.meldung})
            << befehlseintrag(f.item).name << " " << f.fokus;
        EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::fehler);
        EXPECT_EQ(g.fokus(), f.fokus) << befehlseintrag(f.item).name;
        EXPECT_TRUE(g.knopf(f.knopf)->parentWidget()->isVisible());
        // The overview's control stays hidden as long as a mask is open, so a refused completion
        // must not bring it back.
        EXPECT_FALSE(g.st().RGlinear->isVisible());
    }
}

// A completion pressed while a field holds a rejected text checks that field first and stops.
TEST(Masken, AbschlussMitAbgelehntemFeldZeigtNurDessenBox) {
    Masken g;
    g.oeffnen(D::gz_summenform);
    QTest::keyClicks(g.feld("Ec0"), "x");
    // click() presses the button without moving the focus, so the field is not left and its usual
    // check does not run. The completion has to check the field itself.
    g.knopf("Bgzsummende")->click();
    EXPECT_EQ(g.texte(),
              std::vector<std::string>{"Ihre Eingabe   x\renthält unzulässige Zeichen!"});
    EXPECT_EQ(g.fokus(), "Ec0");
    EXPECT_TRUE(g.st().Psz->isVisible());
}

// A zero or pole with values but multiplicity 0 is only reported. Unlike the refusals above, these
// boxes are for information and the mask closes after them.
TEST(Masken, HinweiseZuUnbenutztenEintraegenHaltenDenAbschlussNichtAuf) {
    Masken g;
    g.oeffnen(D::produktform_kartesisch);
    // Only the real parts are typed and the multiplicities stay 0, so both polynomials keep degree
    // zero and the first box appears too.
    g.eingeben("Erez2", "0.5");
    g.eingeben("Eren1", "0.5");
    QTest::mouseClick(g.feld("Ekenn3"), Qt::LeftButton);
    // Enter moves from the Kenntext to the end button, and the space bar then presses it.
    g.taste(Qt::Key_Return);
    g.taste(Qt::Key_Space);
    // The order is part of the check: first the remark on the degrees, then the unused zeros, then
    // the unused poles.
    EXPECT_EQ(
        g.texte(),
        (std::vector<std::string>{
            "  Zähler- und Nennerpolynom sind vom Grad Null\r\rDiese Funktion besitzt keine "
            "Frequenzabhängigkeit.\r",
            "Die Nullstelle Nr. 2 ist mit der Vielfachheit 0  eingetragen.\r\r            Sie "
            "wird bei der Berechnung ignoriert !\r",
            "Die Polstelle Nr. 1 ist mit der Vielfachheit 0  eingetragen.\r\r            Sie "
            "wird bei der Berechnung ignoriert !\r"}));
    EXPECT_EQ(g.meldungen.gezeigt[0].art, Meldungsart::information);
    EXPECT_FALSE(g.st().Ppz->isVisible());
    EXPECT_TRUE(g.st().RGlinear->isVisible());
    // The keyboard goes on where the mask was chosen.
    EXPECT_EQ(g.fokus(), "CBeinwahl");
}

// A data set typed into each mask with the keyboard reaches the overview; opened again, the
// mask shows the same texts, and completing it again keeps the data set.
TEST(Masken, DurchJedeMaskeUndZurueckGibtDenDatensatzWieder) {
    struct Fall {
        Datensatzbefehl item;
        std::vector<std::pair<const char*, const char*>> eingaben; // field, typed
        std::vector<std::pair<const char*, const char*>> texte;    // field, shown again
        const char* ende;
    };
    // The second list holds the texts of the reopened mask, which need not match what was typed:
    // an imaginary part of "-0.5" returns as " 5.000000E-001", without its sign. The polar mask
    // shows magnitudes and angles with fixed decimals, "  0.800000" and "  45.0000". Fields never
    // typed into, such as Ea0 and Ed1, are listed to show that their defaults survive.
    const Fall faelle[] = {
        {D::differenzengleichung,
         {{"Eb0", "0"}, {"Eb1", "1"}, {"Ea1", "-0,5"}},
         {{"Eb0", "+0.000"},
          {"Eb1", "+1.000000E+000"},
          {"Ea0", "+1.000000E+000"},
          {"Ea1", "-5.000000E-001"}},
         "Bdiffglende"},
        {D::gz_summenform,
         {{"Ec0", "0.5"}, {"Ec1", "1"}, {"Ed0", "-0.25"}, {"Ed2", "1"}},
         {{"Ec0", "+5.000000E-001"},
          {"Ec1", "+1.000000E+000"},
          {"Ed0", "-2.500000E-001"},
          {"Ed1", "+0.000"},
          {"Ed2", "+1.000000E+000"}},
         "Bgzsummende"},
        {D::produktform_kartesisch,
         {{"Eqz", "2"},
          {"Erez1", "0.5"},
          {"Eimz1", "-0.5"},
          {"Evz1", "1"},
          {"Eren1", "0.9"},
          {"Evn1", "1"},
          {"Eren2", "-0.5"},
          {"Eimn2", "0.25"},
          {"Evn2", "1"}},
         {{"Eqz", "+2.000000E+000"},
          {"Erez1", "+5.000000E-001"},
          {"Eimz1", " 5.000000E-001"},
          {"Evz1", "   1"},
          // Opening leaves Eqn for Eqz, so its check rewrites the special "+1.000".
          {"Eqn", "+1.000000E+000"},
          {"Eren1", "+9.000000E-001"},
          {"Eren2", "-5.000000E-001"},
          {"Eimn2", " 2.500000E-001"},
          {"Evn2", "   1"}},
         "Bgzprodende"},
        {D::produktform_polar,
         {{"Epbz1", "1"},
          {"Epwz1", "180"},
          {"Ez1", "1"},
          {"Epbn1", "0.8"},
          {"Epwn1", "45"},
          {"En1", "1"}},
         {{"Eqz2", " 1.000000E+000"},
          {"Epbz1", "  1.000000"},
          {"Ez1", "   1"},
          {"Epbn1", "  0.800000"},
          {"Epwn1", "  45.0000"},
          {"En1", "   1"}},
         "Bbwbeenden"},
    };
    for (const Fall& f : faelle) {
        Masken g;
        g.oeffnen(f.item);
        for (const auto& [feld, text] : f.eingaben) g.eingeben(feld, QString::fromUtf8(text));
        // Completed from the keyboard: Enter from the Kenntext reaches the button, Enter
        // presses it.
        QTest::mouseClick(g.feld(f.item == D::differenzengleichung     ? "Ekenn1"
                                 : f.item == D::gz_summenform          ? "Ekenn2"
                                 : f.item == D::produktform_kartesisch ? "Ekenn3"
                                                                       : "Ekenn4"),
                          Qt::LeftButton);
        g.taste(Qt::Key_Return);
        // The next Enter is meant for this button; with the focus elsewhere it would only move on,
        // and the checks below would fail for a misleading reason.
        ASSERT_EQ(g.fokus(), f.ende);
        g.taste(Qt::Key_Return);
        EXPECT_TRUE(g.meldungen.gezeigt.empty()) << befehlseintrag(f.item).name;
        EXPECT_FALSE(g.knopf(f.ende)->parentWidget()->isVisible()) << befehlseintrag(f.item).name;
        EXPECT_TRUE(g.st().RGlinear->isVisible());
        // Copied before the mask is opened again, because the second completion writes into the
        // same state.
        const Zustand erst = g.z();
        // The overview shows the completed data set.
        EXPECT_EQ(g.bild(), uebersicht_von(g.z())) << befehlseintrag(f.item).name;

        g.oeffnen(f.item);
        for (const auto& [feld, text] : f.texte)
            EXPECT_EQ(g.text(feld).toStdString(), text)
                << befehlseintrag(f.item).name << " " << feld;
        QTest::mouseClick(g.knopf(f.ende), Qt::LeftButton);
        EXPECT_TRUE(g.meldungen.gezeigt.empty()) << befehlseintrag(f.item).name;
        // The coefficients are compared with a tolerance, since the product masks go through zeros
        // and poles and multiply them out again, which rounds. EXPECT_NEAR works in double, hence
        // the casts.
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_NEAR(static_cast<double>(g.z().c[i]), static_cast<double>(erst.c[i]), 1e-12)
                << befehlseintrag(f.item).name << " c" << i;
            EXPECT_NEAR(static_cast<double>(g.z().d[i]), static_cast<double>(erst.d[i]), 1e-12)
                << befehlseintrag(f.item).name << " d" << i;
        }
        // The zero at 180 degrees comes back from the cartesian form at +-180 degrees, still a
        // real zero: the degrees stay.
        EXPECT_EQ(g.z().Nz, erst.Nz);
        // The degrees are whole numbers and must match exactly: a real zero or pole taken for a
        // pair would raise them by one.
        EXPECT_EQ(g.z().Nn, erst.Nn);
    }
}

} // namespace
} // namespace taktomat
