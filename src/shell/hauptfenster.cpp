#include "shell/hauptfenster.h"

#include "analysis/umformung.h"
#include "masks/maskensteuerung.h"
#include "model/zeichensatz.h"
#include "shell/beschriftung.h"
#include "shell/direktbedienung.h"
#include "shell/handbuch.h"
#include "shell/zeichenflaeche.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include <functional>
#include <memory>

namespace taktomat {

namespace {

// Runs f from the event loop once a window asked to be maximised has its new size: under X11
// the window manager gives it some time after the first picture. At most a second is waited.
void wenn_maximiert(QWidget* w, QSize normal, std::function<void()> f) {
    auto* uhr = new QTimer(w);
    auto versuche = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, w, [=] {
        uhr->setInterval(50);
        if (w->isMaximized() && w->size() == normal && ++*versuche < 20) return;
        uhr->stop();
        uhr->deleteLater();
        f();
    });
    uhr->start(0);
}

} // namespace

TForm1::TForm1(Meldungen& meldungen, Bildschirmquelle bildschirm)
    : meldungen_(meldungen), bildschirm_(std::move(bildschirm)) {
    setObjectName(QStringLiteral("Form1"));
    QFont grundschrift(QStringLiteral("Arial"));
    grundschrift.setPixelSize(11);
    setFont(grundschrift);
    setAutoFillBackground(true);
    resize(Leinwand::breite, Leinwand::hoehe);
    // The client area proper, below the menu bar; the drawing area first in it, so that
    // every control lies in front of it.
    inhalt_ = new QWidget(this);
    inhalt_->setObjectName(QStringLiteral("Inhalt"));
    flaeche_ = new Zeichenflaeche(leinwand_, inhalt_);
    // The first overlay, below the pointer's: the tolerance scheme, where the plan shows.
    flaeche_->ueberlagerung_hinzufuegen([this](Leinwand& l) {
        if (plan_bedienbar()) toleranz_.zeichnen(l, z_);
    });
    st_ = steuerelemente_anlegen(inhalt_);
    leiste_beschriften(st_);
    flaeche_->setAccessibleName(QStringLiteral("Grafik"));
    // A control over the picture or a mask shown again takes its place at the current zoom.
    for (QWidget* w : {static_cast<QWidget*>(st_.Pdiffgl), static_cast<QWidget*>(st_.Psz),
                       static_cast<QWidget*>(st_.Ppz), static_cast<QWidget*>(st_.Pbwz),
                       static_cast<QWidget*>(st_.Pentwurf), static_cast<QWidget*>(st_.RGlinear),
                       static_cast<QWidget*>(st_.RG_hide), static_cast<QWidget*>(st_.RG_loesung),
                       static_cast<QWidget*>(st_.CBdatensaetze)})
        w->installEventFilter(this);
    direkt_ = new Direktbedienung(
        *this, dok_, *flaeche_, meldungen_, [this] { return plan_bedienbar(); },
        [this] { bild_erneuern(); }, [this] { menue_->erneuern(); });
    dateifrage_ = [this](Dateiwahl art, const std::string& vorschlag) {
        return datei_im_dialog_waehlen(this, art, vorschlag);
    };
    menue_ = new Menueleiste(*this, menue_tabelle(),
                             [this](const std::function<void()>& h) { ausfuehren(h); });
    const Groesse kleinste = fenstergroesse(0.25);
    setMinimumSize(kleinste.breite, kleinste.hoehe + menuehoehe());
    fensterfarben_setzen(this, st_, z_);
    verbinden();
    ausfuehren(&TForm1::Form_create);
}

void TForm1::ausfuehren(void (TForm1::*handler)()) {
    ausfuehren([this, handler] { (this->*handler)(); });
}

void TForm1::ausfuehren(const std::function<void()>& handler) {
    mit_fehlerbericht(meldungen_, handler);
    beschriftung_erneuern();
    // A handler ended by a fault has drawn part of its picture: show what is there.
    anordnen();
    flaeche_->update();
}

