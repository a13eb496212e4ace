// The window at any size: the zoom, its keys, the full screen and the places of the drawing
// area and the controls.
//
// The picture scales, the controls do not: they stay at the size the system's font and
// style give them, crisp and as easy to hit as in any other program, just as a document
// viewer scales the page and not its tool bar. The bottom bar keeps its layout in a row of
// 1024 pixels centred below the picture; the masks open over that row's top-left corner;
// the controls that stand in the picture (the radio groups, the data set list) keep their
// place in the picture, but below 100 % the lin/dB group, which moves under the bar, and the
// switches of the 3D view and the worked solution, which move into the bar's row.
// All of it lies below the menu bar, which takes the window's width at the height its font
// gives it: the window is that much taller than its client area proper.

#include "shell/hauptfenster.h"
#include "shell/menueleiste.h"
#include "shell/zeichenflaeche.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>

namespace taktomat {

namespace {

// The zoom steps of the keys, as in the usual viewers.
constexpr std::array<double, 15> stufen{0.25, 0.33, 0.5, 0.67, 0.75, 0.8, 0.9, 1,
                                        1.1,  1.25, 1.5, 1.75, 2,    3,   4};
// Zooms closer than this count as the same.
constexpr double nah = 1e-3;

} // namespace

void TForm1::vergroessern() {
    for (double s : stufen)
        if (s > massstab_ + nah) {
            massstab_setzen(s);
            return;
        }
}

void TForm1::verkleinern() {
    for (auto s = stufen.rbegin(); s != stufen.rend(); ++s)
        if (*s < massstab_ - nah) {
            massstab_setzen(*s);
            return;
        }
}

void TForm1::massstab_setzen(double m) {
    if (isFullScreen() || isMaximized()) {
        // The window keeps its size: the zoom goes no further than the window holds.
        massstab_ = std::min(m, passender_massstab(width(), height() - menuehoehe()));
        if (gewuenscht_ > 0) gewuenscht_ = m;
        anordnen();
        return;
    }
    // Whether the platform tells panels and frames is the platform's, alike for every screen,
    // and asked where the start asks.
    const bool unbekannt = bildschirm_().rand_unbekannt;
    const Groesse verlangt = fenstergroesse(m);
    if (unbekannt && (verlangt.breite > width() || verlangt.hoehe + menuehoehe() > height())) {
        // There the compositor places the window where it likes and it cannot be moved
        // back: a larger window could run over the screen's edge. Maximised, it gets all
        // the room there is and shows the zoom where it fits.
        gewuenscht_ = m;
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // The window follows the zoom within the free area of its screen.
    const QScreen* s = screen();
    if (s != nullptr) {
        Bildschirm b = bildschirm_von(s);
        b.rand_unbekannt = unbekannt;
        const QSize rahmen = frameGeometry().size() - geometry().size();
        m = massstab_im_raum(b, rahmen.width(), rahmen.height(), menuehoehe(), m);
    }
    const Groesse g = fenstergroesse(m);
    massstab_ = m;
    resize(g.breite, g.hoehe + menuehoehe());
    if (s != nullptr && !unbekannt) {
        // A window grown past the screen's edge moves back in.
        const QRect frei = s->availableGeometry();
        QRect r = frameGeometry();
        r.moveRight(std::min(r.right(), frei.right()));
        r.moveBottom(std::min(r.bottom(), frei.bottom()));
        r.moveLeft(std::max(r.left(), frei.left()));
        r.moveTop(std::max(r.top(), frei.top()));
        if (r.topLeft() != frameGeometry().topLeft()) move(r.topLeft());
    }
    anordnen();
}

void TForm1::vollbild_umschalten() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A window of the zoom's own size keeps the zoom exactly; any other size takes the zoom
    // that fits it.
    const double passend = passender_massstab(width(), height() - menuehoehe());
    if (!isMaximized()) gewuenscht_ = 0;
    if (gewuenscht_ > 0)
        massstab_ = std::min(gewuenscht_, passend);
    else if (!(massstab_ <= passend + nah && passend - massstab_ < 2.0 / bildbereich_hoehe))
        massstab_ = passend;
    massstab_ = std::clamp(massstab_, 0.1, 8.0);
    anordnen();
}

bool TForm1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && !ordnet_an_) anordnen();
    // Escape in the data set list gives it up, as the masks' Escape does: the view it was
    // asked from shows again. An open drop-down takes the key itself and only closes.
    if (o == st_.CBdatensaetze && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        (modus_.art == Fensterart::ladeliste || modus_.art == Fensterart::loeschliste)) {
        ausfuehren([this] { ansicht_wieder_zeigen(); });
        return true;
    }
    return QWidget::eventFilter(o, e);
}

