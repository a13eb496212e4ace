#include "shell/steuerelemente.h"

#include "graphics/leinwand.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include <initializer_list>

namespace taktomat {

namespace {

// The toolkit's colours with every role set explicitly: a palette that only equals the
// default would still take the window's colours over.
QPalette eigene_farben() {
    QPalette p = QApplication::palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto gruppe = static_cast<QPalette::ColorGroup>(g);
            const auto rolle = static_cast<QPalette::ColorRole>(r);
            if (rolle != QPalette::NoRole) p.setColor(gruppe, rolle, p.color(gruppe, rolle));
        }
    return p;
}

// Controls keep the toolkit's own colours, whatever colour the window takes.
template <class W>
W* anlegen(QWidget* eltern, const char* name, int x, int y, int b, int h) {
    auto* w = new W(eltern);
    w->setObjectName(QString::fromLatin1(name));
    w->setPalette(eigene_farben());
    w->setGeometry(x, y, b, h);
    return w;
}

QFrame* panel(QWidget* eltern, const char* name, int x, int y, int b, int h) {
    auto* p = anlegen<QFrame>(eltern, name, x, y, b, h);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAutoFillBackground(true);
    return p;
}

QLabel* label(QWidget* eltern, const char* name, int x, int y, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    l->adjustSize();
    return l;
}

QComboBox* liste(QWidget* eltern, const char* name, int x, int y, int b, int h,
                 std::initializer_list<const char*> eintraege, int start, int zeilen) {
    auto* c = anlegen<QComboBox>(eltern, name, x, y, b, h);
    for (const char* e : eintraege) c->addItem(QString::fromUtf8(e));
    c->setCurrentIndex(start);
    c->setMaxVisibleItems(zeilen);
    return c;
}

QPushButton* knopf(QWidget* eltern, const char* name, int x, int y, int b, int h,
                   const char* text) {
    auto* k = anlegen<QPushButton>(eltern, name, x, y, b, h);
    k->setText(QString::fromUtf8(text));
    k->setAutoDefault(false);
    return k;
}

// A radio group: a frame with the items in `spalten` columns, item 0 selected.
QGroupBox* optionsgruppe(QWidget* eltern, const char* name, int x, int y, int b, int h,
                         const char* titel, std::initializer_list<const char*> eintraege,
                         int spalten, QButtonGroup*& auswahl) {
    auto* g = new QGroupBox(QString::fromUtf8(titel), eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(x, y, b, h);
    g->setAutoFillBackground(true);
    QBoxLayout* reihe = spalten > 1 ? static_cast<QBoxLayout*>(new QHBoxLayout(g))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(g));
    reihe->setContentsMargins(4, 1, 2, 1);
    reihe->setSpacing(0);
    auswahl = new QButtonGroup(g);
    int id = 0;
    for (const char* e : eintraege) {
        auto* r = new QRadioButton(QString::fromUtf8(e), g);
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(id));
        reihe->addWidget(r);
        auswahl->addButton(r, id++);
    }
    auswahl->button(0)->setChecked(true);
    return g;
}

} // namespace

