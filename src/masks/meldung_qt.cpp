#include "masks/meldung_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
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

// The toolkit's box breaks lines wider than about half the screen; the texts are laid out
// line by line with indents that must stay under each other, so a line breaks only where
// the text has a line break. The box is sized to its lines again when it is shown.
class Meldungsbox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (text == nullptr || layout() == nullptr) return;
        text->setWordWrap(false);
        text->setMinimumSize(text->sizeHint());
        layout()->invalidate();
        layout()->activate();
        const QSize noetig = layout()->totalMinimumSize().expandedTo(QSize(width(), 0));
        setFixedSize(noetig);
        // Centred again on the window it belongs to, or on the screen.
        const QRect um = parentWidget() != nullptr ? parentWidget()->window()->frameGeometry()
                                                   : screen()->availableGeometry();
        move(um.center() - rect().center());
    }
};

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
        std::make_unique<Meldungsbox>(eltern != nullptr && eltern->isVisible() ? eltern : nullptr);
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
        box.setDefaultButton(knoepfe == Knoepfe::ja_nein_endgueltig ? nein : ja);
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
    // The window the user worked in gets the activation back, whatever the answer: keys
    // typed right after the box must reach an active window, where leaving a field runs
    // its check.
    QPointer<QWidget> zurueck = QApplication::activeWindow();
    if (!zurueck && eltern_ != nullptr && eltern_->isVisible()) zurueck = eltern_->window();
    Meldungsfenster f = meldungsfenster_bauen(text, art, knoepfe, eltern_);
    f.box->exec();
    const Antwort a = f.antwort();
    f.box.reset();
    if (zurueck && zurueck->isVisible()) fenster_aktivieren(zurueck);
    return a;
}

void fenster_aktivieren(QWidget* fenster) {
    fenster->activateWindow();
    QElapsedTimer uhr;
    uhr.start();
    while (!fenster->isActiveWindow() && uhr.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

} // namespace taktomat
