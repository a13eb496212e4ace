#include "shell/bildexport.h"

#include "dokument/zuschnitt.h"
#include "shell/hauptfenster.h"
#include "shell/menueleiste.h"
#include "shell/zeichenflaeche.h"
#include "storage/systemfehler.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace taktomat {

Zeichnung gezeigte_zeichnung(const Zeichenflaeche& f, bool mit_ueberlagerungen) {
    return [&f, mit_ueberlagerungen](Leinwand& l) {
        f.bild_zeichnen(l);
        if (mit_ueberlagerungen) f.ueberlagerungen_zeichnen(l);
    };
}

Exportziel exportziel(const QString& gewaehlt, int filter) {
    std::filesystem::path pfad(gewaehlt.toStdString());
    if (const std::optional<Bildformat> f = bildformat_aus_endung(pfad)) return {pfad, *f};
    const Bildformatname& f = bildformatnamen[static_cast<std::size_t>(
        std::clamp(filter, 0, static_cast<int>(bildformatnamen.size()) - 1))];
    pfad += std::string(".").append(f.name);
    return {pfad, f.format};
}

int ansicht_exportieren(const Zeichenflaeche& f, const Exportziel& ziel, double skala,
                        bool mit_ueberlagerungen, const Bildausschnitt& ausschnitt) {
    return bild_schreiben(ziel.pfad, ziel.format, gezeigte_zeichnung(f, mit_ueberlagerungen),
                          std::clamp(skala, 1.0, skala_max), ausschnitt);
}

std::string exportfehler_text(const std::filesystem::path& pfad, int fehler) {
    // The system's reason in words: a number tells the user nothing, and a full disk is no
    // matter of the folder.
    return "Das Bild konnte nicht gespeichert werden:\r\r  " + pfad.string() + "\r\r" +
           schreibfehlergrund(fehler);
}

QMimeData* ansicht_als_mime(const Zeichenflaeche& f, double skala) {
    // Plain data, no image for Qt to convert: the platform plug-ins offer an image set with
    // setImageData under every image type they know and answer each of them from it (Qt's
    // Wayland plug-in sent BMP bytes to a program asking for image/svg+xml). So the
    // clipboard holds the two files Ctrl+E would write, byte for byte, and nothing else.
    const Zeichnung z = gezeigte_zeichnung(f, true);
    auto* daten = new QMimeData;
    const auto bytes = [](const std::string& s) {
        return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
    };
    daten->setData(QStringLiteral("image/png"),
                   bytes(png_erzeugen(z, std::clamp(skala, 1.0, skala_max))));
    daten->setData(QStringLiteral("image/svg+xml"), bytes(svg_erzeugen(z)));
    return daten;
}

namespace {

// The scale of the picture as the screen shows it now, within what a PNG may have.
double bildschirmskala(const TForm1& f) {
    return std::clamp(f.massstab() * f.devicePixelRatioF(), 1.0, skala_max);
}

// The export's choices beside the file: the scale of a PNG, the overlays, the crop.
struct Exportwahl {
    QComboBox* skala;
    QCheckBox* ueberlagerungen;
    QCheckBox* zuschneiden;
};

Exportwahl exportwahl_anlegen(QWidget* eltern, double bildschirm) {
    auto* skala = new QComboBox(eltern);
    skala->addItem(QStringLiteral("wie am Bildschirm (%1 %)").arg(std::lround(bildschirm * 100)),
                   bildschirm);
    for (int s : {1, 2, 3, 4, 6, 8})
        skala->addItem(QStringLiteral("%1 % (%2 × %3 Bildpunkte)")
                           .arg(s * 100)
                           .arg(s * Leinwand::breite)
                           .arg(s * Leinwand::hoehe),
                       static_cast<double>(s));
    auto* ueberlagerungen =
        new QCheckBox(QStringLiteral("mit den eingeblendeten Hilfen "
                                     "(Frequenz-Cursor, Zeiger, Anzeigen, Toleranzschema)"),
                      eltern);
    ueberlagerungen->setChecked(true);
    auto* zuschneiden = new QCheckBox(QStringLiteral("zugeschnitten (ohne den leeren Streifen "
                                                     "unter der Grafik)"),
                                      eltern);
    zuschneiden->setObjectName(QStringLiteral("zuschneiden"));
    return {skala, ueberlagerungen, zuschneiden};
}

// Puts the choices into a grid below what it holds: Qt's own file dialog, or the small
// dialog that asks for them before a desktop's file dialog.
void exportwahl_einfuegen(QGridLayout& g, QWidget* eltern, const Exportwahl& w) {
    const int zeile = g.rowCount();
    g.addWidget(new QLabel(QStringLiteral("Maßstab (PNG):"), eltern), zeile, 0);
    g.addWidget(w.skala, zeile, 1);
    g.addWidget(w.ueberlagerungen, zeile + 1, 1);
    g.addWidget(w.zuschneiden, zeile + 2, 1);
}

} // namespace

void TForm1::bild_exportieren() {
    QFileDialog d(this, QStringLiteral("Bild exportieren"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    QStringList filter;
    for (const Bildformatname& f : bildformatnamen) filter << QString::fromUtf8(f.filter);
    d.setNameFilters(filter);
    d.selectFile(QStringLiteral("TAKTOMAT.png"));
    dateidialog_beschriften(d, "&Speichern");

    // Qt's own dialog has a layout the choices join; a desktop's dialog (the platform's
    // helper, no widgets of Qt's) takes no controls of the program, so a small dialog asks
    // for them first.
    auto* gitter = qobject_cast<QGridLayout*>(d.layout());
    QDialog vorab(this);
    const Exportwahl w =
        exportwahl_anlegen(gitter ? static_cast<QWidget*>(&d) : &vorab, bildschirmskala(*this));
    if (gitter) {
        exportwahl_einfuegen(*gitter, &d, w);
        auto filter_gewaehlt = [skala = w.skala, filter](const QString& f) {
            const qsizetype i = filter.indexOf(f);
            skala->setEnabled(i >= 0 && !bildformatnamen[static_cast<std::size_t>(i)].vektor);
        };
        connect(&d, &QFileDialog::filterSelected, &d, filter_gewaehlt);
    } else {
        vorab.setWindowTitle(QStringLiteral("Bild exportieren"));
        auto* g = new QGridLayout(&vorab);
        exportwahl_einfuegen(*g, &vorab, w);
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        knoepfe->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Weiter …"));
        knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
        connect(knoepfe, &QDialogButtonBox::accepted, &vorab, &QDialog::accept);
        connect(knoepfe, &QDialogButtonBox::rejected, &vorab, &QDialog::reject);
        g->addWidget(knoepfe, g->rowCount(), 0, 1, 2);
        if (vorab.exec() != QDialog::Accepted) return;
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const Exportziel ziel =
        exportziel(d.selectedFiles().front(), filter.indexOf(d.selectedNameFilter()));
    const Bildausschnitt ausschnitt =
        w.zuschneiden->isChecked() ? zuschnitt(dok_.ansicht()) : Bildausschnitt{};
    if (const int fehler = ansicht_exportieren(*flaeche_, ziel, w.skala->currentData().toDouble(),
                                               w.ueberlagerungen->isChecked(), ausschnitt))
        meldungen_.melden(exportfehler_text(ziel.pfad, fehler), Meldungsart::fehler, Knoepfe::ok);
}

void TForm1::bild_kopieren() {
    QApplication::clipboard()->setMimeData(ansicht_als_mime(*flaeche_, bildschirmskala(*this)));
}

} // namespace taktomat
