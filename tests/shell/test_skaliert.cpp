// The window on a screen with a device pixel ratio of 2 (the offscreen screen of 2560 x 1600
// logical pixels): the picture painted at the screen's resolution, the mouse in picture
// coordinates at any zoom, the zoom keys, the export and the clipboard.

#include "bearbeitung/geometrie.h"
#include "fenster_hilfen.h"
#include "shell/bildexport.h"
#include "shell/direktbedienung.h"
#include "shell/zeichenflaeche.h"

#include <QClipboard>
#include <QMimeData>
#include <QSvgRenderer>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace taktomat {
namespace {

struct Fenster : GestartetesFenster {
    Fenster() : GestartetesFenster(Bildschirm{2560, 1600, 96.0}) {
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        beispiel_laden(*this);
    }
    Zeichenflaeche& fl() { return f().zeichenflaeche(); }
    // What the screen shows, in device pixels.
    QImage schirm() { return fl().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        QTest::keyClick(fenster.get(), k, m);
        QApplication::processEvents();
    }
};

// Aligned 2 x 2 blocks of the device image that are not one colour, in a box of picture
// pixels: a nearest-neighbour upscale of the exact picture has none.
int gemischte_bloecke(const QImage& bild, QRect bildbox, int skala) {
    int n = 0;
    for (int y = bildbox.top(); y <= bildbox.bottom(); ++y)
        for (int x = bildbox.left(); x <= bildbox.right(); ++x) {
            const QRgb p = bild.pixel(skala * x, skala * y);
            for (int dy = 0; dy < skala; ++dy)
                for (int dx = 0; dx < skala; ++dx)
                    if (bild.pixel(skala * x + dx, skala * y + dy) != p) {
                        ++n;
                        dx = dy = skala;
                    }
        }
    return n;
}

int dunkel(QRgb p) {
    return qGray(p) < 128;
}

TEST(Skaliert, BildschirmZeigtDasGemalteBildInGeraetepixeln) {
    Fenster g;
    ASSERT_EQ(g.f().devicePixelRatioF(), 2.0);
    EXPECT_EQ(g.f().massstab(), 1.0);
    EXPECT_FALSE(g.fl().exakt());
    const QImage s = g.schirm();
    ASSERT_EQ(s.size(), QSize(2048, 1480));
    // Curves and text are drawn at the finer resolution, not doubled pixels.
    const QRect betrag(724, 0, 292, 340), text(0, 0, 140, 226);
    EXPECT_GT(gemischte_bloecke(s, betrag, 2), 500);
    EXPECT_GT(gemischte_bloecke(s, text, 2), 500);
    // Yet it is the same picture: a dark pixel of the exact image has a dark device pixel
    // within one picture pixel, for the frames, the curves and the text.
    int fehlend = 0, dunkle = 0;
    for (int y = 1; y < 677; ++y)
        for (int x = 1; x < 1015; ++x) {
            if (!dunkel(g.pixel(x, y))) continue;
            ++dunkle;
            bool gefunden = false;
            for (int dy = -2; dy <= 3 && !gefunden; ++dy)
                for (int dx = -2; dx <= 3 && !gefunden; ++dx)
                    gefunden = dunkel(s.pixel(2 * x + dx, 2 * y + dy));
            fehlend += !gefunden;
        }
    EXPECT_GT(dunkle, 10000);
    EXPECT_LT(fehlend, dunkle / 100) << fehlend << " of " << dunkle;
}

TEST(Skaliert, ZoomtastenVollbildUndZurueckZumExaktenMassstab) {
    Fenster g;
    struct Schritt {
        const char* name;
        Qt::Key taste;
        double massstab;
    };
    for (const Schritt& s : {Schritt{"Ctrl++", Qt::Key_Plus, 1.1},
                             {"Ctrl++", Qt::Key_Plus, 1.25},
                             {"Ctrl+=", Qt::Key_Equal, 1.5},
                             {"Ctrl+-", Qt::Key_Minus, 1.25},
                             {"Ctrl+0", Qt::Key_0, 1.0},
                             {"Ctrl+-", Qt::Key_Minus, 0.9}}) {
        SCOPED_TRACE(s.name);
        g.taste(s.taste);
        EXPECT_DOUBLE_EQ(g.f().massstab(), s.massstab);
        const Groesse soll = fenstergroesse(s.massstab);
        EXPECT_EQ(g.f().size(), QSize(soll.breite, soll.hoehe + g.f().menuehoehe()));
        // The bar lies right below the picture, at its own size.
        EXPECT_EQ(g.st().Bende->y(), std::lround(680 * s.massstab));
        EXPECT_EQ(g.st().Bende->size(), QSize(69, 30));
        // The magnitude chart's radio group stays at its place in the picture from 100 % on,
        // below that it stands under the bar.
        if (s.massstab >= 1) {
            EXPECT_EQ(g.st().RGlinear->pos(), g.fl().fensterpunkt({800, 306}));
        } else {
            EXPECT_EQ(g.st().RGlinear->y(), g.st().Bende->geometry().bottom() + 1);
        }
    }
    g.taste(Qt::Key_0);
    // F11: the whole screen, the picture as large as it fits; F11 again: the window as before.
    g.taste(Qt::Key_F11, {});
    QTest::qWait(50);
    EXPECT_TRUE(g.f().isFullScreen());
    EXPECT_NEAR(g.f().massstab(), (1600.0 - g.f().menuehoehe() - 60) / 680, 1e-9);
    g.taste(Qt::Key_F11, {});
    QTest::qWait(50);
    EXPECT_FALSE(g.f().isFullScreen());
    EXPECT_EQ(g.f().size(), QSize(1024, 740 + g.f().menuehoehe()));
}

TEST(Skaliert, MausArbeitetInBildkoordinatenBeiJedemMassstab) {
    Fenster g;
    for (Qt::Key k : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus}) g.taste(k);
    ASSERT_DOUBLE_EQ(g.f().massstab(), 1.5);
    const Pixel p = plan_pixel(g.z().zp_re[1], std::fabs(g.z().zp_im[1]));
    const QPoint pol = g.fl().fensterpunkt({p.x, p.y});
    // The press lands on the mark's scaled place; the pointer moves 45 window pixels, which
    // are 30 picture pixels.
    QTest::mousePress(&g.fl(), Qt::LeftButton, {}, pol);
    ASSERT_TRUE(g.f().direktbedienung().zieht());
    QTest::mouseMove(&g.fl(), pol + QPoint(45, 45));
    QApplication::processEvents();
    QTest::mouseRelease(&g.fl(), Qt::LeftButton, {}, pol + QPoint(45, 45));
    QApplication::processEvents();
    const Pixel neu = plan_pixel(g.z().zp_re[1], std::fabs(g.z().zp_im[1]));
    EXPECT_EQ(neu, (Pixel{p.x + 30, p.y + 30}));
    EXPECT_TRUE(g.meldungen.gezeigt.empty());
    // After the release the screen shows the picture of the newest drawing, not one painted
    // in the background during the drag.
    const QRect plan(2 * g.fl().fensterpunkt({142, 0}), 2 * g.fl().fensterpunkt({434, 340}));
    EXPECT_EQ(g.schirm().copy(plan),
              g.fl().gemaltes().copy(plan).convertToFormat(QImage::Format_RGB32));

