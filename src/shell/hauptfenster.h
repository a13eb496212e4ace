#pragma once
// The main window TForm1.
//
// Data flow, one way for every event:
//   1. A handler of TForm1 reads its control and changes the document (dokument/dokument.h):
//      the data set, a setting, the view; converting between the forms of the data set
//      belongs here, and so does a failed root search's error box. The mouse layer
//      (Direktbedienung) and the masks (Maskensteuerung) change the document themselves
//      and tell the window "changed"; the window then redraws.
//   2. The document's computation step brings every stale result up to date (polar form,
//      g and h, frequency response); when it says the polar form is new, the window
//      refills the polar mask.
//   3. The document draws its current view into the canvas's off-screen image (the whole
//      overview, a value table, the 3D image or the worked solution); linear_click draws
//      only the magnitude chart.
//   4. The handler asks the drawing area to repaint, which copies the image to the screen;
//      at another zoom or device pixel ratio it shows the same drawing painted at the
//      screen's size (zeichenflaeche.h).
// The window can be resized: the picture scales with it, aspect kept, and the controls keep
// their size (fenstergroesse.cpp); the zoom keys and the full screen are there too.
// The window's mode (steuerelemente.h: the overview, a full-area view, a mask, a data set
// list) is one value, set by modus_setzen, which shows the controls of that mode; which
// commands the menu offers and whether the plan takes the mouse are read from it, never from
// the widgets. The menu bar (menueleiste.h) lies above the client area proper, `inhalt`: the
// drawing area and every control are its children and keep the layout's coordinates in it.
// The menu is the window's own table of actions (menuetabelle.cpp), whose items run the
// handlers below through ausfuehren, as the bar's controls do.
// Nothing calls back from a drawing into the window. The handlers' steps are in start.cpp
// (screen and placement), steuerelemente.cpp (controls and their visibility) and the
// document. Each handler runs under the general error report (model/meldung.h), so a fault
// ends the handler in an error box and the window waits for the next event.

#include "dokument/dokument.h"
#include "graphics/rasterleinwand.h"
#include "graphics/toleranzschema.h"
#include "model/meldung.h"
#include "model/zustand.h"
#include "shell/dateidialog.h"
#include "shell/menueleiste.h"
#include "shell/start.h"
#include "shell/steuerelemente.h"

#include <QWidget>

namespace taktomat {

class Zeichenflaeche;
class Maskensteuerung;
class Direktbedienung;
class Menueleiste;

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

    void CBnzeit_click();
    void CBfmax_click();
    void linear_click();
    void BhintergrundClick();
    void CBwahl_click();
    void Btabende_click();
    void rg_hide_click();
    void rg_loesung_click();

    // The data-set combo box: its command (masks/datensatzbefehle.h) opens an input mask,
    // saves, or opens the list for loading or deleting.
    void CBeingabe_click();
    // Opens the mask, filled from the current data set (the design mask from its own last
    // input).
    void maske_oeffnen(Maske m);
    // Saving, the lists, loading, deleting, the exit and the bitmap export.
    void datensatz_speichern();
    void liste_zum_laden();
    void liste_zum_loeschen();
    void CBdaten_click();
    void datensatz_laden(int nr);
    // Loads a data set file from any folder (the command line's file), with every check of
    // the load and its error boxes; a refused file changes nothing.
    void datei_oeffnen(const std::string& pfad);
    // "Öffnen …": a data set file chosen in the file dialog, loaded as datei_oeffnen does.
    void oeffnen_fragen();
    // "Speichern unter …": the data set written to a file chosen in the file dialog. A file
    // there is replaced only when the user says so, a saved data set (TAKTOMATnn.DAT) never.
    void speichern_unter();
    // How the two ask for a file; the tests hand in their own answer.
    void dateifrage_setzen(Dateifrage f) { dateifrage_ = std::move(f); }
    void datensatz_loeschen(int nr);
    void BendeClick();
    // The exit question, then file 00; true when the program may end.
    bool beenden_fragen();
    void BdruckClick();

    // The zoom: window pixels per picture pixel. In a normal window the window follows the
    // zoom; maximised or in full screen the zoom stays within the window.
    double massstab() const { return massstab_; }
    void massstab_setzen(double m);
    void vergroessern();
    void verkleinern();
    void vollbild_umschalten();
    // Places the drawing area and the controls for the window's size and zoom.
    void anordnen();
    // The height of the menu bar above the client area proper.
    int menuehoehe() const;

    // The menu's commands. A command of the data-set list CBeinwahl, as if chosen there; a
    // view of the list CBwahl, from any view (a full-area view is left as Btabende does).
    void datensatzbefehl(Datensatzbefehl b);
    void ansicht_befehl(int item);
    // Undo and redo of the document's edits, then the current view drawn again; offered in
    // the overview and the full-area views.
    void rueckgaengig();
    void wiederholen();
    bool kann_rueckgaengig() const;
    bool kann_wiederholen() const;

