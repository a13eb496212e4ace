#include "shell/bildexport.h"

#include "dokument/zuschnitt.h"
#include "shell/hauptfenster.h"
#include "shell/menueleiste.h"
#include "shell/zeichenflaeche.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>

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
    return "Das Bild konnte nicht gespeichert werden:\r\r  " + pfad.string() +
           "\r\r(Fehlernummer " + std::to_string(fehler) +
           ")\r\rPrüfen Sie, ob der Ordner vorhanden und beschreibbar ist.";
}

QMimeData* ansicht_als_mime(const Zeichenflaeche& f, double skala) {
    const Zeichnung z = gezeigte_zeichnung(f, true);
    auto* daten = new QMimeData;
    daten->setImageData(gemaltes_bild(z, std::clamp(skala, 1.0, skala_max)));
    const std::string svg = svg_erzeugen(z);
    daten->setData(QStringLiteral("image/svg+xml"),
                   QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    return daten;
}

namespace {

// The scale of the picture as the screen shows it now, within what a PNG may have.
double bildschirmskala(const TForm1& f) {
    return std::clamp(f.massstab() * f.devicePixelRatioF(), 1.0, skala_max);
}

} // namespace

void TForm1::bild_exportieren() {
    QFileDialog d(this, QStringLiteral("Bild exportieren"));
    // Qt's own dialog, so that the scale, the overlays and the crop can be chosen in it: a
    // desktop's dialog takes no controls of the program.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    QStringList filter;
    for (const Bildformatname& f : bildformatnamen) filter << QString::fromUtf8(f.filter);
    d.setNameFilters(filter);
    d.selectFile(QStringLiteral("TAKTOMAT.png"));
    dateidialog_beschriften(d, "&Speichern");

    const double bildschirm = bildschirmskala(*this);
    auto* skala = new QComboBox(&d);
    skala->addItem(QStringLiteral("wie am Bildschirm (%1 %)").arg(std::lround(bildschirm * 100)),
                   bildschirm);
    for (int s : {1, 2, 3, 4, 6, 8})
        skala->addItem(QStringLiteral("%1 % (%2 × %3 Bildpunkte)")
                           .arg(s * 100)
                           .arg(s * Leinwand::breite)
                           .arg(s * Leinwand::hoehe),
                       static_cast<double>(s));
    auto* ueberlagerungen = new QCheckBox(QStringLiteral("mit den eingeblendeten Hilfen "
                                                         "(Frequenz-Cursor, Zeiger, Anzeigen)"),
                                          &d);
    ueberlagerungen->setChecked(true);
    auto* zuschneiden = new QCheckBox(QStringLiteral("zugeschnitten (ohne den leeren Streifen "
                                                     "unter der Grafik)"),
                                      &d);
    zuschneiden->setObjectName(QStringLiteral("zuschneiden"));
    if (auto* g = qobject_cast<QGridLayout*>(d.layout())) {
        const int zeile = g->rowCount();
        g->addWidget(new QLabel(QStringLiteral("Maßstab (PNG):"), &d), zeile, 0);
        g->addWidget(skala, zeile, 1);
        g->addWidget(ueberlagerungen, zeile + 1, 1);
        g->addWidget(zuschneiden, zeile + 2, 1);
    }
    auto filter_gewaehlt = [skala, filter](const QString& f) {
        const qsizetype i = filter.indexOf(f);
        skala->setEnabled(i >= 0 && !bildformatnamen[static_cast<std::size_t>(i)].vektor);
    };
    connect(&d, &QFileDialog::filterSelected, &d, filter_gewaehlt);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const Exportziel ziel =
        exportziel(d.selectedFiles().front(), filter.indexOf(d.selectedNameFilter()));
    const Bildausschnitt ausschnitt =
        zuschneiden->isChecked() ? zuschnitt(dok_.ansicht()) : Bildausschnitt{};
    if (const int fehler = ansicht_exportieren(*flaeche_, ziel, skala->currentData().toDouble(),
                                               ueberlagerungen->isChecked(), ausschnitt))
        meldungen_.melden(exportfehler_text(ziel.pfad, fehler), Meldungsart::fehler, Knoepfe::ok);
}

void TForm1::bild_kopieren() {
    QApplication::clipboard()->setMimeData(ansicht_als_mime(*flaeche_, bildschirmskala(*this)));
}

} // namespace taktomat
