// The window's menu as a table of actions: text, keys, handler, and when each is offered.
// The conditions read the window's mode, the document's view and its history, never the
// widgets: a command of the bottom bar is offered where the mode shows the bar, the file
// commands in every mode (over a mask they say why they wait), and the window's own commands
// always.

#include "dokument/ansicht.h"
#include "shell/direktbedienung.h"
#include "shell/handbuch.h"
#include "shell/hauptfenster.h"

#include <QMessageBox>

namespace taktomat {

namespace {

// The menu texts of the views, by the view a list item shows.
const char* ansicht_menuetext(Ansicht a) {
    switch (a) {
    case Ansicht::uebersicht:
        return "&Übersichtsgrafik";
    case Ansicht::zeittabelle:
        return "Tabelle &Zeitverhalten";
    case Ansicht::frequenztabelle:
        return "Tabelle &Frequenzgang";
    case Ansicht::bild_3d:
    case Ansicht::bild_3d_sichtbar:
        return "Pseudo &3D-Bild |G(z)|";
    case Ansicht::loesungsweg:
    case Ansicht::loesungsweg_sprung:
        return "&Lösungsweg g(k), h(k)";
    }
    return "";
}

// The list item of a view: its variants count as the view they are shown in.
bool zeigt(Ansicht gezeigt, Ansicht eintrag) {
    if (ist_bild_3d(gezeigt)) return ist_bild_3d(eintrag);
    if (ist_loesungsweg(gezeigt)) return ist_loesungsweg(eintrag);
    return gezeigt == eintrag;
}

} // namespace

std::vector<Menue> TForm1::menue_tabelle() {
    // The bar's data-set list and "Bild invertieren" are offered while the mode shows the
    // bar, uncovered: in the overview and over its data set list; the export button
    // everywhere but under a mask.
    auto leiste_frei = [this] {
        return !maske_offen() && leistenbild(modus_.art, dok_.ansicht()).leiste;
    };
    auto bmp_frei = [this] { return !maske_offen(); };
    // The file commands (open, save, save as, load, delete) have no condition: they run
    // from every view, close an open list first, and while a mask is open the command says
    // in one line why it waits, rather than a key that does nothing.
    auto befehl = [this](Datensatzbefehl b) {
        return Menueintrag{befehlseintrag(b).name, befehlseintrag(b).menuetext, {}, [this, b] {
                               datensatzbefehl(b);
                           }};
    };
    auto datei_befehl = [&](Datensatzbefehl b, std::vector<QKeySequence> t = {}) {
        Menueintrag e = befehl(b);
        e.tasten = std::move(t);
        return e;
    };

    Menue datei{"&Datei",
                {{"oeffnen", "&Öffnen …", tasten({Qt::CTRL | Qt::Key_O}, QKeySequence::Open),
                  [this] { oeffnen_fragen(); }},
                 datei_befehl(Datensatzbefehl::speichern,
                              tasten({Qt::CTRL | Qt::Key_S}, QKeySequence::Save)),
                 {"speichern_unter", "Speichern &unter …",
                  tasten({Qt::CTRL | Qt::SHIFT | Qt::Key_S}, QKeySequence::SaveAs),
                  [this] { speichern_unter(); }}}};
    datei.eintraege.push_back(datei_befehl(Datensatzbefehl::einlesen));
    datei.eintraege.back().trenner_davor = true;
    datei.eintraege.push_back(datei_befehl(Datensatzbefehl::loeschen));
    datei.eintraege.push_back({"bild_exportieren", "Bild e&xportieren …",
                               tasten({Qt::CTRL | Qt::Key_E}), [this] { bild_exportieren(); }});
    datei.eintraege.back().trenner_davor = true;
    datei.eintraege.push_back(
        {"bmp", "Anzeige als B&MP-Datei", {}, [this] { BdruckClick(); }, bmp_frei});
    // Like the window manager's close, "Beenden" is there in every state.
    datei.eintraege.push_back({"beenden", "&Beenden",
                               tasten({Qt::CTRL | Qt::Key_Q}, QKeySequence::Quit),
                               [this] { BendeClick(); }});
    datei.eintraege.back().trenner_davor = true;

    Menue bearbeiten{
        "&Bearbeiten",
        {{"rueckgaengig", "&Rückgängig", tasten({Qt::CTRL | Qt::Key_Z}, QKeySequence::Undo),
          [this] { rueckgaengig(); }, [this] { return kann_rueckgaengig(); }},
         {"wiederholen", "&Wiederholen",
          tasten({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, QKeySequence::Redo),
          [this] { wiederholen(); }, [this] { return kann_wiederholen(); }},
         {"kopieren", "&Kopieren", tasten({Qt::CTRL | Qt::Key_C}, QKeySequence::Copy),
          [this] { bild_kopieren(); }}}};
    bearbeiten.eintraege.back().trenner_davor = true;

    Menue eingabe{"&Eingabe", {}};
    for (const Befehlseintrag& b : befehle_tabelle) {
        if (!b.maske) continue;
        Menueintrag e = befehl(b.befehl);
        e.frei = leiste_frei;
        // The design stands apart from the forms of the system.
        e.trenner_davor = *b.maske == Maske::filterentwurf;
        eingabe.eintraege.push_back(std::move(e));
    }

    Menue ansicht{"&Ansicht", {}};
    const std::vector<const char*> liste = ansichtsliste();
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        const Ansicht a = *ansicht_der_liste(i);
        ansicht.eintraege.push_back({"ansicht_" + std::to_string(i),
                                     ansicht_menuetext(a),
                                     {},
                                     [this, i] { ansicht_befehl(i); },
                                     [this] { return !maske_offen(); },
                                     [this, a] { return zeigt(dok_.ansicht(), a); },
                                     "ansichten"});
    }
    ansicht.eintraege.push_back(
        {"invertieren", "Bild &invertieren", {}, [this] { BhintergrundClick(); }, leiste_frei});
    ansicht.eintraege.back().trenner_davor = true;
    // Ctrl++ is Ctrl+= on most keyboards without the shift key.
    ansicht.eintraege.push_back(
        {"vergroessern", "Ver&größern",
         tasten({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, QKeySequence::ZoomIn),
         [this] { vergroessern(); }});
    ansicht.eintraege.back().trenner_davor = true;
    ansicht.eintraege.push_back({"verkleinern", "Ver&kleinern",
                                 tasten({Qt::CTRL | Qt::Key_Minus}, QKeySequence::ZoomOut),
                                 [this] { verkleinern(); }});
    ansicht.eintraege.push_back({"originalgroesse", "&Originalgröße (100 %)",
                                 tasten({Qt::CTRL | Qt::Key_0}), [this] { massstab_setzen(1); }});
    ansicht.eintraege.push_back({"vollbild",
                                 "&Vollbild",
                                 tasten({Qt::Key_F11}, QKeySequence::FullScreen),
                                 [this] { vollbild_umschalten(); },
                                 {},
                                 [this] { return isFullScreen(); }});

    Menue hilfe{"&Hilfe",
                {{"handbuch", "&Handbuch", tasten({Qt::Key_F1}, QKeySequence::HelpContents),
                  [this] { handbuch_oeffnen(*this); }},
                 {"tastenkuerzel", "&Tastenkürzel", tasten({Qt::SHIFT | Qt::Key_F1}),
                  [this] { handbuch_oeffnen(*this, QStringLiteral("tastenkuerzel")); }},
                 {"ueber", "Ü&ber TAKTOMAT", {}, [this] {
                      QMessageBox::about(this, QStringLiteral("Über TAKTOMAT"),
                                         QString::fromUtf8(ueber_text()));
                  }}}};
    hilfe.eintraege.back().trenner_davor = true;

    return {std::move(datei), std::move(bearbeiten), std::move(eingabe), std::move(ansicht),
            std::move(hilfe)};
}

} // namespace taktomat
