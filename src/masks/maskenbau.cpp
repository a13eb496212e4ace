#include "masks/maskenbau.h"

#include "masks/feldpruefung.h"
#include "model/zeichensatz.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

namespace taktomat {

namespace {

QFont schrift_von(Maskenschrift s, const QFont& fenster) {
    QFont f = fenster;
    switch (s) {
    case Maskenschrift::fenster:
        return f;
    case Maskenschrift::sans13:
    case Maskenschrift::sans16:
        // The layout's bitmap sans serif is not at hand, and fontconfig would put a wider
        // font in its place: Arial (Liberation Sans) of the same pixel height keeps the lines
        // within the panel.
        f.setFamily(QStringLiteral("Arial"));
        f.setPixelSize(s == Maskenschrift::sans13 ? 13 : 16);
        return f;
    case Maskenschrift::arial13:
        f.setPixelSize(13);
        return f;
    }
    return f;
}

QString qtext(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Swallows the mouse press being delivered right now, then goes: it is installed while the
// press is on its way, and a press that has already arrived leaves it to the next turn of the
// event loop, which removes it.
class KlickVerwerfen : public QObject {
  public:
    explicit KlickVerwerfen(QObject* app) : QObject(app) {
        app->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return true;
    }
};

// Tab, Backtab, the mouse and our own moves (setFocus, the completion's steps back) leave a
// field for another control; window activation, pop-ups and the boxes do not.
bool verlassen(Qt::FocusReason grund) {
    return grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
           grund == Qt::MouseFocusReason || grund == Qt::OtherFocusReason;
}

} // namespace

Maskenfeld::Maskenfeld(const Element& e, Feldkontext& kontext, QWidget* eltern)
    : QLineEdit(eltern), e_(e), k_(kontext) {
    setObjectName(qtext(e.name));
    setGeometry(e.x, e.y, e.breite, e.hoehe);
    if (e.art == Elementart::kenntext) setText(qtext(e.text));
}

void Maskenfeld::fuellen() {
    if (e_.art == Elementart::kenntext) {
        setText(qtext(cp1252_nach_utf8(k_.z.kenntext)));
        home(false);
        return;
    }
    if (e_.bindung.entwurf) {
        if (k_.entwurf) setText(qtext(fuelltext_von(k_.entwurf->p, e_)));
        return;
    }
    setText(qtext(fuelltext_von(k_.z, e_)));
}

bool Maskenfeld::pruefen() {
    const std::string t = text().toStdString();
    switch (e_.art) {
    case Elementart::zahl: {
        const auto p = Ext_pruefen(t, e_.bindung.ablage);
        if (!p.angenommen()) {
            ablehnen(p.fehlermeldung);
            return false;
        }
        setText(qtext(p.neuer_text));
        if (e_.bindung.entwurf) {
            if (k_.entwurf) k_.entwurf->p.*e_.bindung.entwurf = p.wert;
        } else if (Real* v = reale_variable(k_.z, e_.bindung)) {
            *v = p.wert;
        }
        return true;
    }
    case Elementart::vielfachheit: {
        const auto p = Int_pruefen(t);
        if (!p.angenommen()) {
            ablehnen(p.fehlermeldung);
            return false;
        }
        setText(qtext(p.neuer_text));
        if (std::uint8_t* v = vielfachheit_variable(k_.z, e_.bindung)) *v = p.wert;
        return true;
    }
    case Elementart::kenntext: {
        const auto p = Str_pruefen(t);
        // The converted text may be longer than the typing limit ("ß" becomes "SS"): the
        // limit is kept by keyPressEvent, not by the line edit, so setText keeps it whole.
        setText(qtext(p.feldtext));
        // Shown from its start: setText leaves the cursor, and so the view, at the end.
        home(false);
        k_.z.kenntext = p.kenntext;
        return true;
    }
    default:
        return true;
    }
}

void Maskenfeld::ablehnen(const std::string& meldung) {
    k_.pruefung_laeuft = true;
    k_.meldungen.melden(meldung, Meldungsart::fehler, Knoepfe::ok);
    // The box took the activation; the focus returns only to an active window.
    fenster_aktivieren(window());
    setFocus(Qt::OtherFocusReason);
    // Selected, so that the next try replaces the rejected text.
    selectAll();
    k_.pruefung_laeuft = false;
}

void Maskenfeld::focusOutEvent(QFocusEvent* ev) {
    QLineEdit::focusOutEvent(ev);
    if (k_.pruefung_laeuft || !verlassen(ev->reason()) || !isVisible()) return;
    // A click on another control moves the focus before the press reaches that control. A
    // rejection has shown its box in between, which took the release; the press must not
    // arrive after it, or a button would stay down (and click on some later release).
    if (!pruefen() && ev->reason() == Qt::MouseFocusReason) new KlickVerwerfen(qApp);
}

void Maskenfeld::keyPressEvent(QKeyEvent* ev) {
    // Enter acts as Tab and the character itself is dropped.
    if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) {
        ev->accept();
        focusNextChild();
        return;
    }
    // The typing limit counts what stays besides the selection, which the typed text replaces.
    if (e_.max_laenge > 0 && !ev->text().isEmpty() && ev->text().at(0).isPrint() &&
        text().size() - selectedText().size() + ev->text().size() > e_.max_laenge) {
        ev->accept();
        return;
    }
    QLineEdit::keyPressEvent(ev);
}

void Maskenfeld::mouseReleaseEvent(QMouseEvent* ev) {
    QLineEdit::mouseReleaseEvent(ev);
    if (ev->button() == Qt::LeftButton && hasFocus()) Click_focus();
}

void Maskenfeld::Click_focus() {
    // Away and back, as Tab and Shift+Tab: the field is entered by the keyboard and so has
    // its whole text selected; typing replaces the value. A rejection on the way out keeps
    // the focus here.
    focusNextChild();
    if (!hasFocus()) focusPreviousChild();
}

QPushButton* GebauteMaske::knopf(const std::string& name) const {
    return knoepfe.at(name);
}

Maskenfeld* GebauteMaske::feld(const std::string& name) const {
    return felder.at(name);
}

QComboBox* GebauteMaske::liste(const std::string& name) const {
    return listen.at(name);
}

GebauteMaske maske_bauen(QFrame* panel, const Maskentabelle& t, Feldkontext& kontext) {
    GebauteMaske m;
    m.panel = panel;
    panel->setFrameStyle(t.erhoeht ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
    const QFont grund = panel->font();
    for (const Element& e : t.elemente) {
        QWidget* w = nullptr;
        switch (e.art) {
        case Elementart::text: {
            auto* l = new QLabel(qtext(e.text), panel);
            l->setFont(schrift_von(e.schrift, grund));
            l->move(e.x, e.y);
            l->adjustSize();
            if (e.knopfhintergrund) {
                QPalette p = l->palette();
                p.setColor(QPalette::Window, p.color(QPalette::Button));
                l->setPalette(p);
                l->setAutoFillBackground(true);
            }
            if (e.kopf == Kopf::diffgl) m.kopf_diffgl.push_back(l);
            if (e.kopf == Kopf::g1z) m.kopf_g1z.push_back(l);
            w = l;
            break;
        }
        case Elementart::trenner: {
            auto* f = new QFrame(panel);
            f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            f->setLineWidth(2);
            f->setGeometry(e.x, e.y, e.breite, e.hoehe);
            w = f;
            break;
        }
        case Elementart::knopf: {
            auto* k = new QPushButton(qtext(e.text), panel);
            k->setGeometry(e.x, e.y, e.breite, e.hoehe);
            // Enter on a focused button presses it, as Space does.
            k->setAutoDefault(true);
            m.tabfolge.push_back(k);
            if (!e.name.empty()) m.knoepfe[e.name] = k;
            w = k;
            break;
        }
        case Elementart::auswahl: {
            auto* c = new QComboBox(panel);
            for (const std::string& t : e.eintraege) c->addItem(qtext(t));
            c->setGeometry(e.x, e.y, e.breite, e.hoehe);
            c->setMaxVisibleItems(static_cast<int>(e.eintraege.size()));
            m.tabfolge.push_back(c);
            if (!e.name.empty()) m.listen[e.name] = c;
            w = c;
            break;
        }
        case Elementart::zahl:
        case Elementart::vielfachheit:
        case Elementart::kenntext: {
            auto* f = new Maskenfeld(e, kontext, panel);
            m.tabfolge.push_back(f);
            if (e.art != Elementart::kenntext) m.wertfelder.push_back(f);
            if (e.art == Elementart::kenntext) m.kenntextfeld = f;
            if (!e.name.empty()) m.felder[e.name] = f;
            w = f;
            break;
        }
        }
        if (!e.name.empty()) {
            w->setObjectName(qtext(e.name));
            m.nach_name[e.name] = w;
        }
        if (!e.sprechname.empty()) w->setAccessibleName(qtext(e.sprechname));
    }
    for (std::size_t i = 1; i < m.tabfolge.size(); ++i)
        QWidget::setTabOrder(m.tabfolge[i - 1], m.tabfolge[i]);
    // A label named after its control labels it for a screen reader too: on Linux a list's
    // accessible name is its current entry, and the label relation says what it chooses.
    for (const auto& [name, w] : m.nach_name)
        if (auto l = m.nach_name.find(beschriftung_name(name)); l != m.nach_name.end())
            if (auto* label = qobject_cast<QLabel*>(l->second)) label->setBuddy(w);
    return m;
}

} // namespace taktomat
