#pragma once
// The main window TForm1.
//
// Data flow, one way for every event:
//   1. A handler of TForm1 reads its control and changes the Zustand (the data set, a
//      setting); converting between the forms of the data set belongs here, and so does a
//      failed root search's error box.
//   2. berechnen(): the computation step ergebnisse_berechnen (analysis/ergebnisse.h)
//      brings every stale result up to date (polar form, g and h, frequency response) and
//      recomputes nothing else; then the window refills the polar mask from the polar form.
//   3. The drawing routines of graphics and pseudo3d read the Zustand (const) and draw into
//      the canvas's off-screen image: uebersicht_zeichnen the whole overview, linear_click
//      only the magnitude chart, the view switch a value table or the pseudo-3D image from
//      the results as they are.
//   4. The handler asks the drawing area to repaint, which copies the image to the screen.
// Nothing calls back from a drawing into the window. The handlers' steps are in start.cpp
// (screen and placement), steuerelemente.cpp (controls and their visibility) and the
// analysis, graphics and pseudo-3D layers. Each handler runs under the general error report
// (model/meldung.h), so a fault ends the handler in an error box and the window waits for
// the next event.

#include "graphics/rasterleinwand.h"
#include "model/meldung.h"
#include "model/zustand.h"
#include "shell/start.h"
#include "shell/steuerelemente.h"

#include <QWidget>

#include <functional>

namespace taktomat {

class Zeichenflaeche;
class Maskensteuerung;
class Direktbedienung;

class TForm1 : public QWidget {
  public:
    // Creates the window and its controls and runs Form_create; showing it for the first
    // time runs Form_aktiv. Messages go to `meldungen`; the screen is asked through
    // `bildschirm`.
    explicit TForm1(Meldungen& meldungen, Bildschirmquelle bildschirm = bildschirm_abfragen);

    void Form_create();
    void Form_aktiv();

    // Sets the controls of the overview, computes what is stale, then redraws the whole
    // overview.
    void uebersicht_zeichnen();
    // After an edit in the plan (a drag step, an insertion, an undo): recompute and redraw
    // the whole overview. The one place the direct manipulation asks for a new picture.
    void nach_bearbeitung_zeichnen();

    void CBnzeit_click();
    void CBfmax_click();
    void linear_click();
    void BhintergrundClick();
    void CBwahl_click();
    void Btabende_click();
    void rg_hide_click();
    void rg_loesung_click();

    // The data-set combo box: items 0 to 4 open an input mask, 5 saves, 6 and 7 open the
    // list for loading or deleting.
    void CBeingabe_click();
    // Opens the mask of item 0 .. 4 of CBeinwahl, filled from the current data set.
    void maske_oeffnen(int item);
    // Saving, the lists, loading, deleting, the exit and the bitmap export.
    void datensatz_speichern();
    void liste_zum_laden();
    void liste_zum_loeschen();
    void CBdaten_click();
    void datensatz_laden(int nr);
    void datensatz_loeschen(int nr);
    void BendeClick();
    void BdruckClick();

    // Refills the polar mask from the polar form the computation step has just derived. The
    // masks register their fill here; until they do, it does nothing.
    void prod_betrwink_fuellen();
    void polarmaske_anmelden(std::function<void()> fuellen) {
        polarmaske_fuellen_ = std::move(fuellen);
    }

    Zustand& zustand() { return z_; }
    const Rasterleinwand& leinwand() const { return leinwand_; }
    Steuerelemente& steuerelemente() { return st_; }
    Zeichenflaeche& zeichenflaeche() { return *flaeche_; }
    Direktbedienung& direktbedienung() { return *direkt_; }

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    // The product form from the sum form; a failed root search shows its error box.
    void produktform_herleiten();
    // The computation step: brings every stale result up to date, then refills the polar
    // mask from the polar form.
    void berechnen();
    // Runs a handler under the general error report.
    void ausfuehren(void (TForm1::*handler)());
    void verbinden();
    void neu_anzeigen();
    // The worked solution for the choice of RG_loesung: computed from the state, then drawn.
    void loesungsweg_anzeigen();
    // The empty data set list: its message, then the overview again.
    void keine_datensaetze();

  public:
    Meldungen& meldungen() { return meldungen_; }

  private:
    Meldungen& meldungen_;
    Bildschirmquelle bildschirm_;
    Zustand z_;
    Rasterleinwand leinwand_;
    Zeichenflaeche* flaeche_;
    Steuerelemente st_;
    std::function<void()> polarmaske_fuellen_;
    // The four input masks built into their panels; a child object, deleted with the window.
    Maskensteuerung* masken_ = nullptr;
    // Dragging, inserting and removing roots, undo, the frequency cursor; a child object.
    Direktbedienung* direkt_ = nullptr;
    bool aktiviert_ = false;
};

} // namespace taktomat