int TForm1::menuehoehe() const {
    if (menue_ == nullptr) return 0;
    return menue_->leiste()->sizeHint().height();
}

void TForm1::anordnen() {
    if (ordnet_an_ || flaeche_ == nullptr) return;
    ordnet_an_ = true;
    const int oben = menuehoehe();
    if (menue_) menue_->leiste()->setGeometry(0, 0, width(), oben);
    inhalt_->setGeometry(0, oben, width(), std::max(0, height() - oben));
    const int breite = inhalt_->width();
    const double m = massstab_;
    const int bildbreite = static_cast<int>(std::lround(Leinwand::breite * m));
    const int bildhoehe = static_cast<int>(std::lround(bildbereich_hoehe * m));
    const QPoint ursprung(std::max(0, (breite - bildbreite) / 2), 0);
    // The bar's row: centred, right under the picture.
    const QPoint zeile(std::max(0, (breite - Leinwand::breite) / 2), bildhoehe - bildbereich_hoehe);
    flaeche_->setGeometry(inhalt_->rect());
    flaeche_->massstab_setzen(m, ursprung);
    auto in_zeile = [&](QWidget* w, const Lage& l) { w->move(zeile + QPoint(l.x, l.y)); };
    in_zeile(st_.Panel15, lage::Panel15);
    in_zeile(st_.Panel1, lage::Panel1);
    in_zeile(st_.Panel2, lage::Panel2);
    in_zeile(st_.Bhintergrund, lage::Bhintergrund);
    in_zeile(st_.Bdruck, lage::Bdruck);
    in_zeile(st_.Bende, lage::Bende);
    in_zeile(st_.Btabende, lage::Btabende);
    for (QFrame* f : {st_.Pdiffgl, st_.Psz, st_.Ppz, st_.Pbwz, st_.Pentwurf})
        f->move(QPoint(zeile.x(), 0) + QPoint(lage::Maske.x, lage::Maske.y));
    auto im_bild = [&](QWidget* w, const Lage& l) { w->move(flaeche_->fensterpunkt({l.x, l.y})); };
    // The lin/dB group stands below the magnitude chart's frequency axis, between its labels,
    // in room the picture gives it from 100 % on. Smaller, the picture's room is smaller than
    // the group, which would cover the labels and reach into the phase chart: it then stands
    // under the bar, in the row the window keeps free there, still below the chart's left.
    if (m >= 1 - nah)
        im_bild(st_.RGlinear, lage::RGlinear);
    else
        st_.RGlinear->move(flaeche_->fensterpunkt({lage::RGlinear.x, 0}).x(),
                           zeile.y() + lage::Bende.y + lage::Bende.hoehe);
    // The 3D view's and the worked solution's switches stand in the picture's bottom right
    // corner, in room the picture gives them from 100 % on; smaller, they would cover the
    // way back and the export button of the bar: they then stand in the bar's row, left of
    // the way back (the rest of that row is empty in these views).
    for (QWidget* w : {static_cast<QWidget*>(st_.RG_hide), static_cast<QWidget*>(st_.RG_loesung)}) {
        const Lage& l = w == st_.RG_hide ? lage::RG_hide : lage::RG_loesung;
        if (m >= 1 - nah)
            im_bild(w, l);
        else
            w->move(zeile + QPoint(lage::Btabende.x - w->width() - 8, lage::Btabende.y));
    }
    im_bild(st_.CBdatensaetze, lage::CBdatensaetze);
    ordnet_an_ = false;
}

} // namespace taktomat
