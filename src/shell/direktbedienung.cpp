/*
 * Filters the drawing area's events and hands each to the part that should act on it. A left press
 * goes to the roots first and to the frequency cursor only if no root takes it; the moves and the
 * release then follow whichever drag is running. With no drag, a move sets the area's tooltip text
 * and pointer shape, and a later tooltip event shows that text. Undo, redo and painting ask the
 * same `bedienbar` callback as the mouse press.
 */
#include "shell/direktbedienung.h"

#include "bearbeitung/geometrie.h"
#include "shell/zeichenflaeche.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

namespace taktomat {

const char* const tooltip_plan =
    "Pole und Nullstellen mit der Maus ziehen (Alt: ohne Raster) · Rechtsklick: "
    "einfügen/entfernen · Strg+Z: rückgängig";
const char* const tooltip_diagramme =
    "Frequenz-Cursor: | G | und φ beim Punkt unter dem Mauszeiger, mit den Zeigern von den "
    "Null- und Polstellen zu e^jΩ im Plan · Pfeiltasten: ein Punkt weiter · Esc: ausblenden";

namespace {

// The plan's square and the charts' frames, in which each tooltip stays up.
QRect plan_rechteck() {
    // The added 1 takes in both border pixels: if plan_rand were 10, the square would run from 10
    // left of the centre to 10 right of it, 21 pixels.
    return {plan_mitte_x - plan_rand, plan_mitte_y - plan_rand, 2 * plan_rand + 1,
            2 * plan_rand + 1};
}

QRect diagramme_rechteck() {
    return {diagramm_links, betrag_diagramm.oben, diagramm_rechts - diagramm_links,
            phase_diagramm.unten - betrag_diagramm.oben};
}

} // namespace

// The members are built in the order the header declares them, which must stay: menue_ is handed
// wurzeln_, and tasten_ is handed the three parts before it. Being the parent, `fenster` deletes
// this object.
Direktbedienung::Direktbedienung(QWidget& fenster, Dokument& dokument, Zeichenflaeche& flaeche,
                                 Meldungen& meldungen, std::function<bool()> bedienbar,
                                 std::function<void()> geaendert,
                                 std::function<void()> verlauf_geaendert)
    : QObject(&fenster), u_{dokument,
                            flaeche,
                            meldungen,
                            std::move(bedienbar),
                            std::move(geaendert),
                            std::move(verlauf_geaendert)},
      wurzeln_(u_), cursor_(u_, fenster), menue_(u_, wurzeln_),
      tasten_(u_, cursor_, wurzeln_, menue_) {
    // Without tracking, Qt sends moves only while a button is held, and neither the tooltip nor
    // the open hand would follow a hovering pointer.
    flaeche.setMouseTracking(true);
    // The keyboard reaches the area by Tab; a click leaves the focus where it is.
    flaeche.setFocusPolicy(Qt::TabFocus);
    flaeche.installEventFilter(this);
    // Both callbacks capture this, so this object has to live as long as the area draws.
    flaeche.ueberlagerung_hinzufuegen([this](Leinwand& l) { ueberlagerung_zeichnen(l); });
    flaeche.nach_jeder_zeichnung([this] { tasten_.bild_geaendert(); });
}

// Returning true ends an event here and the area's own handler does not see it; false lets it go
// on. Mouse, menu and tooltip events end here, whereas Leave passes on after its work.
bool Direktbedienung::eventFilter(QObject* o, QEvent* e) {
    if (o != &u_.flaeche) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        mit_fehlerbericht(u_.meldungen, [&] { druecken(static_cast<QMouseEvent*>(e)); });
        return true;
    case QEvent::MouseMove:
        mit_fehlerbericht(u_.meldungen, [&] { bewegen(static_cast<QMouseEvent*>(e)); });
        return true;
    case QEvent::MouseButtonRelease:
        mit_fehlerbericht(u_.meldungen, [&] { loslassen(static_cast<QMouseEvent*>(e)); });
        // The drag is over: the screen shows the newest picture again at once.
        if (!wurzeln_.zieht()) u_.flaeche.fluessig_setzen(false);
        return true;
    case QEvent::ContextMenu: {
        auto* c = static_cast<QContextMenuEvent*>(e);
        mit_fehlerbericht(u_.meldungen, [&] {
            if (c->reason() == QContextMenuEvent::Keyboard)
                tasten_.kontextmenue_oeffnen();
            else
                menue_.zeigen(u_.flaeche.bildpunkt(QPointF(c->pos())), c->globalPos());
        });
        return true;
    }
    case QEvent::ToolTip:
        tooltip_zeigen(static_cast<QHelpEvent*>(e));
        return true;
    case QEvent::Leave:
        // Leaving the area clears the cursor only when nothing holds it: neither a running drag
        // nor an active tasten_.
        if (!wurzeln_.zieht() && !cursor_.zieht() && !tasten_.aktiv())
            cursor_.setzen(std::nullopt, 0);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // Stays false unless tasten_ claims the event, so unclaimed keys and focus changes still
        // reach the area.
        bool genommen = false;
        mit_fehlerbericht(u_.meldungen, [&] { genommen = tasten_.ereignis(e); });
        return genommen;
    }
    default:
        return false;
    }
}

