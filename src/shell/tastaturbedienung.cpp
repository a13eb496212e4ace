#include "shell/tastaturbedienung.h"

#include "bearbeitung/frequenzablesung.h"
#include "model/diagrammlage.h"
#include "shell/ablesekasten.h"
#include "shell/frequenzcursor.h"
#include "shell/kontextmenue.h"
#include "shell/wurzelbearbeitung.h"
#include "shell/zeichenflaeche.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace taktomat {

namespace {

bool ist_menuetaste(const QKeyEvent* k) {
    return k->key() == Qt::Key_Menu ||
           (k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier);
}

// The keys the area takes while it has the focus, before the window's shortcuts see them;
// with Ctrl or Alt they stay the menu's.
bool eigene_taste(const QKeyEvent* k) {
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (k->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape:
        return true;
    default:
        return ist_menuetaste(k);
    }
}

// The readout of a cursor set from the keyboard stands at the top of the charts.
constexpr int tasten_ablesung_y = 40;

} // namespace

Tastaturbedienung::Tastaturbedienung(const Bedienumgebung& u, Frequenzcursor& cursor,
                                     Wurzelbearbeitung& wurzeln, Kontextmenue& menue)
    : u_(u), cursor_(cursor), wurzeln_(wurzeln), menue_(menue) {}

std::vector<Griff> Tastaturbedienung::wurzelhalte() const {
    const Zustand& z = u_.dok.zustand();
    std::vector<Griff> halte;
    for (Wurzelart art : {Wurzelart::nullstelle, Wurzelart::pol}) {
        const bool pol = art == Wurzelart::pol;
        for (int i = 1; i <= 6; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int v = pol ? z.vp[k] : z.vo[k];
            const Real re = pol ? z.zp_re[k] : z.zo_re[k], im = pol ? z.zp_im[k] : z.zo_im[k];
            if (v > 0 && im_plan_gezeichnet(re, im)) halte.push_back({art, i, false});
        }
    }
    return halte;
}

bool Tastaturbedienung::gueltig() const {
    const std::vector<Griff> halte = wurzelhalte();
    return gewaehlt_ && std::find(halte.begin(), halte.end(), *gewaehlt_) != halte.end();
}

void Tastaturbedienung::wahl_pruefen() {
    if (gewaehlt_ && !gueltig()) gewaehlt_.reset();
}

void Tastaturbedienung::bild_geaendert() {
    if (!u_.flaeche.hasFocus()) return;
    wahl_pruefen();
    ansagen();
}

void Tastaturbedienung::waehlen(std::optional<Griff> g) {
    aktiv_ = true;
    gewaehlt_ = g;
    if (!g) cursor_zeigen();
    u_.flaeche.update();
    ansagen();
}

void Tastaturbedienung::cursor_zeigen() {
    if (!cursor_.punkt()) cursor_.setzen(letzter_punkt_, tasten_ablesung_y);
}

bool Tastaturbedienung::weiter(bool vor) {
    const std::vector<Griff> halte = wurzelhalte();
    // Stop 0 is the cursor, stop k the k-th root.
    int jetzt = 0;
    if (gewaehlt_) {
        const auto p = std::find(halte.begin(), halte.end(), *gewaehlt_);
        if (p != halte.end()) jetzt = static_cast<int>(p - halte.begin()) + 1;
    }
    const int neu = jetzt + (vor ? 1 : -1);
    if (neu < 0 || neu > static_cast<int>(halte.size())) return false;
    waehlen(neu == 0 ? std::nullopt
                     : std::optional<Griff>(halte[static_cast<std::size_t>(neu - 1)]));
    return true;
}

void Tastaturbedienung::kontextmenue_oeffnen() {
    if (!u_.bedienbar()) return;
    wahl_pruefen();
    const Zustand& z = u_.dok.zustand();
    QPoint ort(plan_mitte_x, plan_mitte_y);
    if (gewaehlt_) {
        const Ebenenpunkt p = griff_punkt(z, *gewaehlt_);
        ort = qpunkt(plan_pixel(p.re, p.im));
    }
    const std::vector<Griff> vorher = wurzelhalte();
    const QPoint global = u_.flaeche.mapToGlobal(u_.flaeche.fensterpunkt(ort));
    if (!menue_.zeigen(ort, global, gewaehlt_)) return;
    // A root the menu inserted is chosen, so that the arrow keys move it at once.
    const std::vector<Griff> nachher = wurzelhalte();
    for (const Griff& g : nachher)
        if (std::find(vorher.begin(), vorher.end(), g) == vorher.end()) gewaehlt_ = g;
    waehlen(gueltig() ? gewaehlt_ : std::nullopt);
}

