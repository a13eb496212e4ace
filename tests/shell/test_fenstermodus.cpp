// The window's mode, one value: each mode shows its switched controls and offers its menu
// items, and the data-set commands come from their one table (list, menu, names).

#include "fenster_hilfen.h"

#include <QAction>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace taktomat {
namespace {

QAction* aktion(TForm1& f, const std::string& name) {
    auto* a = f.findChild<QAction*>(QString::fromStdString(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

// The list's texts, the menu's and the scripts' names come from the one table.
TEST(Datensatzbefehle, ListeMenueUndNamenAusIhrerTabelle) {
    GestartetesFenster g;
    ASSERT_EQ(g.st().CBeinwahl->count(), static_cast<int>(befehle_tabelle.size()));
    for (const Befehlseintrag& b : befehle_tabelle) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(g.st().CBeinwahl->itemText(listenplatz(b.befehl)),
                  QString::fromUtf8(b.listentext));
        EXPECT_EQ(aktion(g.f(), b.name)->text(), QString::fromUtf8(b.menuetext));
        EXPECT_EQ(befehl_namens(b.name), b.befehl);
        EXPECT_EQ(befehl_am_platz(listenplatz(b.befehl)), b.befehl);
    }
    EXPECT_EQ(befehl_am_platz(static_cast<int>(befehle_tabelle.size())), std::nullopt);
    EXPECT_EQ(befehl_am_platz(-1), std::nullopt);
    EXPECT_EQ(befehl_namens("5"), std::nullopt);
}

// Each mode of the window: the mode itself, the switched controls it shows, and the menu
// items it offers (in the order of `modus_namen`). The file commands are offered in every mode:
// they run from every view, and over a mask they say why they wait.
struct Modusfall {
    const char* name;
    std::function<void(TForm1&)> herstellen;
    Fenstermodus modus;
    Sichtbarkeit sichtbar;
    std::vector<bool> frei;
};
void PrintTo(const Modusfall& f, std::ostream* o) {
    *o << f.name;
}
const std::vector<const char*> modus_namen{
    "oeffnen",       "speichern",     "speichern_unter", "einlesen",    "loeschen",
    "gz_summenform", "filterentwurf", "ansicht_2",       "invertieren", "bmp",
    "beenden",       "handbuch",      "vergroessern"};
// Nothing: the mask stands over everything, at every zoom.
constexpr Sichtbarkeit sichtbar_maske{false, false, false, false, false, false, false};
constexpr Sichtbarkeit sichtbar_liste{true, true, false, false, false, true, false};
// A list over a full-area view keeps that view's way back, and the bar stays hidden.
constexpr Sichtbarkeit sichtbar_liste_vollbild{false, true, true, false, false, true, false};

class Modi : public FensterImOrdner, public testing::WithParamInterface<Modusfall> {};

TEST_P(Modi, ZeigenIhreSchalterUndBietenIhreBefehle) {
    const Modusfall& fall = GetParam();
    // A saved data set, so that both lists have an entry.
    datensatz_datei_schreiben(datensatz_dateiname(4), g().z(), false);
    fall.herstellen(g().f());
    g().f().ausfuehren([] {});
    EXPECT_EQ(g().f().modus(), fall.modus);
    EXPECT_EQ(sichtbarkeit(g().st()), fall.sichtbar);
    // The bar's view list names the view the document shows; a full-area view is not the
    // overview, and neither is the view under a list asked for there.
    EXPECT_EQ(ansicht_der_liste(g().st().CBwahl->currentIndex()), g().f().dokument().ansicht());
    if (fall.modus.art == Fensterart::vollbild) {
        EXPECT_NE(g().f().dokument().ansicht(), Ansicht::uebersicht);
    }
    if (fall.modus.art == Fensterart::uebersicht) {
        EXPECT_EQ(g().f().dokument().ansicht(), Ansicht::uebersicht);
    }
    for (std::size_t i = 0; i < modus_namen.size(); ++i)
        EXPECT_EQ(aktion(g().f(), modus_namen[i])->isEnabled(), fall.frei[i]) << modus_namen[i];
}

const std::vector<bool> alle(13, true);
const Fenstermodus vollbild{Fensterart::vollbild};
INSTANTIATE_TEST_SUITE_P(
    Fenster, Modi,
    testing::Values(Modusfall{"uebersicht", [](TForm1&) {}, {}, sichtbar_uebersicht, alle},
                    Modusfall{"maske",
                              [](TForm1& f) { f.datensatzbefehl(Datensatzbefehl::gz_summenform); },
                              {Fensterart::maske, Maske::gz_summenform},
                              sichtbar_maske,
                              {true, true, true, true, true, false, false, false, false, false,
                               true, true, true}},
                    Modusfall{"zeittabelle",
                              [](TForm1& f) { f.ansicht_befehl(1); },
                              vollbild,
                              sichtbar_tabelle,
                              {true, true, true, true, true, false, false, true, false, true, true,
                               true, true}},
                    Modusfall{"bild_3d",
                              [](TForm1& f) { f.ansicht_befehl(3); },
                              vollbild,
                              sichtbar_3d,
                              {true, true, true, true, true, false, false, true, false, true, true,
                               true, true}},
                    Modusfall{"loesungsweg",
                              [](TForm1& f) { f.ansicht_befehl(4); },
                              vollbild,
                              sichtbar_loesung,
                              {true, true, true, true, true, false, false, true, false, true, true,
                               true, true}},
                    Modusfall{"ladeliste",
                              [](TForm1& f) { f.datensatzbefehl(Datensatzbefehl::einlesen); },
                              {Fensterart::ladeliste},
                              sichtbar_liste,
                              alle},
                    // A list asked for in a table lies over the table: the hidden bar's
                    // commands are not offered there.
                    Modusfall{"ladeliste_aus_tabelle",
                              [](TForm1& f) {
                                  f.ansicht_befehl(2);
                                  f.datensatzbefehl(Datensatzbefehl::einlesen);
                              },
                              {Fensterart::ladeliste},
                              sichtbar_liste_vollbild,
                              {true, true, true, true, true, false, false, true, false, true, true,
                               true, true}},
                    Modusfall{"loeschliste",
                              [](TForm1& f) { f.datensatzbefehl(Datensatzbefehl::loeschen); },
                              {Fensterart::loeschliste},
                              sichtbar_liste,
                              alle}),
    [](const testing::TestParamInfo<Modusfall>& i) { return std::string(i.param.name); });

} // namespace
} // namespace taktomat
