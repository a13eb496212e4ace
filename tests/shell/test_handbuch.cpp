// The handbook beside the window: F1 opens it without touching the drawing, its contents
// lead to anchors the text has, the search goes round, and every picture comes from the
// program's resources.

#include "fenster_hilfen.h"
#include "shell/handbuch.h"
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>

namespace taktomat {
namespace {

Handbuch* handbuch_von(TForm1& f) {
    return f.findChild<Handbuch*>();
}

TEST(Handbuch, F1OeffnetEsNebenDemUnveraendertenBild) {
    GestartetesFenster g;
    g.fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.fenster.get()));
    const QImage vorher = g.bild().copy();
    const QRect lage = g.f().geometry();
    ASSERT_EQ(handbuch_von(g.f()), nullptr);

    QTest::keyClick(g.fenster.get(), Qt::Key_F1);
    QApplication::processEvents();
    Handbuch* h = handbuch_von(g.f());
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(h->isWindow());
    EXPECT_FALSE(h->isModal());
    EXPECT_EQ(g.f().geometry(), lage);
    EXPECT_EQ(g.bild(), vorher);
    EXPECT_TRUE(h->text()->toPlainText().contains(QStringLiteral("Version " TAKTOMAT_VERSION)));

    // Shift+F1 brings the same window, scrolled down to the table of keys.
    h->close();
    g.fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.fenster.get()));
    QTest::keyClick(g.fenster.get(), Qt::Key_F1, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(handbuch_von(g.f()), h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_GT(h->text()->verticalScrollBar()->value(), 0);
}

TEST(Handbuch, InhaltFuehrtZuVorhandenenAnkern) {
    GestartetesFenster g;
    Handbuch h(g.fenster.get());
    QFile datei(QStringLiteral(":/handbuch/handbuch.html"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());
    ASSERT_GT(h.inhalt()->count(), 0);
    for (int i = 0; i < h.inhalt()->count(); ++i) {
        const QString anker = h.inhalt()->item(i)->data(Qt::UserRole).toString();
        EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(anker))) << anker.toStdString();
    }
}

TEST(Handbuch, SucheFindetUndBeginntAmEndeVonVorn) {
    GestartetesFenster g;
    Handbuch h(g.fenster.get());
    h.zeigen();
    // The word stands once in the text: found, then found again from the top.
    ASSERT_TRUE(h.weitersuchen(QStringLiteral("Partialbruchzerlegung")));
    const int erste = h.text()->textCursor().position();
    EXPECT_EQ(h.text()->textCursor().selectedText(), QStringLiteral("Partialbruchzerlegung"));
    ASSERT_TRUE(h.weitersuchen(QStringLiteral("Partialbruchzerlegung")));
    EXPECT_EQ(h.text()->textCursor().position(), erste);
    // A word not in the text leaves the cursor where it was.
    EXPECT_FALSE(h.weitersuchen(QStringLiteral("Quxquux")));
    EXPECT_EQ(h.text()->textCursor().position(), erste);

    // The field searches on Enter.
    h.text()->moveCursor(QTextCursor::Start);
    h.suchfeld()->setText(QStringLiteral("Einheitskreis"));
    QTest::keyClick(h.suchfeld(), Qt::Key_Return);
    EXPECT_EQ(h.text()->textCursor().selectedText(), QStringLiteral("Einheitskreis"));
}

TEST(Handbuch, JedesBildKommtAusDenRessourcen) {
    GestartetesFenster g;
    Handbuch h(g.fenster.get());
    QFile datei(QStringLiteral(":/handbuch/handbuch.html"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(datei.readAll());
    int bilder = 0;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(html)) {
        ++bilder;
        const QString name = m.captured(1);
        const QVariant v = h.text()->loadResource(QTextDocument::ImageResource, QUrl(name));
        QImage bild = v.value<QImage>();
        if (bild.isNull()) bild.loadFromData(v.toByteArray());
        EXPECT_FALSE(bild.isNull()) << name.toStdString();
    }
    EXPECT_GE(bilder, 7);
}

} // namespace
} // namespace taktomat
