#include "shell/menueleiste.h"

#include "dokument/ansicht.h"
#include "masks/maskensteuerung.h"
#include "shell/dateidialog.h"
#include "shell/direktbedienung.h"
#include "shell/handbuch.h"
#include "shell/hauptfenster.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <array>

namespace taktomat {

std::string ueber_text() {
    return "<h3>TAKTOMAT</h3><p>Version " TAKTOMAT_VERSION "</p>"
           "<p>Ein Lehrprogramm für lineare, zeitinvariante, zeitdiskrete Systeme: Sie geben "
           "ein System als Differenzengleichung, als G(1/z) oder als G(z) in Summen- oder "
           "Produktform ein und sehen seinen PN-Plan, sein Zeitverhalten und seinen "
           "Frequenzgang.</p>"
           "<p>Copyright (c) 2026 TAKTOMAT maintainers.<br>Freie Software unter der "
           "MIT-Lizenz.</p>";
}

namespace {

// The program's own keys first (the first one is the one the menu shows), then what the
// desktop binds to the standard action as well.
std::vector<QKeySequence> tasten(std::initializer_list<QKeySequence> eigene,
                                 std::optional<QKeySequence::StandardKey> standard = {}) {
    std::vector<QKeySequence> t(eigene);
    if (standard)
        for (const QKeySequence& k : QKeySequence::keyBindings(*standard))
            if (std::find(t.begin(), t.end(), k) == t.end()) t.push_back(k);
    return t;
}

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

QAction* Menueleiste::eintrag(QMenu* menue, const char* name, const char* text,
                              std::vector<QKeySequence> t, std::function<void()> handler,
                              std::function<bool()> bedingung) {
    auto* a = menue->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(QList<QKeySequence>(t.begin(), t.end()));
    // The keys act in the whole window, also while no menu is open.
    f_.addAction(a);
    connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] {
        f_.ausfuehren(handler);
        erneuern();
    });
    if (bedingung) bedingt_.emplace_back(a, std::move(bedingung));
    return a;
}