    // The window's mode, and setting it: the controls of the mode shown, the menu renewed.
    const Fenstermodus& modus() const { return modus_; }
    void modus_setzen(Fenstermodus m);
    // Whether an input mask is open (it covers the bottom bar).
    bool maske_offen() const;
    // The computation step, then the current view drawn again, nothing else: the controls
    // and the mode stay as they are (a step of a drag in the plan).
    void bild_erneuern();
    // Runs a handler under the general error report, then shows what it left.
    void ausfuehren(const std::function<void()>& handler);

    // "Bild exportieren …" and the copy to the clipboard (bildexport.cpp).
    void bild_exportieren();
    void bild_kopieren();

    Dokument& dokument() { return dok_; }
    Zustand& zustand() { return z_; }
    const Rasterleinwand& leinwand() const { return leinwand_; }
    Steuerelemente& steuerelemente() { return st_; }
    Zeichenflaeche& zeichenflaeche() { return *flaeche_; }
    Direktbedienung& direktbedienung() { return *direkt_; }
    Maskensteuerung* masken() { return masken_; }
    Menueleiste& menueleiste() { return *menue_; }
    // The client area below the menu bar, parent of the drawing area and the controls.
    QWidget& inhalt() { return *inhalt_; }
    const Toleranzanzeige& toleranzanzeige() const { return toleranz_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    // The error boxes of a failed root search.
    void suche_melden(const Umformungsfehler& f);
    // The computation step: brings every stale result up to date and refills the polar mask
    // when the polar form is new.
    void berechnen();
    // The computation step, then the document's current view on the canvas.
    void ansicht_zeigen();
    // Draws on the canvas from a copy of the state (see Zeichenflaeche::zeichnen).
    void malen(std::function<void(Leinwand&, const Zustand&)> f, bool von_vorn);
    // Whether the mouse may edit the plan: the overview shown, no mask, no list over it.
    bool plan_bedienbar() const;
    // Whether a view shows the data set, no mask and no list over it: undo and redo work.
    bool zeigt_den_datensatz() const;
    // The menu's table of actions (menuetabelle.cpp).
    std::vector<Menue> menue_tabelle();
    void ausfuehren(void (TForm1::*handler)());
    void verbinden();
    void neu_anzeigen();
    // The cleared area with the list's frame, the view's own switches hidden.
    void liste_zeigen(Fensterart art);
    // The empty data set list: its message, then the view again.
    void keine_datensaetze();
    // The file commands (datei_befehle.cpp) run from every view. Whether the command named
    // `befehl` may start now: not while an input mask is open, which one line then says; an
    // open data set list is closed first.
    bool dateibefehl_moeglich(const char* befehl);
    // After a list or a load: the view the user was in, with its controls, the list gone.
    void ansicht_wieder_zeigen();
    // The data set's new number, where the view shows one.
    void nummer_zeigen();
    // What counts as saved: the data set as last loaded, saved, or started with.
    void gesichert_merken() {
        gesichert_ = z_.datensatz();
        gesichert_kenntext_ = z_.kenntext;
        beschriftung_erneuern();
    }
    // The caption (with the modified marker) and the drawing's description, from the state.
    void beschriftung_erneuern();
    // Loads the file `name`; the data set takes the number `nr` when it loads.
    void datei_laden(const std::string& name, int nr);
    // Whether a design may replace the data set: at once when nothing would be lost (the
    // data set is the saved one, or an unchanged design, which the mask can make again),
    // else when the user says so.
    bool ersetzen_erlaubt();

  public:
    Meldungen& meldungen() { return meldungen_; }

  private:
    Meldungen& meldungen_;
    Bildschirmquelle bildschirm_;
    Dokument dok_;
    Zustand& z_ = dok_.zustand();
    Rasterleinwand leinwand_;
    QWidget* inhalt_;
    Zeichenflaeche* flaeche_;
    Steuerelemente st_;
    Fenstermodus modus_;
    // The four input masks built into their panels; a child object, deleted with the window.
    Maskensteuerung* masken_ = nullptr;
    // Dragging, inserting and removing roots, undo, the frequency cursor; a child object.
    Direktbedienung* direkt_ = nullptr;
    Menueleiste* menue_ = nullptr;
    Dateifrage dateifrage_;
    bool aktiviert_ = false;
    // Set once the exit has been confirmed and file 00 written: the close then goes through.
    bool beenden_erlaubt_ = false;
    Datensatz gesichert_;
    std::string gesichert_kenntext_;
    // The tolerance scheme of the last design, painted while the design is unchanged.
    Toleranzanzeige toleranz_;
    double massstab_ = 1;
    // The zoom asked for of a window maximised to hold it (0: none): the maximised window
    // shows that zoom where it fits, not the largest one that fits.
    double gewuenscht_ = 0;
    bool ordnet_an_ = false;
};

} // namespace taktomat
