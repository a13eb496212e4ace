// What the masks do to the document: they show the data set's Kenntext and keep it, a
// completed mask or a design is one edit that one undo takes back, a mask given up leaves
// none; and what they tell a screen reader about each field.

#include "masken_hilfen.h"

#include "masks/maskensteuerung.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace taktomat {
namespace {

struct Maskenfall {
    const char* name;
    Datensatzbefehl item;
    const char* kennfeld;
    const char* ende;
    // A change typed into the mask that still completes.
    const char* feld;
    const char* eingabe;
};

const Maskenfall maskenfaelle[] = {
    {"Diffgl", D::differenzengleichung, "Ekenn1", "Bdiffglende", "Ea1", "-0.5"},
    {"G1z", D::g1z_summenform, "Ekenn1", "Bdiffglende", "Eb1", "2"},
    {"Summenform", D::gz_summenform, "Ekenn2", "Bgzsummende", "Ed1", "0.25"},
    {"Kartesisch", D::produktform_kartesisch, "Ekenn3", "Bgzprodende", "Evn1", "1"},
    {"Polar", D::produktform_polar, "Ekenn4", "Bbwbeenden", "Epwz1", "90"},
};

void PrintTo(const Maskenfall& m, std::ostream* o) {
    *o << m.name;
}

class JedeMaske : public testing::TestWithParam<Maskenfall> {};

// "HOCHPASS GRÖSSE 2" as the data set file holds it (Windows-1252).
const std::string eigener_kenntext = "HOCHPASS GR\xD6SSE 2";

// Every mask opens with the Kenntext of the data set it edits (loaded from its file or its
// own), and completing it, with the focus passed through every field, keeps that Kenntext; a
// Kenntext typed into one mask is the one the next mask shows.
TEST_P(JedeMaske, ZeigtUndBehaeltDenKenntextDesDatensatzes) {
    const Maskenfall& m = GetParam();
    Masken g;
    beispiel_laden(g);
    g.oeffnen(m.item);
    EXPECT_EQ(g.text(m.kennfeld), QString::fromUtf8("RESONANZ MIT NULLSTELLENPAAR"));
    g.knopf(m.ende)->click();
    g.z().kenntext = eigener_kenntext;
    g.oeffnen(m.item);
    EXPECT_EQ(g.text(m.kennfeld), QString::fromUtf8("HOCHPASS GRÖSSE 2"));
    // Tab through the whole mask to its button, then Enter on it.
    while (g.fokus() != m.ende) {
        g.taste(Qt::Key_Tab);
        ASSERT_TRUE(g.meldungen.gezeigt.empty()) << g.fokus();
    }
    g.taste(Qt::Key_Return);
    ASSERT_FALSE(g.knopf(m.ende)->parentWidget()->isVisible());
    EXPECT_EQ(g.z().kenntext, eigener_kenntext);

    g.oeffnen(m.item);
    g.eingeben(m.kennfeld, QString::fromUtf8("neuer name"));
    QTest::mouseClick(g.knopf(m.ende), Qt::LeftButton);
    EXPECT_EQ(g.z().kenntext, "NEUER NAME");
    const D andere = m.item == D::produktform_polar ? D::gz_summenform : D::produktform_polar;
    g.oeffnen(andere);
    EXPECT_EQ(g.text(andere == D::produktform_polar ? "Ekenn4" : "Ekenn2"),
              QString::fromUtf8("NEUER NAME"));
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
}

// The reset asks for the default Kenntext: the field shows it and the data set has it at once,
// however the mask is then left.
TEST_P(JedeMaske, RuecksetzenGibtDemDatensatzDenVorgabetext) {
    const Maskenfall& m = GetParam();
    Masken g;
    g.z().kenntext = eigener_kenntext;
    g.oeffnen(m.item);
    g.meldungen.antworten({Antwort::ja});
    const char* reset = m.kennfeld == std::string("Ekenn1")   ? "Bdiffglreset"
                        : m.item == D::gz_summenform          ? "Bgzsreset"
                        : m.item == D::produktform_kartesisch ? "Bgzpreset"
                                                              : "Bbwreset";
    QTest::mouseClick(g.knopf(reset), Qt::LeftButton);
    EXPECT_EQ(g.text(m.kennfeld), QString::fromUtf8(kenntext_vorgabe));
    QTest::mouseClick(g.knopf(m.ende), Qt::LeftButton);
    EXPECT_EQ(g.z().kenntext, kenntext_vorgabe);
}

// "Eingabe beenden" is one edit of the document: one undo gives back the data set of the
// moment the mask was opened, one redo the completed one; given up with Escape, a second
// entry leaves no edit behind.
TEST_P(JedeMaske, AbschlussIstEinSchrittImVerlauf) {
    const Maskenfall& m = GetParam();
    Masken g;
    beispiel_laden(g);
    Dokument& dok = g.f().dokument();
    const Datensatz vorher = g.z().datensatz();
    EXPECT_FALSE(dok.kann_rueckgaengig());

    g.oeffnen(m.item);
    g.eingeben(m.feld, m.eingabe);
    QTest::mouseClick(g.knopf(m.ende), Qt::LeftButton);
    ASSERT_TRUE(g.meldungen.gezeigt.empty()) << g.texte().front();
    ASSERT_FALSE(g.knopf(m.ende)->parentWidget()->isVisible());
    const Datensatz nachher = g.z().datensatz();
    ASSERT_NE(nachher, vorher);

    g.oeffnen(m.item);
    g.eingeben(m.feld, "0.125");
    g.meldungen.antworten({Antwort::ja});
    g.taste(Qt::Key_Escape);
    ASSERT_EQ(g.z().datensatz(), nachher);

    ASSERT_TRUE(dok.kann_rueckgaengig());
    EXPECT_TRUE(dok.rueckgaengig());
    EXPECT_EQ(g.z().datensatz(), vorher);
    EXPECT_FALSE(dok.kann_rueckgaengig());
    EXPECT_TRUE(dok.wiederholen());
    EXPECT_EQ(g.z().datensatz(), nachher);
}

INSTANTIATE_TEST_SUITE_P(Masken, JedeMaske, testing::ValuesIn(maskenfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The design replaces the data set as one edit: one undo gives back the data set before it.
TEST(Entwurf, IstEinSchrittImVerlauf) {
    Masken g;
    beispiel_laden(g);
    Dokument& dok = g.f().dokument();
    const Datensatz vorher = g.z().datensatz();
    waehlen(g.st().CBeinwahl, listenplatz(Datensatzbefehl::filterentwurf));
    // Whether the window asks before replacing the data set is its own affair: Ja.
    g.meldungen.antworten({Antwort::ja});
    QTest::mouseClick(g.knopf("Bentwurfende"), Qt::LeftButton);
    ASSERT_FALSE(g.f().findChild<QFrame*>("Pentwurf")->isVisible());
    const Datensatz entworfen = g.z().datensatz();
    ASSERT_NE(entworfen, vorher);
    ASSERT_TRUE(dok.kann_rueckgaengig());
    EXPECT_TRUE(dok.rueckgaengig());
    EXPECT_EQ(g.z().datensatz(), vorher);
    EXPECT_TRUE(dok.wiederholen());
    EXPECT_EQ(g.z().datensatz(), entworfen);
}

// What a screen reader says a control is. A list's accessible name on Linux is its current
// entry; what it chooses comes from the label that labels it.
QString sprechname(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return {};
    if (qobject_cast<QComboBox*>(w)) {
        const auto beschriftungen = a->relations(QAccessible::Label);
        return beschriftungen.empty() ? QString()
                                      : beschriftungen.front().first->text(QAccessible::Name);
    }
    return a->text(QAccessible::Name);
}

// Every field and list of every mask has a name of its own for a screen reader, read through
// Qt's accessibility interface as an assistive tool reads it.
TEST(Masken, JedesFeldHatEinenEindeutigenSprechnamen) {
    Masken g;
    g.oeffnen(D::differenzengleichung); // builds every mask
    std::map<std::string, QString> namen;
    for (const char* panel : {"Pdiffgl", "Psz", "Ppz", "Pbwz", "Pentwurf"}) {
        auto* p = g.f().findChild<QFrame*>(panel);
        ASSERT_NE(p, nullptr) << panel;
        std::vector<QWidget*> felder;
        for (QLineEdit* f : p->findChildren<QLineEdit*>()) felder.push_back(f);
        for (QComboBox* c : p->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
            felder.push_back(c);
        EXPECT_GE(felder.size(), 11u) << panel;
        std::set<QString> gesehen;
        for (QWidget* f : felder) {
            // A list's own line edit is no field of the mask.
            if (qobject_cast<QComboBox*>(f->parentWidget())) continue;
            const QString n = sprechname(f);
            EXPECT_FALSE(n.trimmed().isEmpty()) << panel << " " << f->objectName().toStdString();
            EXPECT_TRUE(gesehen.insert(n).second) << panel << ": twice " << n.toStdString();
            namen[f->objectName().toStdString()] = n;
        }
    }
    const std::pair<const char*, const char*> genau[] = {
        {"Eb2", "Koeffizient b2"},
        {"Ea0", "Koeffizient a0"},
        {"Ed6", "Koeffizient d6"},
        {"Eqz", "Zähler-Konstante Qz"},
        {"Eqn2", "Nenner-Konstante Qn"},
        {"Erez1", "Nullstelle 1, Realteil"},
        {"Eimn4", "Polstelle 4, Imaginärteil"},
        {"Evz6", "Nullstelle 6, Vielfachheit"},
        {"Epbz2", "Nullstelle 2, Betrag"},
        {"Epwn3", "Polstelle 3, Winkel in Grad"},
        {"En5", "Polstelle 5, Vielfachheit"},
        {"Ekenn3", "Kenntext zu diesem Datensatz"},
        {"CBverfahren", "Entwurfsverfahren :"},
        {"CBordnung", "Ordnung  N = "},
        {"Egrenze1", "Grenzfrequenz f1 / fs"},
        {"Ebeta", "Kaiser-Parameter β"},
        {"Ewinkel", "Polwinkel in Grad"},
    };
    for (const auto& [feld, name] : genau) EXPECT_EQ(namen[feld].toStdString(), name) << feld;
}

} // namespace
} // namespace taktomat
