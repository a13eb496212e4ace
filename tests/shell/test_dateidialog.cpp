// The window's file dialogs: "Bild exportieren …" with its crop check box, which leaves out
// the empty band below the view's drawing and keeps the rows of the whole picture.

#include "fenster_hilfen.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <unistd.h>

namespace taktomat {
namespace {

namespace fs = std::filesystem;

// Runs the export dialog and answers it: the crop box as given, the name typed, Return.
// Whether the dialog had the box, and its state before the answer.
struct Antwort {
    bool hatte_box = false;
    bool war_an = true;
};

Antwort exportieren(TForm1& f, const fs::path& datei, bool zuschneiden) {
    Antwort a;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (d == nullptr) return;
        if (auto* box = d->findChild<QCheckBox*>(QStringLiteral("zuschneiden"))) {
            a.hatte_box = true;
            a.war_an = box->isChecked();
            box->setChecked(zuschneiden);
        }
        // Scale 1 (the list's second item): the exact picture.
        if (auto* skala = d->findChild<QComboBox*>()) skala->setCurrentIndex(1);
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            d->reject();
            return;
        }
        name->setText(QString::fromStdString(datei.string()));
        QTest::keyClick(name, Qt::Key_Return);
    });
    f.bild_exportieren();
    return a;
}

TEST(Dateidialog, BildexportZugeschnittenOhneDenLeerenStreifen) {
    GestartetesFenster g;
    const fs::path ordner =
        fs::temp_directory_path() / ("taktomat-dateidialog-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const Antwort ganz = exportieren(g.f(), ordner / "ganz.png", false);
    const Antwort zu = exportieren(g.f(), ordner / "zu.png", true);
    EXPECT_TRUE(ganz.hatte_box);
    EXPECT_FALSE(ganz.war_an) << "the whole picture is the default";
    const QImage a(QString::fromStdString((ordner / "ganz.png").string()));
    const QImage b(QString::fromStdString((ordner / "zu.png").string()));
    fs::remove_all(ordner);
    ASSERT_EQ(a.size(), QSize(1024, 740));
    ASSERT_EQ(b.size(), QSize(1024, 678));
    EXPECT_EQ(b.convertToFormat(QImage::Format_RGB32),
              a.copy(0, 0, 1024, 678).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(zu.hatte_box);
}

} // namespace
} // namespace taktomat
