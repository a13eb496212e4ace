/*
 * Drives the input masks from opening to completion: it builds each panel from its table, connects
 * the buttons and filters the key presses of the mask's controls. oeffnen copies the data set
 * before it fills the panel, and the fields then store into the live data set as they are left.
 * From there a mask ends either in abschliessen or entwurf_ende, which hide it and record the copy
 * as the start of one edit, or in abbrechen, which writes the copy back. The design mask differs
 * in that its fields and lists work on a separate input, which reaches the data set when a design
 * succeeds.
 */
#include "masks/maskensteuerung.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace taktomat {

namespace {

constexpr char frage_koeffizienten[] =
    "Sie möchten alle Koeffizienten rücksetzen ?\r\rAlle Eingaben dieser Maske werden dann "
    "gelöscht!\r";
constexpr char frage_funktion[] =
    "Funktion G ( z )  rücksetzen ?\r\rAlle Eingaben dieser Maske werden dann gelöscht!\r";
constexpr char frage_abbrechen[] =
    "Eingabe abbrechen? Der Datensatz wird auf den Stand vor dem Öffnen der Maske "
    "zurückgesetzt.";
constexpr char frage_entwurf[] =
    "Alle Kennwerte des Entwurfs rücksetzen ?\r\rAlle Eingaben dieser Maske erhalten dann "
    "wieder ihre Vorgaben!\r";

} // namespace

// kontext_ has to be initialised before the masks, because every Maskenfeld keeps a reference to
// it; the declaration order in the header ensures this. dok_ and z_ are references too, so the
// document must outlive this object.
Maskensteuerung::Maskensteuerung(QObject* eltern, Dokument& dokument, Meldungen& meldungen,
                                 Maskenpanels p, std::function<void()> geaendert)
    : QObject(eltern), dok_(dokument), z_(dokument.zustand()),
      meldungen_(meldungen), kontext_{dokument.zustand(), meldungen},
      geaendert_(std::move(geaendert)), diffgl_(maske_bauen(p.Pdiffgl, tabelle_diffgl(), kontext_)),
      gzs_(maske_bauen(p.Psz, tabelle_gzs(), kontext_)),
      gzp_reim_(maske_bauen(p.Ppz, tabelle_gzp_reim(), kontext_)),
      prod_betrwink_(maske_bauen(p.Pbwz, tabelle_prod_betrwink(), kontext_)) {
    verbinden(diffgl_, "Bdiffglende", &Maskensteuerung::BdiffglendeClick, "Bdiffglreset",
              &Maskensteuerung::BdiffglresetClick);
    verbinden(gzs_, "Bgzsummende", &Maskensteuerung::BgzsummendeClick, "Bgzsreset",
              &Maskensteuerung::BgzsresetClick);
    verbinden(gzp_reim_, "Bgzprodende", &Maskensteuerung::Bgzprod_reim_ende, "Bgzpreset",
              &Maskensteuerung::Bgzp_reim_resetClick);
    verbinden(prod_betrwink_, "Bbwbeenden", &Maskensteuerung::prod_betrwink_ende, "Bbwreset",
              &Maskensteuerung::prod_betrwink_reset);
    // Without a design panel entwurf_ stays as default-constructed, with a null panel and an empty
    // tab order; oeffnen and eventFilter test for that.
    if (p.Pentwurf) {
        kontext_.entwurf = &eingabe_;
        entwurf_ = maske_bauen(p.Pentwurf, tabelle_entwurf(), kontext_);
        verbinden(entwurf_, "Bentwurfende", &Maskensteuerung::entwurf_ende, "Bentwurfreset",
                  &Maskensteuerung::entwurf_reset);
        // activated is emitted when the user chooses an entry, not when setCurrentIndex sets one,
        // so the refill inside the handler does not call it again. The refill is needed because a
        // choice decides which other lists and values apply.
        for (Entwurfsauswahl a : entwurfsauswahlen())
            connect(entwurf_.liste(auswahl_name(a)), &QComboBox::activated, this, [this, a](int i) {
                mit_fehlerbericht(meldungen_, [&] {
                    auswahl_waehlen(eingabe_, a, i);
                    entwurf_fuellen();
                });
            });
    }
}

