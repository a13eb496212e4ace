#include "shell/steuerelemente.h"

#include "dokument/ansicht.h"

#include "graphics/leinwand.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace taktomat {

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

namespace {

// The controls' font, standing in for the layout's dialog font: Arial Narrow (its metric
// twin Liberation Sans Narrow) at the window font's 11 pixels. The toolkit's controls have
// wider margins than the layout's, and in Arial itself several texts did not fit their
// controls at their layout sizes ("G(z) Produktform [kartesisch]", the radio items).
QFont steuerschrift() {
    QFont f(QStringLiteral("Arial Narrow"));
    f.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")});
    f.setPixelSize(11);
    return f;
}

// Controls keep the toolkit's own colours, whatever colour the window takes.
template <class W>
W* anlegen(QWidget* eltern, const char* name, Lage l) {
    auto* w = new W(eltern);
    w->setObjectName(QString::fromLatin1(name));
    w->setPalette(eigene_farben());
    w->setGeometry(l.x, l.y, l.breite, l.hoehe);
    return w;
}

QFrame* panel(QWidget* eltern, const char* name, Lage l) {
    auto* p = anlegen<QFrame>(eltern, name, l);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAutoFillBackground(true);
    return p;
}

QLabel* label(QWidget* eltern, const char* name, Lage ort, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(steuerschrift());
    l->move(ort.x, ort.y);
    l->adjustSize();
    return l;
}

// The controls' own touches on the toolkit's style, one object for the window (the
// controls hold it weakly, so it may go before them):
// - the drop-down lists open below their box with at most their number of lines, as the
//   layout has them (the toolkit's own popup would cover the screen from top to bottom);
// - a radio button is a ring in the group's font colour on the group's colour, with a dot
//   of the font colour when it is selected, so the selected one looks selected on the
//   white and on the black window alike (the toolkit fills the circle with the text-field
//   colour, which on black reads the wrong way round).
class Steuerstil : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* antwort) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, antwort);
    }

    // The radio mark at the layout's size, 12 pixels, so that the two rows of a 50 pixel
    // high group fit under its caption without overlapping.
    int pixelMetric(PixelMetric m, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (m == PM_ExclusiveIndicatorWidth || m == PM_ExclusiveIndicatorHeight) return 12;
        if (m == PM_RadioButtonLabelSpacing) return 4;
        return QProxyStyle::pixelMetric(m, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(element, option, p, widget);
            return;
        }
        const QColor grund = option->palette.color(QPalette::Window);
        const QColor vorn = option->palette.color(QPalette::WindowText);
        const QRectF kreis = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setPen(QPen(vorn, 1.2));
        p->setBrush(grund);
        p->drawEllipse(kreis);
        if (option->state & State_On) {
            const qreal r = kreis.width() / 4.5;
            p->setPen(Qt::NoPen);
            p->setBrush(vorn);
            p->drawEllipse(kreis.center(), r, r);
        }
        p->restore();
    }
};

Steuerstil* steuerstil(QWidget* eltern) {
    QWidget* fenster = eltern->window();
    auto* stil = fenster->findChild<Steuerstil*>(QString(), Qt::FindDirectChildrenOnly);
    if (stil == nullptr) {
        stil = new Steuerstil;
        stil->setParent(fenster);
    }
    return stil;
}

QComboBox* liste(QWidget* eltern, const char* name, Lage l,
                 const std::vector<const char*>& eintraege, int start, int zeilen) {
    auto* c = anlegen<QComboBox>(eltern, name, l);
    c->setFont(steuerschrift());
    c->setStyle(steuerstil(eltern));
    for (const char* e : eintraege) c->addItem(QString::fromUtf8(e));
    c->setCurrentIndex(start);
    c->setMaxVisibleItems(zeilen);
    return c;
}

QPushButton* knopf(QWidget* eltern, const char* name, Lage l, const char* text) {
    auto* k = anlegen<QPushButton>(eltern, name, l);
    k->setFont(steuerschrift());
    k->setText(QString::fromUtf8(text));
    k->setAutoDefault(false);
    return k;
}