void TForm1::verbinden() {
    // activated: the user's choice only, also of the item already shown; setting an item
    // from the program runs no handler.
    connect(st_.CBnzeit, &QComboBox::activated, this,
            [this] { ausfuehren(&TForm1::CBnzeit_click); });
    connect(st_.CBfmax, &QComboBox::activated, this, [this] { ausfuehren(&TForm1::CBfmax_click); });
    connect(st_.CBwahl, &QComboBox::activated, this, [this] { ausfuehren(&TForm1::CBwahl_click); });
    connect(st_.Bhintergrund, &QPushButton::clicked, this,
            [this] { ausfuehren(&TForm1::BhintergrundClick); });
    connect(st_.Btabende, &QPushButton::clicked, this,
            [this] { ausfuehren(&TForm1::Btabende_click); });
    connect(st_.CBeinwahl, &QComboBox::activated, this,
            [this] { ausfuehren(&TForm1::CBeingabe_click); });
    connect(st_.CBdatensaetze, &QComboBox::activated, this,
            [this] { ausfuehren(&TForm1::CBdaten_click); });
    connect(st_.Bende, &QPushButton::clicked, this, [this] { ausfuehren(&TForm1::BendeClick); });
    connect(st_.Bdruck, &QPushButton::clicked, this, [this] { ausfuehren(&TForm1::BdruckClick); });
    // A radio group reports a change of its selection, not a click on the selected item.
    connect(st_.RGlinear_auswahl, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an) ausfuehren(&TForm1::linear_click);
    });
    connect(st_.RG_hide_auswahl, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an) ausfuehren(&TForm1::rg_hide_click);
    });
    connect(st_.RG_loesung_auswahl, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an) ausfuehren(&TForm1::rg_loesung_click);
    });
}

