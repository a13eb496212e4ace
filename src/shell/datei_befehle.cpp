// The data set files in the program: saving, the lists, loading, deleting, the exit and the
// bitmap export. The files lie in the current working folder. A file that can't be loaded
// is reported by the load in the file's own words. Faults of the file system that the
// program does not ask about itself (a file that can't be written) leave the handler as an
// exception and end in the general error report, whose text names the file and the reason;
// the state is then as it was.
//
// The commands run from every view: a list opens over the view the user is in, and once it
// is done with (a load, a deletion, a No, no files at all) that view shows again, with the
// data set loaded. Only an open input mask stops them, and a line says so. A load is one
// edit of the document, so Ctrl+Z brings back the data set there was. After each command
// the data set list CBeinwahl shows its first entry again, as at the start: it never keeps
// showing a command that has been done.

#include "graphics/koeffizienten.h"
#include "masks/maskensteuerung.h"
#include "model/zahltext.h"
#include "model/zeichensatz.h"
#include "shell/hauptfenster.h"
#include "shell/zeichenflaeche.h"
#include "storage/aufnahmewahl.h"
#include "storage/bitmapdatei.h"
#include "storage/dateinummern.h"
#include "storage/datensatzdatei.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPixmap>

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace taktomat {

namespace {

std::string kenntext_utf8(const Zustand& z) {
    return cp1252_nach_utf8(z.kenntext);
}

// The busy cursor for as long as the object lives, also when a fault ends the handler.
class Sanduhr {
  public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// The picture the bitmap export saves: the whole screen where the session hands out a true
// copy of it, else the program's own window (the window system's frame is not part of it).
QImage anzeige_aufnehmen(QWidget& fenster, const Sitzung& sitzung) {
    // Where the session alone rules the screen out, no copy of it is even asked for.
    if (aufnahmequelle(sitzung, false) == Aufnahmequelle::bildschirm) {
        QImage bild = bildschirm_aufnehmen();
        if (aufnahmequelle(sitzung, einfarbig(bild)) == Aufnahmequelle::bildschirm) return bild;
    }
    return fenster.grab().toImage();
}

// The entry CBeinwahl shows at the start and after each file command: the first of the list.
const int einwahl_neutral = listenplatz(befehle_tabelle.front().befehl);

} // namespace

bool TForm1::dateibefehl_moeglich(const char* befehl) {
    st_.CBeinwahl->setCurrentIndex(einwahl_neutral);
    if (maske_offen()) {
        // The mask holds input that is not the data set yet: it is completed or cancelled
        // first.
        meldungen_.melden(std::string(befehl) +
                              " ist erst möglich, wenn die Eingabemaske geschlossen ist.",
                          Meldungsart::information, Knoepfe::ok);
        return false;
    }
    if (modus_.art == Fensterart::ladeliste || modus_.art == Fensterart::loeschliste)
        ansicht_wieder_zeigen();
    return true;
}

void TForm1::ansicht_wieder_zeigen() {
    // The keyboard in the list that goes returns to where the lists are asked for: the bar's
    // data-set list, or a full-area view's way back (the hidden list would hand it on to the
    // drawing area).
    const bool fokus_in_liste = focusWidget() == st_.CBdatensaetze;
    st_.CBdatensaetze->clear();
    if (dok_.ansicht() == Ansicht::uebersicht) {
        uebersicht_zeichnen();
    } else {
        modus_setzen({Fensterart::vollbild});
        ansicht_zeigen();
    }
    if (fokus_in_liste)
        (dok_.ansicht() == Ansicht::uebersicht ? static_cast<QWidget*>(st_.CBeinwahl)
                                               : static_cast<QWidget*>(st_.Btabende))
            ->setFocus(Qt::OtherFocusReason);
}

void TForm1::nummer_zeigen() {
    // The overview shows it in the product-form block, the tables and the worked solution
    // in their heads; the 3D image shows none.
    const Ansicht a = dok_.ansicht();
    if (a == Ansicht::uebersicht)
        malen([](Leinwand& l, const Zustand& z) { produktform_zeichnen(l, z); }, false);
    else if (!ist_bild_3d(a))
        ansicht_zeigen();
}

void TForm1::datensatz_speichern() {
    if (!dateibefehl_moeglich("Speichern")) return;
    // A name that is taken in any way counts as used: saving never replaces a file.
    std::optional<int> frei = freie_nummer(datensatz_dateiname);
    auto keine_freie_nummer = [this] {
        meldungen_.melden(
            "Keine freie Nummner für den aktuellen Datensatz vorhanden.\r        Alle Nummern von "
            "01 mit 99 sind bereits belegt.\r\r    Die Daten können  N I C H T  gespeichert "
            "werden.\r\r  Abhilfe: Löschen Sie einen nicht mehr benötigten Datensatz.",
            Meldungsart::warnung, Knoepfe::ok);
        nummer_zeigen();
    };
    if (!frei) {
        keine_freie_nummer();
        return;
    }
    if (meldungen_.melden("Möchten Sie den aktuellen Datensatz \r\rmit dem Kenntext >>" +
                              kenntext_utf8(z_) + "<<\r\runter der Nummer >>" +
                              std::to_string(*frei) + "<< auf der Festplatte abspeichern ?\r\r",
                          Meldungsart::bestaetigung, Knoepfe::ja_nein) != Antwort::ja)
        return;
    // Throws, with datensatz_nr unchanged and no success box, when the file can't be made.
    // A number that another program took while the box was open is passed over.
    frei = datensatz_neu_schreiben(z_, *frei);
    if (!frei) {
        keine_freie_nummer();
        return;
    }
    const int nr = *frei;
    z_.datensatz_nr = static_cast<std::uint8_t>(nr);
    gesichert_merken();
    meldungen_.melden("Der aktuelle Datensatz\r\rmit dem Kenntext >>" + kenntext_utf8(z_) +
                          "<< wurde\r\runter der Nummer >>" + std::to_string(nr) +
                          "<< auf der Festplatte abgespeichert.\r\r",
                      Meldungsart::bestaetigung, Knoepfe::ok);
    nummer_zeigen();
}

namespace {

// Fills the list from number `von` on over the cleared drawing area; false when there is
// nothing to list.
void listenrahmen_zeichnen(Leinwand& l, const Zustand& z) {
    zeichenflaeche_loeschen(l, z);
    l.Rectangle(50, 50, 500, 300);
    l.TextOut(110, 85, "AUF DER FESTPLATTE VORHANDENE DATENSÄTZE:");
    l.TextOut(110, 115, "   NR             KENNTEXT DAZU");
}

bool liste_fuellen(QComboBox* liste, int von, const char* kopf) {
    liste->clear();
    liste->show();
    // Also for the keyboard, from the menu or from a view without the bottom bar.
    liste->setFocus(Qt::OtherFocusReason);
    liste->setPlaceholderText(QString::fromUtf8(kopf));
    liste->setCurrentIndex(-1);
    const std::vector<Listeneintrag> eintraege = datensaetze_auflisten(von);
    for (const Listeneintrag& e : eintraege)
        liste->addItem(QString::fromUtf8("  >>" + text_nummer(e.nr) + "<<     >>" +
                                         cp1252_nach_utf8(e.erste_zeile) + "<<"));
    liste->setCurrentIndex(-1);
    return !eintraege.empty();
}

} // namespace

void TForm1::liste_zum_laden() {
    if (!dateibefehl_moeglich("Datensatz einlesen")) return;
    liste_zeigen(Fensterart::ladeliste);
    const bool gefunden =
        liste_fuellen(st_.CBdatensaetze, 0, " Wählen Sie hier den gewünschten Datensatz");
    // The product form as the sum form gives it, as the list has always left it; before the
    // view shows again when there is nothing to list.
    if (const std::optional<Umformungsfehler> f = dok_.produktform_erneuern()) suche_melden(*f);
    berechnen();
    if (!gefunden) keine_datensaetze();
    neu_anzeigen();
}

void TForm1::liste_zeigen(Fensterart art) {
    // The mode hides a view's own switches, which would draw the view under the list.
    modus_setzen({art});
    malen(listenrahmen_zeichnen, true);
}

void TForm1::liste_zum_loeschen() {
    if (!dateibefehl_moeglich("Datensatz löschen")) return;
    liste_zeigen(Fensterart::loeschliste);
    if (!liste_fuellen(st_.CBdatensaetze, 1, " Wählen Sie hier den zu löschenden Datensatz"))
        keine_datensaetze();
    neu_anzeigen();
}

void TForm1::keine_datensaetze() {
    // The frame, the headings and the empty list are on the screen before the box appears.
    flaeche_->repaint();
    st_.CBdatensaetze->repaint();
    meldungen_.melden(
        "Auf Ihrer Festplatte sind zur Zeit ( noch ) keine Datensätze abgespeichert !\r\r",
        Meldungsart::information, Knoepfe::ok);
    ansicht_wieder_zeigen();
}

void TForm1::CBdaten_click() {
    // Characters 5 and 6 of "  >>nn<<     >>...<<" are the number.
    const int nr = st_.CBdatensaetze->currentText().mid(4, 2).toInt();
    // Loading takes the number only with the data set, and deleting not at all: a refused
    // file or a No changes nothing.
    if (modus_.art == Fensterart::ladeliste) {
        datensatz_laden(nr);
        return;
    }
    if (meldungen_.melden("Möchten Sie  DEN AUSGEWÄHLTEN DATENSATZ ENDGÜLTIG  L Ö S C H E N "
                          "?\r\r",
                          Meldungsart::bestaetigung, Knoepfe::ja_nein_endgueltig) == Antwort::ja) {
        datensatz_loeschen(nr);
        return;
    }
    ansicht_wieder_zeigen();
}

void TForm1::datensatz_laden(int nr) {
    datei_laden(datensatz_dateiname(nr), nr);
}

void TForm1::datei_oeffnen(const std::string& pfad) {
    // A name like TAKTOMAT05.DAT gives the data set its number; any other keeps none.
    ausfuehren([&] { datei_laden(pfad, datensatz_nummer(pfad).value_or(0)); });
}

void TForm1::oeffnen_fragen() {
    if (!dateibefehl_moeglich("Öffnen")) return;
    if (const std::optional<std::string> pfad = dateifrage_(Dateiwahl::oeffnen, {}))
        datei_laden(*pfad, datensatz_nummer(*pfad).value_or(0));
}

void TForm1::speichern_unter() {
    if (!dateibefehl_moeglich("Speichern unter")) return;
    const std::optional<int> frei = freie_nummer(datensatz_dateiname);
    const std::optional<std::string> pfad =
        dateifrage_(Dateiwahl::speichern_unter, datensatz_dateiname(frei.value_or(1)));
    if (!pfad) return;
    const std::optional<int> nr = datensatz_nummer(*pfad);
    std::error_code f;
    const bool vorhanden = std::filesystem::exists(std::filesystem::symlink_status(*pfad, f));
    if (vorhanden) {
        // A saved data set is never changed again; only the exit replaces file 00.
        if (nr) {
            meldungen_.melden("Die Datei  " + *pfad +
                                  "  ist ein abgespeicherter Datensatz und wird nicht "
                                  "überschrieben.\r\rWählen Sie bitte einen anderen Namen.",
                              Meldungsart::warnung, Knoepfe::ok);
            return;
        }
        if (meldungen_.melden(
                "Die Datei  " + *pfad + "  ist bereits vorhanden.\r\rMöchten Sie sie ersetzen ?",
                Meldungsart::bestaetigung, Knoepfe::ja_nein_endgueltig) != Antwort::ja)
            return;
    }
    // Throws, with the number and the saved state unchanged, when the file can't be written;
    // a file that appeared after the question is not replaced either.
    datensatz_datei_schreiben(*pfad, z_, vorhanden);
    z_.datensatz_nr = static_cast<std::uint8_t>(nr.value_or(0));
    gesichert_merken();
    nummer_zeigen();
}

void TForm1::datei_laden(const std::string& name, int nr) {
    // The whole file is read and checked before anything changes; a file that can't be used
    // leaves the data set, its number, the settings and the list as they were. One that
    // can't be opened is said so with the reason; any other fault in the file's own words.
    const Ladeergebnis e = dok_.laden(name, static_cast<std::uint8_t>(nr));
    if (e.fehler && e.fehler->nicht_geoeffnet) {
        meldungen_.melden("Fehler beim Öffnen der Datei  " + name + "\r\r" + e.fehler->grund,
                          Meldungsart::fehler, Knoepfe::ok);
        // The list is done with: the view shows again, so no list mode stays without its
        // list.
        if (modus_.art == Fensterart::ladeliste) ansicht_wieder_zeigen();
        return;
    }
    if (e.fehler) {
        meldungen_.melden(e.fehler->text, Meldungsart::fehler, Knoepfe::ok);
        return;
    }
    auswahl_setzen(st_.RGlinear_auswahl, z_.fg_linear ? 0 : 1);
    if (const int i = fmax_index(z_.fmax_fs); i >= 0) st_.CBfmax->setCurrentIndex(i);
    if (const int i = nzeit_index(z_.n_zeit); i >= 0) st_.CBnzeit->setCurrentIndex(i);
    suche_melden(e.suche);
    ansicht_wieder_zeigen();
    gesichert_merken();
    // A shorter file loads; the user learns what it did not set.
    if (const Lesebericht& bericht = e.bericht; !bericht.vollstaendig())
        meldungen_.melden("Die Datei  " + name + "  enthält nur " + std::to_string(bericht.zeilen) +
                              " ihrer 18 Zeilen.\r\rIhren bisherigen Wert behalten: " +
                              werte_aufzaehlen(bericht.behalten) + "." +
                              (bericht.ohne_darstellung()
                                   ? "\r\rOhne Zeile 16 wird der Betrag in dB dargestellt."
                                   : "") +
                              "\r\r",
                          Meldungsart::information, Knoepfe::ok);
}

void TForm1::datensatz_loeschen(int nr) {
    const std::string name = datensatz_dateiname(nr);
    if (!datei_loeschen(name))
        meldungen_.melden("Die Datei  " + name + "  konnte  N I C H T   gelöscht werden !\n\n",
                          Meldungsart::fehler, Knoepfe::ok);
    ansicht_wieder_zeigen();
}

void TForm1::BendeClick() {
    if (beenden_fragen()) close();
}

bool TForm1::beenden_fragen() {
    if (meldungen_.melden("Programm   TAKTOMAT   beenden ?", Meldungsart::bestaetigung,
                          Knoepfe::ja_nein) != Antwort::ja)
        return false;
    // The last-used data set replaces file 00 in one step; if it can't be written, the
    // error report says why and the window stays open.
    // An open mask's entries are no checked system yet: the data set it was opened on is the
    // last one used.
    const Zustand* vor_der_maske = masken_ ? masken_->stand_beim_oeffnen() : nullptr;
    Zustand letzter = vor_der_maske ? *vor_der_maske : z_;
    letzter.kenntext = kenntext_letzter;
    datensatz_datei_schreiben(datensatz_dateiname(0), letzter, true);
    z_.kenntext = kenntext_letzter;
    beenden_erlaubt_ = true;
    return true;
}

void TForm1::closeEvent(QCloseEvent* e) {
    // The window manager's close (Alt+F4, the title bar) takes the same way out as
    // "Beenden": the question, then file 00; a No or a failed write keeps the window.
    if (!beenden_erlaubt_) {
        bool ja = false;
        mit_fehlerbericht(meldungen_, [&] { ja = beenden_fragen(); });
        if (!ja) {
            e->ignore();
            anordnen();
            flaeche_->update();
            return;
        }
    }
    e->accept();
}

void TForm1::BdruckClick() {
    // A first copy before the box gives the size of the picture the export will write;
    // the picture itself is taken once the box has gone.
    const Sitzung sitzung = sitzung_aus_umgebung(QGuiApplication::platformName().toStdString());
    const QImage vorab = anzeige_aufnehmen(*this, sitzung);
    const std::string frage =
        std::string("Möchten Sie die aktuelle Bildschirm-Anzeige\r\r  wirklich als  "
                    "BITMAP-DATEI  abspeichern ?\r\r              [ Dateigröße ca. ")
            .append(groesse_in_mb(bitmap_groesse(vorab.width(), vorab.height())))
            .append(" ] \r\r");
    if (meldungen_.melden(frage, Meldungsart::bestaetigung, Knoepfe::ja_nein) != Antwort::ja)
        return;
    const std::optional<int> frei = freie_nummer(bitmap_dateiname);
    if (!frei) {
        meldungen_.melden("     Keine freie Nummner für  BITMAP- DATEI  vorhanden.\r      Alle "
                          "Nummern von 01 mit 99 sind bereits belegt.\r\r Die Bildschirm- "
                          "Anzeige kann  N I C H T  gespeichert werden.\r\r    Abhilfe: Löschen "
                          "Sie eine nicht mehr benötigte Datei.",
                          Meldungsart::warnung, Knoepfe::ok);
        return;
    }
    const std::string name = bitmap_dateiname(*frei);
    {
        Sanduhr sanduhr;
        // The place the confirmation box covered is painted again before the copy.
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        bitmap_schreiben(anzeige_aufnehmen(*this, sitzung), name);
    }
    meldungen_.melden("Die aktuelle Bildschirm- Anzeige wurde im Verzeichnis mit "
                      "TAKTOMAT\r\rals Datei  >>" +
                          name + "<<  abgespeichert.",
                      Meldungsart::bestaetigung, Knoepfe::ok);
}

} // namespace taktomat
