/*
 * Builds the handbook window and moves about in its text. The constructor loads the HTML into the
 * browser once and wires the contents list and the search field to it; afterwards jumps and
 * searches only move the browser's cursor or scroll position. handbuch_oeffnen looks for an
 * existing window among the children of the given one before it creates another, so reading
 * position and search word survive closing.
 */
#include "shell/handbuch.h"
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <utility>

// The resources live in a static library; naming them here keeps the linker from dropping them.
static void handbuch_ressourcen() {
    // The macro declares a function of the resource library, so it has to be expanded outside any
    // namespace; inside taktomat the link would fail.
    Q_INIT_RESOURCE(handbuch);
}

namespace taktomat {

namespace {

// The sections of the text, in its order, with the anchors the HTML gives them.
constexpr std::pair<const char*, const char*> abschnitte[] = {
    {"Überblick", "ueberblick"},      {"Ein System eingeben", "eingabe"},
    {"Die Ansichten", "ansichten"},   {"Bearbeiten mit der Maus", "maus"},
    {"Der Frequenzcursor", "cursor"}, {"Der Lösungsweg", "loesungsweg"},
    {"Filterentwurf", "entwurf"},     {"Datensatzdateien", "dateien"},
    {"Exportieren", "export"},        {"Tastenkürzel", "tastenkuerzel"},
    {"Über TAKTOMAT", "ueber"},
};

} // namespace

// Qt::Window gives it a frame of its own although it has a parent, which still owns and deletes
// it.
Handbuch::Handbuch(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    handbuch_ressourcen();
    setWindowTitle(QStringLiteral("TAKTOMAT – Handbuch"));
    setObjectName(QStringLiteral("handbuch"));
    resize(900, 650);

    text_ = new QTextBrowser(this);
    text_->setOpenLinks(true);
    text_->setOpenExternalLinks(false);
    // setHtml passes no base address, so relative names in the text are looked up here.
    text_->setSearchPaths({QStringLiteral(":/handbuch")});
    QFile datei(QStringLiteral(":/handbuch/handbuch.html"));
    // If the resource can't be opened, the browser stays empty and the rest of the window still
    // works.
    if (datei.open(QIODevice::ReadOnly))
        text_->setHtml(QString::fromUtf8(datei.readAll())
                           .replace(QStringLiteral("@VERSION@"), QStringLiteral(TAKTOMAT_VERSION)));
    text_->setAccessibleName(QStringLiteral("Handbuch"));

    inhalt_ = new QListWidget(this);
    inhalt_->setAccessibleName(QStringLiteral("Inhalt"));
    for (const auto& [titel, anker] : abschnitte) {
        auto* eintrag = new QListWidgetItem(QString::fromUtf8(titel), inhalt_);
        eintrag->setData(Qt::UserRole, QString::fromLatin1(anker));
    }
    inhalt_->setMaximumWidth(220);
    connect(inhalt_, &QListWidget::itemActivated, this, [this](QListWidgetItem* e) {
        text_->scrollToAnchor(e->data(Qt::UserRole).toString());
    });
    connect(inhalt_, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        text_->scrollToAnchor(e->data(Qt::UserRole).toString());
    });

    suchfeld_ = new QLineEdit(this);
    suchfeld_->setPlaceholderText(QStringLiteral("Suchen (Eingabe: nächste Stelle)"));
    suchfeld_->setAccessibleName(QStringLiteral("Suchen"));
    suchfeld_->setClearButtonEnabled(true);
    auto* meldung = new QLabel(this);
    connect(suchfeld_, &QLineEdit::returnPressed, this, [this, meldung] {
        // An empty field also yields false, hence the separate test before the message is set.
        const bool gefunden = weitersuchen(suchfeld_->text());
        meldung->setText(
            gefunden || suchfeld_->text().isEmpty() ? QString() : QStringLiteral("Nicht gefunden"));
    });

    auto* suche = new QHBoxLayout;
    auto* suchwort = new QLabel(QStringLiteral("&Suchen:"), this);
    suchwort->setBuddy(suchfeld_);
    suche->addWidget(suchwort);
    suche->addWidget(suchfeld_, 1);
    suche->addWidget(meldung);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(inhalt_);
    mitte->addWidget(text_, 1);
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(suche);
    ganz->addLayout(mitte, 1);

    // Closing only hides the window, since WA_DeleteOnClose is not set.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
}

void Handbuch::zeigen(const QString& anker) {
    show();
    raise();
    activateWindow();
    if (anker.isEmpty())
        text_->moveCursor(QTextCursor::Start);
    else
        text_->scrollToAnchor(anker);
}

// A hit is left selected, so the next call continues behind it. With a single occurrence, the
// second call fails at first, wraps round and finds the same place again, returning true.
bool Handbuch::weitersuchen(const QString& text) {
    if (text.isEmpty()) return false;
    if (text_->find(text)) return true;
    // At the end the search goes round to the top once.
    const QTextCursor vorher = text_->textCursor();
    text_->moveCursor(QTextCursor::Start);
    if (text_->find(text)) return true;
    // Without this a failed search would leave the cursor at the top and lose the reader's place.
    text_->setTextCursor(vorher);
    return false;
}

void handbuch_oeffnen(QWidget& fenster, const QString& anker) {
    // The search by type relies on Q_OBJECT in Handbuch.
    auto* h = fenster.findChild<Handbuch*>(QString(), Qt::FindDirectChildrenOnly);
    if (!h) h = new Handbuch(&fenster);
    h->zeigen(anker);
}

} // namespace taktomat