Steuerelemente steuerelemente_anlegen(QWidget* f) {
    Steuerelemente st{};
    st.Panel1 = panel(f, "Panel1", 255, 680, 235, 30);
    st.Label1 = label(st.Panel1, "Label1", 8, 9, "Datensatz");
    st.CBeinwahl = liste(st.Panel1, "CBeinwahl", 60, 5, 170, 22,
                         {" Differenzengleichung", " G(1/z)  Summenform", " G(z)      Summenform",
                          " G(z) Produktform [kartesisch]", " G(z) Produktform [polar]",
                          " Datensatz abspeichern", " Datensatz einlesen ",
                          " ! Datensatz endgültig löschen !"},
                         0, 8);
    st.Panel2 = panel(f, "Panel2", 490, 680, 201, 30);
    st.Label2 = label(st.Panel2, "Label2", 10, 9, "Anzeige");
    st.CBwahl = liste(st.Panel2, "CBwahl", 64, 5, 129, 22,
                      {"Übersichtsgrafik ", "Tabelle Zeitverhalten", "Tabelle Frequenzgang ",
                       "Pseudo 3D-Bild |G(z)|", "Lösungsweg g(k), h(k)"},
                      0, 5);
    st.Bdruck = knopf(f, "Bdruck", 800, 680, 141, 30, "Anzeige --> BMP- Datei");
    st.Bende = knopf(f, "Bende", 946, 680, 69, 30, "Beenden");
    st.Panel15 = panel(f, "Panel15", 0, 680, 255, 30);
    st.Label20 = label(st.Panel15, "Label20", 10, 9, "N zeit = ");
    st.Label21 = label(st.Panel15, "Label21", 120, 9, "f max / f s = ");
    st.CBnzeit = liste(st.Panel15, "CBnzeit", 50, 5, 50, 22, {}, nzeit_start_index, 8);
    for (const NzeitEintrag& e : nzeit_tabelle) st.CBnzeit->addItem(QString::fromLatin1(e.text));
    st.CBnzeit->setCurrentIndex(nzeit_start_index);
    st.CBfmax = liste(st.Panel15, "CBfmax", 185, 5, 57, 22, {}, fmax_start_index, 6);
    for (const FmaxEintrag& e : fmax_tabelle) st.CBfmax->addItem(QString::fromLatin1(e.text));
    st.CBfmax->setCurrentIndex(fmax_start_index);
    st.Bhintergrund = knopf(f, "Bhintergrund", 695, 680, 100, 30, "Bild invertieren");
    st.Pdiffgl = panel(f, "Pdiffgl", 0, 0, 1015, 715);
    st.Psz = panel(f, "Psz", 0, 0, 1015, 715);
    st.Ppz = panel(f, "Ppz", 0, 0, 1015, 715);
    st.RGlinear = optionsgruppe(f, "RGlinear", 800, 306, 120, 30, "", {"  linear  ", "  in  dB  "},
                                2, st.RGlinear_auswahl);
    st.Btabende = knopf(f, "Btabende", 584, 680, 160, 30, "Zurück zur Übersichtsgrafik");
    st.CBdatensaetze = liste(f, "CBdatensaetze", 100, 150, 313, 22, {}, -1, 20);
    st.RG_hide = optionsgruppe(f, "RG_hide", 912, 623, 100, 50, " Linien zeichnen ",
                               {"alle", "nur sichtbare"}, 1, st.RG_hide_auswahl);
    st.Pbwz = panel(f, "Pbwz", 0, 0, 1015, 715);
    st.RG_loesung = optionsgruppe(f, "RG_loesung", 912, 623, 100, 50, " Lösungsweg für ",
                                  {"g(k)", "h(k)"}, 1, st.RG_loesung_auswahl);
    st.RG_loesung->hide();
    for (QFrame* m : {st.Pdiffgl, st.Psz, st.Ppz, st.Pbwz}) m->hide();
    st.Btabende->hide();
    st.CBdatensaetze->hide();
    st.RG_hide->hide();
    return st;
}

int auswahl(const QButtonGroup* gruppe) {
    return gruppe->checkedId();
}

void auswahl_setzen(QButtonGroup* gruppe, int index) {
    const QSignalBlocker still(gruppe);
    gruppe->button(index)->setChecked(true);
}

void maske_verbergen(QFrame* maske) {
    maske->hide();
    maske->setGeometry(0, 0, 1015, 715);
}

void uebersichtsleiste_zeigen(Steuerelemente& st) {
    for (QWidget* w : std::initializer_list<QWidget*>{st.Panel15, st.Panel1, st.Panel2,
                                                      st.Bhintergrund, st.Bdruck, st.Bende})
        w->show();
}

void vollbildleiste_zeigen(Steuerelemente& st) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{st.CBdatensaetze, st.RGlinear, st.Panel15, st.Panel1,
                                         st.Panel2, st.Bhintergrund, st.Bende})
        w->hide();
    st.Btabende->show();
}

void fensterfarben_setzen(QWidget* fenster, Steuerelemente& st, const Zustand& z) {
    const QColor grund = QColor::fromRgb(qrgb_aus_farbe(fensterfarbe(z)));
    const QColor schrift = QColor::fromRgb(qrgb_aus_farbe(z.farbe_vordergrund));
    QPalette p = fenster->palette();
    p.setColor(QPalette::Window, grund);
    fenster->setPalette(p);
    for (QGroupBox* g : {st.RGlinear, st.RG_hide, st.RG_loesung}) {
        QPalette q = eigene_farben();
        q.setColor(QPalette::Window, grund);
        q.setColor(QPalette::WindowText, schrift);
        q.setColor(QPalette::ButtonText, schrift);
        g->setPalette(q);
    }
}

} // namespace taktomat