// A radio group: a frame with the items in `spalten` columns, item 0 selected.
QGroupBox* optionsgruppe(QWidget* eltern, const char* name, Lage l, const char* titel,
                         std::initializer_list<const char*> eintraege, int spalten,
                         QButtonGroup*& auswahl) {
    auto* g = new QGroupBox(QString::fromUtf8(titel), eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setFont(steuerschrift());
    g->setGeometry(l.x, l.y, l.breite, l.hoehe);
    g->setAutoFillBackground(true);
    QBoxLayout* reihe = spalten > 1 ? static_cast<QBoxLayout*>(new QHBoxLayout(g))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(g));
    reihe->setContentsMargins(4, 1, 2, 1);
    reihe->setSpacing(0);
    auswahl = new QButtonGroup(g);
    int id = 0;
    for (const char* e : eintraege) {
        auto* r = new QRadioButton(QString::fromUtf8(e), g);
        r->setStyle(steuerstil(eltern));
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(id));
        reihe->addWidget(r);
        auswahl->addButton(r, id++);
    }
    auswahl->button(0)->setChecked(true);
    return g;
}

// The mouse wheel over a combo box would pick the next item and report it as the user's
// choice. Over the command lists that would run a command nobody asked for, so the wheel
// does nothing there; a setting list turns with the wheel only while it has the focus.
class RadSperre : public QObject {
  public:
    RadSperre(QObject* eltern, std::initializer_list<QComboBox*> befehle,
              std::initializer_list<QComboBox*> einstellungen)
        : QObject(eltern), befehle_(befehle) {
        for (QComboBox* c : befehle) sperren(c);
        for (QComboBox* c : einstellungen) sperren(c);
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            // The focus the window gives at start (or back after a box) is no choice of the
            // user's: the wheel waits for a click or a key that brings the focus.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
            if (grund != Qt::OtherFocusReason && grund != Qt::ActiveWindowFocusReason)
                gewaehlt_ = o;
            return false;
        }
        if (e->type() != QEvent::Wheel) return false;
        auto* c = static_cast<QComboBox*>(o);
        if (std::find(befehle_.begin(), befehle_.end(), c) != befehle_.end()) return true;
        return !(c->hasFocus() && gewaehlt_ == c);
    }

  private:
    void sperren(QComboBox* c) {
        // Strong focus: the wheel alone does not give a list the focus either.
        c->setFocusPolicy(Qt::StrongFocus);
        c->installEventFilter(this);
    }
    std::vector<QComboBox*> befehle_;
    // The list the user last gave the focus to; compared only, never used.
    const QObject* gewaehlt_ = nullptr;
};

} // namespace

