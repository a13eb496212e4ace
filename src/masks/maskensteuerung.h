#pragma once
// The input masks at work: built into the window's mask panels, opened and filled from
// the program state, reset on request, and completed by their "Eingabe beenden" buttons,
// which apply the outcome of the pure completion checks (abschluss.h). The fields store into
// the document's data set as they are left; a completed mask, and a design, is kept in the
// document's history as one edit from the data set the mask was opened on, so that one undo
// puts that back. A mask given up leaves no edit behind. The owner hands in
// the panels, the document whose data set the masks edit, the boxes, and what to do when a
// completion (or a given-up entry) has changed the data set: its "changed" (the window shows
// RGlinear and redraws the overview). The masks know nothing else of their owner.

#include "dokument/dokument.h"
#include "masks/abschluss.h"
#include "masks/datensatzbefehle.h"
#include "masks/maskenbau.h"
#include "model/meldung.h"
#include "model/zustand.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QFrame;

namespace taktomat {

struct Maskenpanels {
    QFrame* Pdiffgl;
    QFrame* Psz;
    QFrame* Ppz;
    QFrame* Pbwz;
    QFrame* Pentwurf = nullptr; // the design mask, where the owner has one
};

class Maskensteuerung : public QObject {
  public:
    Maskensteuerung(QObject* eltern, Dokument& dokument, Meldungen& meldungen, Maskenpanels panels,
                    std::function<void()> geaendert);

    // Shows the mask (the difference equation and G(1/z) are Pdiffgl with its DIFFGL or G(1/z)
    // header), fills it and focuses its first field.
    void oeffnen(Maske maske);

    // The design mask's completion asks `ersetzen_erlaubt` before it replaces the data set
    // (the owner knows what counts as unsaved), and after the overview is drawn tells
    // `entworfen` the tolerance scheme of the design now shown.
    void entwurf_verbinden(std::function<bool()> ersetzen_erlaubt,
                           std::function<void(const Toleranzschema&)> entworfen);

    void diffgl_fuellen();
    void gzs_fuellen();
    void gzp_reim_fuellen();
    void prod_betrwink_fuellen();

    void BdiffglresetClick();
    void BgzsresetClick();
    void Bgzp_reim_resetClick();
    void prod_betrwink_reset();

    void BdiffglendeClick();
    void BgzsummendeClick();
    void Bgzprod_reim_ende();
    void prod_betrwink_ende();

    // The design mask: filled from its parameters, reset to the defaults on request (asked),
    // completed by designing; a refusal is shown and its field takes the focus.
    void entwurf_fuellen();
    void entwurf_reset();
    void entwurf_ende();
    const Entwurfseingabe& entwurfseingabe() const { return eingabe_; }

    // Escape in an open mask: asks whether to give up the entry; Ja puts back the data set,
    // the Kenntext and the settings as they were when the mask was opened, hides the mask
    // and returns to the overview. The history is left as it was.
    void abbrechen();

    // The state as it was when the open mask was opened, nothing while none is open: the
    // last data set that passed its checks, what the exit writes while a mask is open.
    const Zustand* stand_beim_oeffnen() const { return offen_ ? &vorher_ : nullptr; }

    const GebauteMaske& diffgl() const { return diffgl_; }
    const GebauteMaske& gzs() const { return gzs_; }
    const GebauteMaske& gzp_reim() const { return gzp_reim_; }
    const GebauteMaske& prod_betrwink() const { return prod_betrwink_; }
    const GebauteMaske& entwurf() const { return entwurf_; }

  protected:
    // Tab after the last control of a mask goes to its first, Shift+Tab on the first to its
    // last: the controls the open mask covers never take the focus.
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void verbinden(const GebauteMaske& m, const char* ende, void (Maskensteuerung::*ende_h)(),
                   const char* reset, void (Maskensteuerung::*reset_h)());
    void fuellen(const GebauteMaske& m);
    bool zuruecksetzen(const GebauteMaske& m, const char* frage, const char* kennfeld,
                       const char* fokus);
    void abschliessen(GebauteMaske& m, const char* knopf, const Abschluss& a);
    // Keeps the state of the moment a mask opens and shows its Kenntext in the mask.
    void oeffnen_merken(GebauteMaske& m);
    // Hides the completed mask and keeps its outcome in the history.
    void abgeschlossen(GebauteMaske& m);
    bool knopf_fokussieren(const GebauteMaske& m, const char* knopf);
    void fokus_folge(const GebauteMaske& m, const char* zuerst, const char* dann);
    // Enables the design mask's lists and fields (and their labels) that apply to its choices.
    void entwurf_freigeben();
    void entwurf_fokus(const std::string& name);

    Dokument& dok_;
    Zustand& z_;
    Meldungen& meldungen_;
    Feldkontext kontext_;
    std::function<void()> geaendert_;
    GebauteMaske diffgl_, gzs_, gzp_reim_, prod_betrwink_, entwurf_;
    // The open mask, and the state and the design's input of the moment it was opened.
    GebauteMaske* offen_ = nullptr;
    // Which header the difference-equation panel was opened with: its completion words its
    // messages for it.
    Diffglkopf diffgl_kopf_ = Diffglkopf::diffgl;
    Zustand vorher_;
    Entwurfseingabe eingabe_, eingabe_vorher_;
    std::function<bool()> ersetzen_erlaubt_;
    std::function<void(const Toleranzschema&)> entworfen_;
};

} // namespace taktomat