    // The frequency cursor follows the pointer in the scaled magnitude chart.
    const int x = frequenz_x(Diagramm::betrag, 100);
    QTest::mouseMove(&g.fl(), g.fl().fensterpunkt({x, 200}));
    QApplication::processEvents();
    EXPECT_EQ(g.f().direktbedienung().frequenzcursor(), frequenzpunkt_bei(Diagramm::betrag, x));
    // Its line is painted over the picture at the scaled place, in device pixels.
    const QImage s = g.schirm();
    const QPoint linie = g.fl().fensterpunkt({x, 150}) * 2;
    int orange = 0;
    for (int dx = -2; dx <= 3; ++dx)
        orange += s.pixel(linie.x() + dx, linie.y()) == qrgb_aus_farbe(farbe_cursor);
    EXPECT_GT(orange, 0);
    // The exact image knows nothing of it.
    EXPECT_EQ(g.bild(), uebersicht_von(g.z()));
}

std::string lesen(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(Skaliert, ExportSchreibtDieGezeigteAnsichtMitOderOhneHilfen) {
    Fenster g;
    const int x = frequenz_x(Diagramm::betrag, 100);
    QTest::mouseMove(&g.fl(), g.fl().fensterpunkt({x, 200}));
    QApplication::processEvents();
    ASSERT_TRUE(g.f().direktbedienung().frequenzcursor());
    const auto ordner = std::filesystem::temp_directory_path() / "taktomat_export_test";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);

    struct Fall {
        const char* gewaehlt;
        int filter;
        const char* datei;
        Bildformat format;
    };
    for (const Fall& f : {Fall{"a.PNG", 2, "a.PNG", Bildformat::png},
                          {"bild", 1, "bild.svg", Bildformat::svg},
                          {"bild.pdf", 0, "bild.pdf", Bildformat::pdf},
                          {"x.txt", 2, "x.txt.pdf", Bildformat::pdf}}) {
        const Exportziel z =
            exportziel(QString::fromStdString((ordner / f.gewaehlt).string()), f.filter);
        EXPECT_EQ(z.pfad, ordner / f.datei) << f.gewaehlt;
        EXPECT_EQ(z.format, f.format) << f.gewaehlt;
    }

    // PNG at twice the size, with the cursor and without it.
    const auto png = ordner / "mit.png";
    ASSERT_EQ(ansicht_exportieren(g.fl(), {png, Bildformat::png}, 2, true), 0);
    ASSERT_EQ(ansicht_exportieren(g.fl(), {ordner / "ohne.png", Bildformat::png}, 2, false), 0);
    const QImage mit(QString::fromStdString(png.string()));
    const QImage ohne(QString::fromStdString((ordner / "ohne.png").string()));
    ASSERT_EQ(mit.size(), QSize(2048, 1480));
    auto orange_in_spalte = [&](const QImage& b) {
        int n = 0;
        for (int y = 100; y < 600; ++y)
            for (int dx = -1; dx <= 2; ++dx)
                n += (b.pixel(2 * x + dx, y) & 0xFFFFFFu) ==
                     (qrgb_aus_farbe(farbe_cursor) & 0xFFFFFFu);
        return n;
    };
    EXPECT_GT(orange_in_spalte(mit), 100);
    EXPECT_EQ(orange_in_spalte(ohne), 0);
    // At scale 1 without the overlays the file is the exact picture of the window.
    ASSERT_EQ(ansicht_exportieren(g.fl(), {ordner / "exakt.png", Bildformat::png}, 1, false), 0);
    EXPECT_EQ(QImage(QString::fromStdString((ordner / "exakt.png").string()))
                  .convertToFormat(QImage::Format_RGB32),
              g.bild());

    // SVG and PDF are documents of their kind, the SVG with its text kept as text.
    ASSERT_EQ(ansicht_exportieren(g.fl(), {ordner / "a.svg", Bildformat::svg}, 1, true), 0);
    const std::string svg = lesen(ordner / "a.svg");
    EXPECT_NE(svg.find("NENNER"), std::string::npos);
    QSvgRenderer r(QByteArray::fromStdString(svg));
    EXPECT_TRUE(r.isValid());
    ASSERT_EQ(ansicht_exportieren(g.fl(), {ordner / "a.pdf", Bildformat::pdf}, 1, true), 0);
    EXPECT_EQ(lesen(ordner / "a.pdf").substr(0, 5), "%PDF-");

    // A folder that is not there: the errno, and a German message naming the file and the
    // reason in words.
    const auto fehlt = ordner / "fehlt" / "b.png";
    const int fehler = ansicht_exportieren(g.fl(), {fehlt, Bildformat::png}, 1, true);
    EXPECT_NE(fehler, 0);
    EXPECT_EQ(exportfehler_text(fehlt, fehler),
              "Das Bild konnte nicht gespeichert werden:\r\r  " + fehlt.string() +
                  "\r\rDer Ordner der Datei existiert nicht (mehr).");
    std::filesystem::remove_all(ordner);
}