Steuerelemente steuerelemente_anlegen(QWidget* f) {
    Steuerelemente st{};
    st.Panel1 = panel(f, "Panel1", lage::Panel1);
    st.Label1 = label(st.Panel1, "Label1", lage::Label1, "Datensatz");
    // The commands' texts are their table's.
    std::vector<const char*> befehle;
    for (const Befehlseintrag& e : befehle_tabelle) befehle.push_back(e.listentext);
    st.CBeinwahl = liste(st.Panel1, "CBeinwahl", lage::CBeinwahl, befehle, 0,
                         static_cast<int>(befehle.size()));
    st.Panel2 = panel(f, "Panel2", lage::Panel2);
    st.Label2 = label(st.Panel2, "Label2", lage::Label2, "Anzeige");
    // The views' names are the document's table.
    const std::vector<const char*> ansichten = ansichtsliste();
    st.CBwahl =
        liste(st.Panel2, "CBwahl", lage::CBwahl, ansichten, 0, static_cast<int>(ansichten.size()));
    st.Bdruck = knopf(f, "Bdruck", lage::Bdruck, "Anzeige --> BMP- Datei");
    st.Bende = knopf(f, "Bende", lage::Bende, "Beenden");
    st.Panel15 = panel(f, "Panel15", lage::Panel15);
    st.Label20 = label(st.Panel15, "Label20", lage::Label20, "N zeit = ");
    st.Label21 = label(st.Panel15, "Label21", lage::Label21, "f max / f s = ");
    st.CBnzeit = liste(st.Panel15, "CBnzeit", lage::CBnzeit, {}, nzeit_start_index, 8);
    for (const NzeitEintrag& e : nzeit_tabelle) st.CBnzeit->addItem(QString::fromLatin1(e.text));
    st.CBnzeit->setCurrentIndex(nzeit_start_index);
    st.CBfmax = liste(st.Panel15, "CBfmax", lage::CBfmax, {}, fmax_start_index, 6);
    for (const FmaxEintrag& e : fmax_tabelle) st.CBfmax->addItem(QString::fromLatin1(e.text));
    st.CBfmax->setCurrentIndex(fmax_start_index);
    st.Bhintergrund = knopf(f, "Bhintergrund", lage::Bhintergrund, "Bild invertieren");
    st.Pdiffgl = panel(f, "Pdiffgl", lage::Maske);
    st.Psz = panel(f, "Psz", lage::Maske);
    st.Ppz = panel(f, "Ppz", lage::Maske);
    st.RGlinear = optionsgruppe(f, "RGlinear", lage::RGlinear, "", {"  linear  ", "  in  dB  "}, 2,
                                st.RGlinear_auswahl);
    st.Btabende = knopf(f, "Btabende", lage::Btabende, "Zurück zur Übersichtsgrafik");
    st.CBdatensaetze = liste(f, "CBdatensaetze", lage::CBdatensaetze, {}, -1, 20);
    st.RG_hide = optionsgruppe(f, "RG_hide", lage::RG_hide, " Linien zeichnen ",
                               {"alle", "nur sichtbare"}, 1, st.RG_hide_auswahl);
    st.Pbwz = panel(f, "Pbwz", lage::Maske);
    st.Pentwurf = panel(f, "Pentwurf", lage::Maske);
    st.RG_loesung = optionsgruppe(f, "RG_loesung", lage::RG_loesung, " Lösungsweg für ",
                                  {"g(k)", "h(k)"}, 1, st.RG_loesung_auswahl);
    st.RG_loesung->hide();
    new RadSperre(f, {st.CBeinwahl, st.CBwahl, st.CBdatensaetze}, {st.CBnzeit, st.CBfmax});
    for (QFrame* m : {st.Pdiffgl, st.Psz, st.Ppz, st.Pbwz, st.Pentwurf}) m->hide();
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
    maske->setGeometry(lage::Maske.x, lage::Maske.y, lage::Maske.breite, lage::Maske.hoehe);
}

Leistenbild leistenbild(Fensterart art, Ansicht ansicht) {
    switch (art) {
    case Fensterart::uebersicht:
        return {true, true, false, true, false, false, false};
    case Fensterart::vollbild:
        return {false, true, true, false, ist_bild_3d(ansicht), false, ist_loesungsweg(ansicht)};
    case Fensterart::maske:
        // The mask covers the bar at 100 %; in a taller window the bar's row lies below the
        // mask, which keeps its size, so the bar is hidden rather than left to the cover.
        return {false, false, false, false, false, false, false};
    case Fensterart::ladeliste:
    case Fensterart::loeschliste:
        // The list lies over the view it was asked from: over the overview with its bar,
        // over a full-area view with that view's way back.
        if (ansicht == Ansicht::uebersicht) return {true, true, false, false, false, true, false};
        return {false, true, true, false, false, true, false};
    }
    return {};
}

void leiste_setzen(Steuerelemente& st, Fensterart art, Ansicht ansicht) {
    const Leistenbild b = leistenbild(art, ansicht);
    for (QWidget* w : std::initializer_list<QWidget*>{st.Panel15, st.Panel1, st.Panel2,
                                                      st.Bhintergrund, st.Bende})
        w->setVisible(b.leiste);
    st.Bdruck->setVisible(b.Bdruck);
    st.Btabende->setVisible(b.Btabende);
    st.RGlinear->setVisible(b.RGlinear);
    st.RG_hide->setVisible(b.RG_hide);
    st.CBdatensaetze->setVisible(b.CBdatensaetze);
    st.RG_loesung->setVisible(b.RG_loesung);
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