bool Tastaturbedienung::taste(QKeyEvent* k) {
    const bool zurueck = k->key() == Qt::Key_Backtab ||
                         (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return u_.bedienbar() && weiter(!zurueck);
    if (!eigene_taste(k) || !u_.bedienbar()) return false;
    aktiv_ = true;
    // A root removed since it was chosen (an undo, a mask) takes no step: the slot it held
    // is empty, and moving it would change the data set unseen.
    wahl_pruefen();
    if (ist_menuetaste(k)) {
        kontextmenue_oeffnen();
        return true;
    }
    const bool fein = k->modifiers() & Qt::ShiftModifier;
    int dx = 0, dy = 0;
    switch (k->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = 1;
        break;
    case Qt::Key_Down:
        dy = -1;
        break;
    default:
        break;
    }
    if (gewaehlt_) {
        if (k->key() == Qt::Key_Escape) {
            waehlen(std::nullopt);
        } else if (dx != 0 || dy != 0) {
            const Griff g = *gewaehlt_;
            wurzeln_.tastenschritt(g, dx, dy, fein);
            ansagen();
        }
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        cursor_.setzen(std::nullopt, tasten_ablesung_y);
        ansagen();
        return true;
    }
    cursor_zeigen();
    const int i = *cursor_.punkt();
    int neu = i;
    switch (k->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        neu = i + dx;
        break;
    case Qt::Key_PageUp:
        neu = i + 10;
        break;
    case Qt::Key_PageDown:
        neu = i - 10;
        break;
    case Qt::Key_Home:
        neu = 0;
        break;
    case Qt::Key_End:
        neu = n_freq;
        break;
    default:
        break;
    }
    letzter_punkt_ = std::clamp(neu, 0, n_freq);
    cursor_.setzen(letzter_punkt_, tasten_ablesung_y);
    ansagen();
    return true;
}

bool Tastaturbedienung::ereignis(QEvent* e) {
    switch (e->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        // Back from the context menu or a message box: the stop stays.
        if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason) {
            ansagen();
            return false;
        }
        // Over a table, a mask or a list the area has nothing to offer: the focus goes on.
        if (!u_.bedienbar()) {
            u_.flaeche.fokus_weitergeben(grund != Qt::BacktabFocusReason);
            return false;
        }
        // Entered forwards the area shows nothing new until a key is used in it: the focus
        // also arrives here when a mask or a list closes, and the picture stays as it was.
        // Entered backwards it starts at its last stop.
        const std::vector<Griff> halte = wurzelhalte();
        aktiv_ = false;
        gewaehlt_.reset();
        if (grund == Qt::BacktabFocusReason) {
            if (halte.empty())
                waehlen(std::nullopt);
            else
                waehlen(halte.back());
        }
        ansagen();
        return false;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason) return false;
        // Leaving the area ends its stops; a cursor left shown would take the arrow keys from
        // the next control.
        gewaehlt_.reset();
        if (aktiv_) {
            if (cursor_.punkt()) letzter_punkt_ = *cursor_.punkt();
            cursor_.setzen(std::nullopt, tasten_ablesung_y);
        }
        aktiv_ = false;
        u_.flaeche.ansage_setzen({});
        u_.flaeche.update();
        return false;
    }
    case QEvent::ShortcutOverride: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (eigene_taste(k) && u_.bedienbar()) {
            k->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress:
        return taste(static_cast<QKeyEvent*>(e));
    default:
        return false;
    }
}

void Tastaturbedienung::ansagen() {
    const Zustand& z = u_.dok.zustand();
    // A root removed meanwhile (by the menu or an undo) is no stop any more.
    wahl_pruefen();
    std::string text;
    if (!u_.bedienbar()) {
        // Over a table, a mask or a list the area offers nothing of its own.
    } else if (gewaehlt_) {
        const Griff& g = *gewaehlt_;
        const auto k = static_cast<std::size_t>(g.slot);
        const bool pol = g.art == Wurzelart::pol;
        const Ebenenpunkt p = griff_punkt(z, g);
        text = wurzel_ansage(pol, g.slot, p.re, p.im, pol ? z.vp[k] : z.vo[k]);
    } else if (cursor_.punkt()) {
        text = cursor_.ansage();
    } else {
        text = "Frequenz-Cursor ausgeblendet: die Pfeiltasten zeigen ihn, Tab wählt eine Pol- "
               "oder Nullstelle, die Menütaste öffnet das Kontextmenü";
    }
    u_.flaeche.ansage_setzen(QString::fromStdString(text));
}

void Tastaturbedienung::ueberlagerung_zeichnen(Leinwand& l) const {
    if (!gueltig()) return;
    const Zustand& z = u_.dok.zustand();
    const Ebenenpunkt p = griff_punkt(z, *gewaehlt_);
    const QPoint c = qpunkt(plan_pixel(p.re, p.im));
    l.stiftfarbe_setzen(farbe_cursor);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.pinselart_setzen(Pinselart::leer);
    // A square frame: its pixels are the cursor's colour at every zoom.
    l.Rectangle(c.x() - 9, c.y() - 9, c.x() + 10, c.y() + 10);
    textkasten(l, z, wurzel_zeilen(p.re, p.im), c + QPoint(14, 14));
}

} // namespace taktomat