void TForm1::Form_create() {
    dezimalpunkt_setzen();
    zustand_nach_dem_start(z_, z_.hintergrund_hell);
    for (QFrame* m : {st_.Pdiffgl, st_.Psz, st_.Ppz, st_.Pbwz, st_.Pentwurf}) maske_verbergen(m);
    st_.RGlinear->move(lage::RGlinear.x, lage::RGlinear.y);
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The window becomes active when it is first shown; later activations (after a
    // message box, say) do not start the program again.
    if (!aktiviert_) {
        aktiviert_ = true;
        ausfuehren(&TForm1::Form_aktiv);
    }
}

void TForm1::Form_aktiv() {
    dezimalpunkt_setzen();
    zustand_nach_dem_start(z_, z_.hintergrund_hell);
    fensterfarben_setzen(this, st_, z_);
    // Outer size 1024 x 740 at 100 %: the client area is what remains inside the frame, when
    // the window system has reported one by now. On a screen too low for that the window
    // starts smaller, so that all of it lies in the screen's free area; where the platform
    // tells neither panels nor frame, with room for a panel and a title bar.
    // The menu bar lies above it and makes the window taller.
    const QSize rahmen = frameGeometry().size() - geometry().size();
    const Bildschirm b = bildschirm_();
    const double start = startmassstab(b, rahmenhoehe(b, rahmen.height()) + menuehoehe());
    const Groesse g = fenstergroesse(start);
    massstab_ = start;
    resize(g.breite, g.hoehe + menuehoehe());
    const Fensterposition p = fensterposition(b, frameGeometry().width(), frameGeometry().height());
    // The place is the window's own (pos()), no part of the data set or its results.
    move(p.links, p.oben);
    // There a smaller window would still be a guess: the compositor places it anywhere in
    // room it does not tell, and the zoom keys would grow it over the edge. Maximised, the
    // compositor gives it all the room there is, and the picture takes the zoom that fits.
    if (b.rand_unbekannt && start < 1) {
        gewuenscht_ = 1;
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    // A window manager reports its frame only some time after the first show: a window it
    // has pushed over the free area's edge, or whose frame is larger than reckoned with, is
    // made to fit then.
    QTimer::singleShot(500, this, [this] {
        const QScreen* s = screen();
        if (s == nullptr || isMaximized() || isFullScreen()) return;
        Bildschirm jetzt = bildschirm_von(s);
        jetzt.rand_unbekannt = bildschirm_().rand_unbekannt;
        const QSize r = frameGeometry().size() - geometry().size();
        const bool passt = jetzt.rand_unbekannt
                               ? massstab_im_raum(jetzt, r.width(), r.height(), menuehoehe(),
                                                  massstab_) >= massstab_
                               : s->availableGeometry().contains(frameGeometry());
        if (!passt) mit_fehlerbericht(meldungen_, [this] { massstab_setzen(massstab_); });
    });
    for (QFrame* m : {st_.Pdiffgl, st_.Psz, st_.Ppz}) maske_verbergen(m);
    st_.CBdatensaetze->hide();
    st_.CBdatensaetze->move(lage::CBdatensaetze.x, lage::CBdatensaetze.y);
    st_.RG_hide->move(lage::RG_hide.x, lage::RG_hide.y);
    st_.RG_hide->hide();
    fensterfarben_setzen(this, st_, z_);
    anordnen();
    uebersicht_zeichnen();
    gesichert_merken();
    // The keyboard starts at the bar's first control, with its focus frame shown.
    setAttribute(Qt::WA_KeyboardFocusChange);
    st_.CBnzeit->setFocus(Qt::OtherFocusReason);
    // The information comes over the shown window, not alone before it: after its first
    // picture, out of the paint, with the zoom the window has then.
    if (start < 1)
        flaeche_->nach_erstem_bild([this, normal = size()] {
            wenn_maximiert(this, normal, [this] {
                if (const auto text = bildschirm_meldung(massstab_))
                    meldungen_.melden(*text, Meldungsart::information, Knoepfe::ok);
            });
        });
}

void TForm1::neu_anzeigen() {
    flaeche_->update();
}

void TForm1::CBeingabe_click() {
    const std::optional<Datensatzbefehl> befehl = befehl_am_platz(st_.CBeinwahl->currentIndex());
    st_.RGlinear->hide();
    if (!befehl) return;
    if (const std::optional<Maske> m = befehlseintrag(*befehl).maske) {
        maske_oeffnen(*m);
        return;
    }
    switch (*befehl) {
    case Datensatzbefehl::speichern:
        datensatz_speichern();
        break;
    case Datensatzbefehl::einlesen:
        liste_zum_laden();
        break;
    case Datensatzbefehl::loeschen:
        liste_zum_loeschen();
        break;
    default:
        break;
    }
}

void TForm1::suche_melden(const Umformungsfehler& f) {
    for (Nullstellenfehler e : {f.zaehler, f.nenner})
        if (e != Nullstellenfehler::keiner)
            meldungen_.melden(nullstellen_fehlertext(e), Meldungsart::fehler, Knoepfe::ok);
}

void TForm1::berechnen() {
    if (dok_.berechnen().polarform && masken_) masken_->prod_betrwink_fuellen();
}

void TForm1::ansicht_zeigen() {
    // The polar mask is refilled before anything is drawn.
    berechnen();
    malen(dok_.ansichtszeichnung(), true);
}

void TForm1::bild_erneuern() {
    // The current view only: no control is shown or hidden, the view stays as it is.
    ansicht_zeigen();
    flaeche_->update();
}

void TForm1::malen(std::function<void(Leinwand&, const Zustand&)> f, bool von_vorn) {
    // The drawing reads a copy of the state as it is now, so the painted picture drawn again
    // later shows what the exact image shows, whatever a mask has changed meanwhile.
    auto stand = std::make_shared<const Zustand>(z_);
    flaeche_->zeichnen([f = std::move(f), stand](Leinwand& l) { f(l, *stand); }, von_vorn);
    beschriftung_erneuern();
}

void TForm1::beschriftung_erneuern() {
    setWindowTitle(
        QString::fromUtf8(fenstertitel_text(z_.datensatz_nr, cp1252_nach_utf8(z_.kenntext))));
    setWindowModified(z_.datensatz() != gesichert_ || z_.kenntext != gesichert_kenntext_);
    flaeche_->setAccessibleDescription(QString::fromUtf8(zeichnung_beschreibung(z_)));
    if (menue_) menue_->erneuern();
}

void TForm1::modus_setzen(Fenstermodus m) {
    modus_ = m;
    leiste_setzen(st_, m.art, dok_.ansicht());
    if (menue_) menue_->erneuern();
}

bool TForm1::maske_offen() const {
    return modus_.art == Fensterart::maske;
}

void TForm1::datensatzbefehl(Datensatzbefehl b) {
    st_.CBeinwahl->setCurrentIndex(listenplatz(b));
    CBeingabe_click();
}

void TForm1::rueckgaengig() {
    if (kann_rueckgaengig() && dok_.rueckgaengig()) bild_erneuern();
}

void TForm1::wiederholen() {
    if (kann_wiederholen() && dok_.wiederholen()) bild_erneuern();
}

bool TForm1::kann_rueckgaengig() const {
    return zeigt_den_datensatz() && !direkt_->zieht() && dok_.kann_rueckgaengig();
}

bool TForm1::kann_wiederholen() const {
    return zeigt_den_datensatz() && !direkt_->zieht() && dok_.kann_wiederholen();
}

bool TForm1::zeigt_den_datensatz() const {
    // A load is made in every view, so it is undone there too; not under a mask, whose
    // fields have their own undo, nor under a list, which would stay over a changed view.
    return modus_.art == Fensterart::uebersicht || modus_.art == Fensterart::vollbild;
}

void TForm1::ansicht_befehl(int item) {
    if (dok_.ansicht() != Ansicht::uebersicht) {
        Btabende_click();
        if (item == 0) return;
    }
    st_.CBwahl->setCurrentIndex(item);
    CBwahl_click();
}

bool TForm1::plan_bedienbar() const {
    return modus_.art == Fensterart::uebersicht;
}

} // namespace taktomat
