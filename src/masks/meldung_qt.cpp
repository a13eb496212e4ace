#include "masks/meldung_qt.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace taktomat {

namespace {

QMessageBox::Icon symbol(Meldungsart art) {
    switch (art) {
    case Meldungsart::information:
        return QMessageBox::Information;
    case Meldungsart::warnung:
        return QMessageBox::Warning;
    case Meldungsart::fehler:
        return QMessageBox::Critical;
    case Meldungsart::bestaetigung:
        break;
    }
    return QMessageBox::Question;
}

QString qtext(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

Meldungsfenster meldungsfenster_bauen(std::string_view text, Meldungsart art, Knoepfe knoepfe,
                                      QWidget* eltern) {
    Meldungsfenster f;
    f.knoepfe = knoepfe;
    // An invisible parent would place the box on its hidden geometry.
    f.box =
        std::make_unique<QMessageBox>(eltern != nullptr && eltern->isVisible() ? eltern : nullptr);
    QMessageBox& box = *f.box;
    box.setIcon(symbol(art));
    box.setWindowTitle(qtext(meldungstitel(art)));
    // Plain text: a "<" in a file name or a field must not start markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(qtext(zeilen_umbrechen(text)));
    if (knoepfe == Knoepfe::ok) {
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        f.ja_knopf = ok;
    } else {
        QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        box.setEscapeButton(nein);
        f.ja_knopf = ja;
    }
    return f;
}

Antwort Meldungsfenster::antwort() const {
    if (knoepfe == Knoepfe::ok) return Antwort::ok;
    return box->clickedButton() == ja_knopf ? Antwort::ja : Antwort::nein;
}

Antwort MeldungenQt::melden(std::string_view text, Meldungsart art, Knoepfe knoepfe) {
    Meldungsfenster f = meldungsfenster_bauen(text, art, knoepfe, eltern_);
    f.box->exec();
    return f.antwort();
}

} // namespace taktomat