// Both functions may stay unset: entwurf_ende tests each before calling it, and without the first
// one it replaces the data set unasked.
void Maskensteuerung::entwurf_verbinden(std::function<bool()> ersetzen_erlaubt,
                                        std::function<void(const Toleranzschema&)> entworfen) {
    ersetzen_erlaubt_ = std::move(ersetzen_erlaubt);
    entworfen_ = std::move(entworfen);
}

void Maskensteuerung::verbinden(const GebauteMaske& m, const char* ende,
                                void (Maskensteuerung::*ende_h)(), const char* reset,
                                void (Maskensteuerung::*reset_h)()) {
    // Each button runs under the general error report, as the window's own handlers do.
    connect(m.knopf(ende), &QPushButton::clicked, this,
            [this, ende_h] { mit_fehlerbericht(meldungen_, [&] { (this->*ende_h)(); }); });
    connect(m.knopf(reset), &QPushButton::clicked, this,
            [this, reset_h] { mit_fehlerbericht(meldungen_, [&] { (this->*reset_h)(); }); });
    for (QWidget* w : m.tabfolge) w->installEventFilter(this);
}

// Sees a key press before the control does; returning true keeps the key from it.
bool Maskensteuerung::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<QKeyEvent*>(e)->key();
    if (taste == Qt::Key_Escape && offen_ != nullptr) {
        mit_fehlerbericht(meldungen_, [this] { abbrechen(); });
        return true;
    }
    // Enter on a closed list moves on as in the fields; in an open list its popup takes the
    // key and chooses the entry.
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && qobject_cast<QComboBox*>(o)) {
        // The Tab is sent to the list itself and so passes through this filter again: on the last
        // control of a mask it wraps to the first, elsewhere Qt moves the focus on. sendEvent
        // delivers at once, so the event may live on the stack.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(o, &tab);
        return true;
    }
    for (const GebauteMaske* m : {&diffgl_, &gzs_, &gzp_reim_, &prod_betrwink_, &entwurf_}) {
        // front and back are undefined on an empty vector, which is what entwurf_ has when there
        // is no design panel.
        if (m->tabfolge.empty()) continue;
        QWidget* erstes = m->tabfolge.front();
        QWidget* letztes = m->tabfolge.back();
        // The tab reason matters: a Maskenfeld left this way runs its exit check, just as in an
        // ordinary Tab step, and a rejection brings the focus back to it.
        if (o == letztes && taste == Qt::Key_Tab) {
            erstes->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (o == erstes && taste == Qt::Key_Backtab) {
            letztes->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// The panel must be shown and filled first, since a field that is not visible skips its exit
// check. The second name must belong to a text field, or feld throws std::out_of_range.
void Maskensteuerung::fokus_folge(const GebauteMaske& m, const char* zuerst, const char* dann) {
    // Leaving the first field runs its check, which stores its freshly filled value again.
    m[zuerst]->setFocus(Qt::OtherFocusReason);
    m[dann]->setFocus(Qt::TabFocusReason);
    m.feld(dann)->selectAll();
}

// Has to run before the first focus move of the opening: fokus_folge already makes a field store
// into z_, and the copy must be older than that.
void Maskensteuerung::oeffnen_merken(GebauteMaske& m) {
    offen_ = &m;
    vorher_ = z_;
    eingabe_vorher_ = eingabe_;
    // The mask names the data set it edits; completing it keeps that name unless the user
    // types another.
    if (m.kenntextfeld) m.kenntextfeld->fuellen();
}

void Maskensteuerung::abgeschlossen(GebauteMaske& m) {
    offen_ = nullptr;
    m.panel->hide();
    // The history gets the old state; z_ already holds the new one, stored field by field and by
    // the completion.
    dok_.aenderung_merken(vorher_);
}

// Nothing goes into the history here. A text still being typed is dropped unchecked, because
// opening the box is no reason for an exit check. The value fields keep their old texts while
// hidden and are refilled by the next oeffnen.
void Maskensteuerung::abbrechen() {
    if (offen_ == nullptr) return;
    // The entries typed since the mask opened are lost for good: Enter alone keeps them.
    if (meldungen_.melden(frage_abbrechen, Meldungsart::bestaetigung,
                          Knoepfe::ja_nein_endgueltig) != Antwort::ja)
        return;
    z_ = vorher_;
    eingabe_ = eingabe_vorher_;
    // Kept in a local because offen_ is cleared before the panel is hidden.
    GebauteMaske* m = offen_;
    // The hidden mask names the data set as it is again.
    if (m->kenntextfeld) m->kenntextfeld->fuellen();
    offen_ = nullptr;
    m->panel->hide();
    geaendert_();
}

void Maskensteuerung::oeffnen(Maske maske) {
    switch (maske) {
    case Maske::differenzengleichung:
    case Maske::g1z_summenform:
        // Both masks share one panel and its fields; one of the two header groups is shown, and
        // diffgl_kopf_ must agree with it because BdiffglendeClick passes it to the completion
        // check.
        for (QLabel* l : diffgl_.kopf_diffgl) l->setVisible(maske == Maske::differenzengleichung);
        for (QLabel* l : diffgl_.kopf_g1z) l->setVisible(maske == Maske::g1z_summenform);
        diffgl_kopf_ = maske == Maske::g1z_summenform ? Diffglkopf::g1z : Diffglkopf::diffgl;
        gzs_.panel->hide();
        gzp_reim_.panel->hide();
        oeffnen_merken(diffgl_);
        diffgl_.panel->show();
        diffgl_fuellen();
        fokus_folge(diffgl_, "Eb6", "Eb0");
        break;
    case Maske::gz_summenform:
        diffgl_.panel->hide();
        gzp_reim_.panel->hide();
        oeffnen_merken(gzs_);
        gzs_.panel->show();
        gzs_fuellen();
        fokus_folge(gzs_, "Ed6", "Ec0");
        break;
    case Maske::produktform_kartesisch:
        oeffnen_merken(gzp_reim_);
        gzp_reim_.panel->show();
        gzp_reim_fuellen();
        fokus_folge(gzp_reim_, "Eqn", "Eqz");
        break;
    case Maske::produktform_polar:
        oeffnen_merken(prod_betrwink_);
        prod_betrwink_.panel->show();
        prod_betrwink_fuellen();
        fokus_folge(prod_betrwink_, "Eqn2", "Eqz2");
        break;
    case Maske::filterentwurf:
        if (!entwurf_.panel) break;
        oeffnen_merken(entwurf_);
        entwurf_.panel->show();
        entwurf_fuellen();
        // The first control is a list, for which fokus_folge would throw, so the focus is set
        // directly and no field check runs on opening.
        entwurf_fokus(auswahl_name(Entwurfsauswahl::verfahren));
        break;
    }
}

// The Kenntext field is not among wertfelder, so a refill leaves a name typed there alone.
void Maskensteuerung::fuellen(const GebauteMaske& m) {
    for (Maskenfeld* f : m.wertfelder) f->fuellen();
}

void Maskensteuerung::diffgl_fuellen() {
    fuellen(diffgl_);
}
void Maskensteuerung::gzs_fuellen() {
    fuellen(gzs_);
}
void Maskensteuerung::gzp_reim_fuellen() {
    fuellen(gzp_reim_);
}
void Maskensteuerung::prod_betrwink_fuellen() {
    fuellen(prod_betrwink_);
}

// Returns false when the user declines, with nothing changed. The mask stays open after a reset
// and vorher_ is not touched, so abbrechen can still bring back the data set from the opening.
bool Maskensteuerung::zuruecksetzen(const GebauteMaske& m, const char* frage, const char* kennfeld,
                                    const char* fokus) {
    // A reset throws away every entry of the mask, which no undo brings back.
    if (meldungen_.melden(frage, Meldungsart::bestaetigung, Knoepfe::ja_nein_endgueltig) !=
        Antwort::ja)
        return false;
    datensatz_ruecksetzen(z_);
    // The reset asks for the default Kenntext too; the data set takes it at once, so that
    // the field shows the data set's Kenntext however the mask is left.
    z_.kenntext = kenntext_vorgabe;
    m.feld(kennfeld)->setText(QString::fromUtf8(kenntext_vorgabe));
    fuellen(m);
    // The question box took the activation, so the window is activated before the focus is set.
    fenster_aktivieren(m.panel->window());
    m[fokus]->setFocus(Qt::OtherFocusReason);
    m.feld(fokus)->selectAll();
    return true;
}

void Maskensteuerung::BdiffglresetClick() {
    zuruecksetzen(diffgl_, frage_koeffizienten, "Ekenn1", "Ea0");
}
void Maskensteuerung::BgzsresetClick() {
    zuruecksetzen(gzs_, frage_koeffizienten, "Ekenn2", "Ec0");
}
void Maskensteuerung::Bgzp_reim_resetClick() {
    zuruecksetzen(gzp_reim_, frage_funktion, "Ekenn3", "Eqz");
}
void Maskensteuerung::prod_betrwink_reset() {
    zuruecksetzen(prod_betrwink_, frage_funktion, "Ekenn4", "Eqz2");
}

// False means that a field was rejected and its value is not in z_; the caller must then stop, or
// the completion would work on the old value.
bool Maskensteuerung::knopf_fokussieren(const GebauteMaske& m, const char* knopf) {
    // Pressed by the keyboard or clicked, the button has the focus. Pressed otherwise, taking
    // the focus runs the check of the field that had it, and a rejected field keeps it.
    QWidget* k = m[knopf];
    if (k->window()->focusWidget() != k) k->setFocus(Qt::OtherFocusReason);
    return k->window()->focusWidget() == k;
}

void Maskensteuerung::abschliessen(GebauteMaske& m, const char* knopf, const Abschluss& a) {
    // The completion check has already run when this is called, as its result is the argument. Its
    // messages appear while the mask is still open, whereas rechenfehler follow once the mask is
    // hidden and the edit recorded, so they do not prevent completion.
    for (const Maskenmeldung& t : a.meldungen) meldungen_.melden(t.text, t.art, Knoepfe::ok);
    if (!a.erfolg) {
        // Back through the tab order one control at a time, as Shift+Tab: every field left on
        // the way runs its check.
        fenster_aktivieren(m[knopf]->window());
        // The first value field only gives access to the step: Qt moves on from whichever control
        // has the focus in the window. With schritte_zurueck at 2 and no rejection, the focus ends
        // two controls before the button; at 0 it stays there.
        for (int i = 0; i < a.schritte_zurueck; ++i) m.wertfelder.front()->zurueck();
        return;
    }
    abgeschlossen(m);
    for (const Maskenmeldung& t : a.rechenfehler) meldungen_.melden(t.text, t.art, Knoepfe::ok);
    geaendert_();
}

void Maskensteuerung::BdiffglendeClick() {
    // Comes first so that the field being left has stored its value before the check reads z_. The
    // qualified name in the next statement selects the free function; unqualified, it would find
    // this method.
    if (!knopf_fokussieren(diffgl_, "Bdiffglende")) return;
    abschliessen(diffgl_, "Bdiffglende", taktomat::BdiffglendeClick(z_, diffgl_kopf_));
}

void Maskensteuerung::BgzsummendeClick() {
    if (!knopf_fokussieren(gzs_, "Bgzsummende")) return;
    abschliessen(gzs_, "Bgzsummende", taktomat::BgzsummendeClick(z_));
}

void Maskensteuerung::Bgzprod_reim_ende() {
    if (!knopf_fokussieren(gzp_reim_, "Bgzprodende")) return;
    abschliessen(gzp_reim_, "Bgzprodende", taktomat::Bgzprod_reim_ende(z_));
}

void Maskensteuerung::prod_betrwink_ende() {
    if (!knopf_fokussieren(prod_betrwink_, "Bbwbeenden")) return;
    abschliessen(prod_betrwink_, "Bbwbeenden", taktomat::prod_betrwink_ende(z_));
}

void Maskensteuerung::entwurf_fuellen() {
    fuellen(entwurf_);
    for (Entwurfsauswahl a : entwurfsauswahlen()) {
        QComboBox* c = entwurf_.liste(auswahl_name(a));
        // Silences the list until the end of this loop turn, so that showing the stored choice
        // does not report a change.
        const QSignalBlocker still(c);
        c->setCurrentIndex(auswahl_index(eingabe_, a));
    }
    entwurf_freigeben();
}

// Each list and value needs a label in the table under beschriftung_name; a missing one makes the
// lookup throw std::out_of_range.
void Maskensteuerung::entwurf_freigeben() {
    auto setzen = [this](const std::string& name, bool an) {
        entwurf_[name]->setEnabled(an);
        entwurf_[beschriftung_name(name)]->setEnabled(an);
    };
    for (Entwurfsauswahl a : entwurfsauswahlen())
        setzen(auswahl_name(a), auswahl_gilt(eingabe_, a));
    for (Entwurfswert w : entwurfswerte()) setzen(wert_feldname(w), wert_gilt(eingabe_, w));
}

void Maskensteuerung::entwurf_fokus(const std::string& name) {
    fenster_aktivieren(entwurf_.panel->window());
    QWidget* w = entwurf_[name];
    w->setFocus(Qt::OtherFocusReason);
    // Lists and the button come here as well and give null. qobject_cast is no choice, as
    // Maskenfeld declares no Q_OBJECT.
    if (auto* f = dynamic_cast<Maskenfeld*>(w)) f->selectAll();
}

void Maskensteuerung::entwurf_reset() {
    if (meldungen_.melden(frage_entwurf, Meldungsart::bestaetigung, Knoepfe::ja_nein_endgueltig) !=
        Antwort::ja)
        return;
    // Only the design input returns to its defaults; the data set is untouched, and
    // eingabe_vorher_ still lets abbrechen restore the earlier input.
    eingabe_ = {};
    entwurf_fuellen();
    entwurf_fokus(auswahl_name(Entwurfsauswahl::verfahren));
}

// Designs first and asks afterwards, so the user is not asked about replacing the data set for a
// design that is refused. z_ stays as it is until entwurf_uebernehmen, and both early returns
// leave the mask open.
void Maskensteuerung::entwurf_ende() {
    if (!knopf_fokussieren(entwurf_, "Bentwurfende")) return;
    auto e = filter_entwerfen_begruendet(eingabe_.parameter());
    if (const Ablehnung* a = std::get_if<Ablehnung>(&e)) {
        meldungen_.melden(a->text, Meldungsart::fehler, Knoepfe::ok);
        entwurf_fokus(wert_feldname(a->wert));
        return;
    }
    if (ersetzen_erlaubt_ && !ersetzen_erlaubt_()) {
        entwurf_fokus("Bentwurfende");
        return;
    }
    const Entwurf& entwurf = std::get<Entwurf>(e);
    // Taken again here, so the recorded edit starts from the data set directly before the design
    // replaces it, even if it changed since the mask was opened.
    vorher_ = z_;
    entwurf_uebernehmen(entwurf, z_);
    abgeschlossen(entwurf_);
    geaendert_();
    if (entworfen_) entworfen_(entwurf.schema);
}

} // namespace taktomat