Menueleiste::Menueleiste(TForm1& f) : QObject(&f), f_(f), leiste_(new QMenuBar(&f)) {
    leiste_->setObjectName(QStringLiteral("Menueleiste"));
    // In the window, whatever the desktop: the picture's place below it stays the same.
    leiste_->setNativeMenuBar(false);
    // The desktop's font and colours, not the picture's (the window turns black with it).
    QFont schrift = QApplication::font(leiste_);
    schrift.setFamilies(schrift.families().isEmpty() ? QStringList{schrift.family()}
                                                     : schrift.families());
    if (schrift.pointSizeF() > 0) schrift.setPointSizeF(schrift.pointSizeF());
    leiste_->setFont(schrift);
    leiste_->setPalette(eigene_farben());
    leiste_->setAutoFillBackground(true);

    Steuerelemente& st = f.steuerelemente();
    // A command of the bar's "Datensatz" list, a button of the bar: offered while shown.
    auto leiste_zeigt = [this](QWidget* w) {
        return [this, w] { return !f_.maske_offen() && !w->isHidden(); };
    };
    const auto datensatzliste = leiste_zeigt(st.Panel1);
    auto befehl = [this](int item) { return [this, item] { f_.datensatzbefehl(item); }; };

    QMenu* datei = leiste_->addMenu(QStringLiteral("&Datei"));
    eintrag(
        datei, "oeffnen", "&Öffnen …", tasten({Qt::CTRL | Qt::Key_O}, QKeySequence::Open),
        [this] { f_.oeffnen_fragen(); }, datensatzliste);
    eintrag(datei, "speichern", "&Speichern", tasten({Qt::CTRL | Qt::Key_S}, QKeySequence::Save),
            befehl(5), datensatzliste);
    eintrag(
        datei, "speichern_unter", "Speichern &unter …",
        tasten({Qt::CTRL | Qt::SHIFT | Qt::Key_S}, QKeySequence::SaveAs),
        [this] { f_.speichern_unter(); }, datensatzliste);
    datei->addSeparator();
    eintrag(datei, "einlesen", "Datensatz &einlesen …", {}, befehl(6), datensatzliste);
    eintrag(datei, "loeschen", "Datensatz &löschen …", {}, befehl(7), datensatzliste);
    datei->addSeparator();
    eintrag(datei, "bild_exportieren", "Bild e&xportieren …", tasten({Qt::CTRL | Qt::Key_E}),
            [this] { f_.bild_exportieren(); });
    eintrag(
        datei, "bmp", "Anzeige als B&MP-Datei", {}, [this] { f_.BdruckClick(); },
        leiste_zeigt(st.Bdruck));
    datei->addSeparator();
    // Like the window manager's close, "Beenden" is there in every state.
    eintrag(datei, "beenden", "&Beenden", tasten({Qt::CTRL | Qt::Key_Q}, QKeySequence::Quit),
            [this] { f_.BendeClick(); });

    QMenu* bearbeiten = leiste_->addMenu(QStringLiteral("&Bearbeiten"));
    eintrag(
        bearbeiten, "rueckgaengig", "&Rückgängig",
        tasten({Qt::CTRL | Qt::Key_Z}, QKeySequence::Undo),
        [this] { f_.direktbedienung().rueckgaengig(); },
        [this] { return f_.direktbedienung().kann_rueckgaengig(); });
    eintrag(
        bearbeiten, "wiederholen", "&Wiederholen",
        tasten({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, QKeySequence::Redo),
        [this] { f_.direktbedienung().wiederholen(); },
        [this] { return f_.direktbedienung().kann_wiederholen(); });
    bearbeiten->addSeparator();
    eintrag(bearbeiten, "kopieren", "&Kopieren", tasten({Qt::CTRL | Qt::Key_C}, QKeySequence::Copy),
            [this] { f_.bild_kopieren(); });

    QMenu* eingabe = leiste_->addMenu(QStringLiteral("&Eingabe"));
    eintrag(eingabe, "differenzengleichung", "&Differenzengleichung …", {}, befehl(0),
            datensatzliste);
    eintrag(eingabe, "g1z_summenform", "G(&1/z) Summenform …", {}, befehl(1), datensatzliste);
    eintrag(eingabe, "gz_summenform", "G(z) &Summenform …", {}, befehl(2), datensatzliste);
    eintrag(eingabe, "produktform_kartesisch", "G(z) Produktform &kartesisch …", {}, befehl(3),
            datensatzliste);
    eintrag(eingabe, "produktform_polar", "G(z) Produktform &polar …", {}, befehl(4),
            datensatzliste);
    eingabe->addSeparator();
    eintrag(eingabe, "filterentwurf", "&Filterentwurf …", {}, befehl(eintrag_filterentwurf),
            datensatzliste);

    QMenu* ansicht = leiste_->addMenu(QStringLiteral("&Ansicht"));
    auto* gruppe = new QActionGroup(this);
    gruppe->setExclusive(true);
    const std::vector<const char*> liste = ansichtsliste();
    for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
        const std::string name = "ansicht_" + std::to_string(i);
        QAction* a = eintrag(
            ansicht, name.c_str(), ansicht_menuetext(*ansicht_der_liste(i)), {},
            [this, i] { f_.ansicht_befehl(i); }, [this] { return !f_.maske_offen(); });
        a->setCheckable(true);
        gruppe->addAction(a);
        ansichten_.push_back(a);
    }
    ansicht->addSeparator();
    eintrag(
        ansicht, "invertieren", "Bild &invertieren", {}, [this] { f_.BhintergrundClick(); },
        leiste_zeigt(st.Bhintergrund));
    ansicht->addSeparator();
    // Ctrl++ is Ctrl+= on most keyboards without the shift key.
    eintrag(ansicht, "vergroessern", "Ver&größern",
            tasten({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, QKeySequence::ZoomIn),
            [this] { f_.vergroessern(); });
    eintrag(ansicht, "verkleinern", "Ver&kleinern",
            tasten({Qt::CTRL | Qt::Key_Minus}, QKeySequence::ZoomOut),
            [this] { f_.verkleinern(); });
    eintrag(ansicht, "originalgroesse", "&Originalgröße (100 %)", tasten({Qt::CTRL | Qt::Key_0}),
            [this] { f_.massstab_setzen(1); });
    vollbild_ =
        eintrag(ansicht, "vollbild", "&Vollbild", tasten({Qt::Key_F11}, QKeySequence::FullScreen),
                [this] { f_.vollbild_umschalten(); });
    vollbild_->setCheckable(true);

    QMenu* hilfe = leiste_->addMenu(QStringLiteral("&Hilfe"));
    eintrag(hilfe, "handbuch", "&Handbuch", tasten({Qt::Key_F1}, QKeySequence::HelpContents),
            [this] { handbuch_oeffnen(f_); });
    eintrag(hilfe, "tastenkuerzel", "&Tastenkürzel", tasten({Qt::SHIFT | Qt::Key_F1}),
            [this] { handbuch_oeffnen(f_, QStringLiteral("tastenkuerzel")); });
    hilfe->addSeparator();
    eintrag(hilfe, "ueber", "Ü&ber TAKTOMAT", {}, [this] {
        QMessageBox::about(&f_, QStringLiteral("Über TAKTOMAT"), QString::fromUtf8(ueber_text()));
    });

    // Every menu shows the state of the moment it opens.
    for (QMenu* m : {datei, bearbeiten, eingabe, ansicht, hilfe})
        connect(m, &QMenu::aboutToShow, this, [this] { erneuern(); });
    // Qt leaves F10 to the desktop; here it opens the first menu.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &f);
    connect(f10, &QShortcut::activated, this, [this] { oeffnen(); });
}

void Menueleiste::erneuern() {
    for (auto& [a, bedingung] : bedingt_) a->setEnabled(bedingung());
    const Ansicht gezeigt = f_.dokument().ansicht();
    for (int i = 0; i < static_cast<int>(ansichten_.size()); ++i)
        ansichten_[static_cast<std::size_t>(i)]->setChecked(zeigt(gezeigt, *ansicht_der_liste(i)));
    vollbild_->setChecked(f_.isFullScreen());
}

void Menueleiste::oeffnen() {
    const QList<QAction*> menues = leiste_->actions();
    if (menues.isEmpty()) return;
    erneuern();
    leiste_->setActiveAction(menues.front());
    // With its first item chosen, as desktop menus open from the keyboard: Enter runs it.
    if (QMenu* m = menues.front()->menu())
        for (QAction* a : m->actions())
            if (a->isEnabled() && !a->isSeparator()) {
                m->setActiveAction(a);
                break;
            }
}

} // namespace taktomat