void Direktbedienung::druecken(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !u_.bedienbar()) return;
    if (wurzeln_.druecken(u_.flaeche.bildpunkt_genau(e->position()))) return;
    cursor_.druecken(u_.flaeche.bildpunkt(e->position()));
}

// cursor_ learns the pointer's position first, even during a root drag. The early returns then
// leave tooltip and pointer shape as they are until the drag ends. A running drag is not checked
// against `bedienbar` again; only hovering is.
void Direktbedienung::bewegen(QMouseEvent* e) {
    const QPoint pos = u_.flaeche.bildpunkt(e->position());
    cursor_.zeiger(pos);
    if (wurzeln_.zieht()) {
        // Alt holds the grid off, as in drawing programs.
        wurzeln_.bewegen(u_.flaeche.bildpunkt_genau(e->position()),
                         !(e->modifiers() & Qt::AltModifier));
        return;
    }
    if (cursor_.zieht()) {
        cursor_.bewegen(pos);
        return;
    }
    zeiger_anpassen(pos);
    if (u_.bedienbar()) cursor_.bewegen(pos);
}

void Direktbedienung::loslassen(QMouseEvent* e) {
    // Releasing another button during a left drag does not end the drag.
    if (e->button() != Qt::LeftButton) return;
    if (cursor_.zieht()) {
        cursor_.loslassen();
        return;
    }
    // The second flag is the grid, off while Alt is held, just as in bewegen, so the drop follows
    // the same rule as the moves before it.
    if (wurzeln_.loslassen(e->modifiers() & Qt::ShiftModifier, !(e->modifiers() & Qt::AltModifier)))
        zeiger_anpassen(u_.flaeche.bildpunkt(e->position()));
}

void Direktbedienung::zeiger_anpassen(QPoint pos) {
    const bool aktiv = u_.bedienbar();
    // The empty text stands for "no tooltip here" and makes tooltip_zeigen hide whatever is
    // showing. It applies outside both areas and whenever the plan takes no input.
    const char* tipp = "";
    if (aktiv && im_plan(pos.x(), pos.y())) tipp = tooltip_plan;
    if (aktiv && diagramm_bei(pos.x(), pos.y())) tipp = tooltip_diagramme;
    Zeichenflaeche& f = u_.flaeche;
    if (f.toolTip() != QString::fromUtf8(tipp)) f.setToolTip(QString::fromUtf8(tipp));
    // A tooltip shown for another area goes when the pointer leaves that area.
    if (QToolTip::isVisible() && QToolTip::text() != f.toolTip()) QToolTip::hideText();
    if (aktiv && treffer(u_.dok.zustand(), pos.x(), pos.y()))
        f.setCursor(Qt::OpenHandCursor);
    else
        f.unsetCursor();
}

// Relies on the text zeiger_anpassen set at the last move. The rectangle handed to showText is the
// region in which the tip stays up while the pointer moves.
void Direktbedienung::tooltip_zeigen(QHelpEvent* h) {
    Zeichenflaeche& f = u_.flaeche;
    const QString text = f.toolTip();
    const QPoint pos = f.bildpunkt(QPointF(h->pos()));
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    if (im_plan(pos.x(), pos.y())) {
        QToolTip::showText(h->globalPos(), text, &f, f.fensterrechteck(plan_rechteck()));
        return;
    }
    // Over the charts the tip stands below the cursor's readout, never over its lines.
    QPoint ort = pos;
    // With the readout's bottom at 200, a pointer at 150 puts the tip at 204, and one at 230
    // leaves it at 230.
    if (cursor_.punkt()) ort.setY(std::max(pos.y(), cursor_.ablesung_rechteck().bottom() + 4));
    QToolTip::showText(f.mapToGlobal(f.fensterpunkt(ort)), text, &f,
                       f.fensterrechteck(diagramme_rechteck()));
}

// Refused during a root drag, which enters the history only once it is over. The picture is
// redrawn only if the document changed, but the history callback runs either way.
void Direktbedienung::rueckgaengig() {
    if (wurzeln_.zieht() || !u_.bedienbar()) return;
    if (u_.dok.rueckgaengig()) u_.geaendert();
    u_.verlauf_geaendert();
}

void Direktbedienung::wiederholen() {
    if (wurzeln_.zieht() || !u_.bedienbar()) return;
    if (u_.dok.wiederholen()) u_.geaendert();
    u_.verlauf_geaendert();
}

// Tests the same conditions as rueckgaengig, so a control enabled by it matches what a call would
// do.
bool Direktbedienung::kann_rueckgaengig() const {
    return !wurzeln_.zieht() && u_.bedienbar() && u_.dok.kann_rueckgaengig();
}

bool Direktbedienung::kann_wiederholen() const {
    return !wurzeln_.zieht() && u_.bedienbar() && u_.dok.kann_wiederholen();
}

// Later overlays cover earlier ones, so the roots' overlay ends up on top. While the plan takes no
// input, nothing is painted over the picture.
void Direktbedienung::ueberlagerung_zeichnen(Leinwand& l) const {
    if (!u_.bedienbar()) return;
    cursor_.ueberlagerung_zeichnen(l);
    tasten_.ueberlagerung_zeichnen(l);
    wurzeln_.ueberlagerung_zeichnen(l);
}

} // namespace taktomat