TEST(Skaliert, KopierenLegtPngUndSvgAlsDatenInDieZwischenablage) {
    Fenster g;
    // Elsewhere than the export test's cursor: a move to where the mouse is gives no event.
    const int x = frequenz_x(Diagramm::betrag, 130);
    QTest::mouseMove(&g.fl(), g.fl().fensterpunkt({x, 250}));
    QApplication::processEvents();
    ASSERT_TRUE(g.f().direktbedienung().frequenzcursor());
    g.taste(Qt::Key_C);
    const QMimeData* d = QApplication::clipboard()->mimeData();
    ASSERT_NE(d, nullptr);
    // Exactly these two, as data: an image for Qt to convert would be offered (and sent) by
    // the platform under every image type.
    EXPECT_EQ(d->formats(), (QStringList{"image/png", "image/svg+xml"}));
    EXPECT_FALSE(d->hasImage());
    // The PNG the export writes at the screen's scale (100 % zoom at a device pixel ratio
    // of 2), cursor and all, and it decodes to that picture.
    const auto ordner = std::filesystem::temp_directory_path() / "taktomat_kopie_test";
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    ASSERT_EQ(ansicht_exportieren(g.fl(), {ordner / "a.png", Bildformat::png}, 2, true), 0);
    const QByteArray png = d->data(QStringLiteral("image/png"));
    EXPECT_EQ(png.toStdString(), lesen(ordner / "a.png"));
    const QImage bild = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(
        bild,
        gemaltes_bild(gezeigte_zeichnung(g.fl(), true), 2).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(bild.size(), QSize(2048, 1480));
    // The SVG is the export's document and parses as SVG.
    ASSERT_EQ(ansicht_exportieren(g.fl(), {ordner / "a.svg", Bildformat::svg}, 1, true), 0);
    EXPECT_EQ(d->data(QStringLiteral("image/svg+xml")).toStdString(), lesen(ordner / "a.svg"));
    EXPECT_TRUE(QSvgRenderer(d->data(QStringLiteral("image/svg+xml"))).isValid());
    std::filesystem::remove_all(ordner);
}

} // namespace
} // namespace taktomat
