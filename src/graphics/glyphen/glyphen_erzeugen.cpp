// Writes the glyph tables of the exact canvas as a C++ source file: every character of the
// faces the layout uses, rendered by Qt exactly as the canvas's text path did, with its
// advance and the kerning between every pair, in 1/64 pixel. Run at build time on the
// offscreen platform; the output is a build product.
//
//     glyphen_erzeugen AUSGABE.cpp

#include "graphics/schriften.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Gesicht {
    const char* art;
    int hoehe;
    int schritt;
    bool fett;
    QFont font;
};

// Everything the views write: ASCII, Latin-1 (data set texts are Windows-1252), the
// Windows-1252 extras, and the symbols of the formulas and labels.
std::vector<char32_t> zeichensatz() {
    std::vector<char32_t> z;
    for (char32_t c = 0x20; c < 0x7F; ++c) z.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) z.push_back(c);
    const std::u32string extra = U"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"
                                 U"ʲΠΣΩαβδεθπρφωμτΔᵏᵐ⁰⁴⁵⁶⁷⁸⁹⁻ⁿ₀₁₂₃₄₅₆₇₈₉ₖₘₙ→−∞≠≤≥○●√";
    z.insert(z.end(), extra.begin(), extra.end());
    // By code, as the canvas looks them up.
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end()), z.end());
    return z;
}

QString als_text(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

constexpr int bild_breite = 256, bild_hoehe = 160, ursprung_x = 64, ursprung_y = 100;

// The pixels QPainter sets for the character alone, pen at the origin on the baseline.
QImage gerendert(const QFont& f, const QString& s) {
    QImage bild(bild_breite, bild_hoehe, QImage::Format_RGB32);
    bild.fill(0xFFFFFFFFu);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.setPen(QColor(0, 0, 0));
    p.drawText(QPoint(ursprung_x, ursprung_y), s);
    return bild;
}

int vorschub64(const QFontMetricsF& m, const QString& s) {
    return qRound(m.horizontalAdvance(s) * 64);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: glyphen_erzeugen AUSGABE.cpp\n");
        return 2;
    }
    QGuiApplication app(argc, argv);

    std::vector<Gesicht> gesichter;
    for (int h = 6; h <= 20; ++h) {
        gesichter.push_back({"grund", h, 0, false, taktomat::grundschrift_font(h, false)});
        gesichter.push_back({"grund_fett", h, 0, true, taktomat::grundschrift_font(h, true)});
    }
    // The default face is built without the bold flag; its pixels must come from that font.
    gesichter.push_back({"grund", 11, -1, false, taktomat::grundschrift_font()});
    const std::pair<int, int> feste[] = {{11, 0}, {11, 6}, {11, 7}, {12, 8},
                                         {14, 0}, {15, 7}, {18, 10}};
    for (auto [h, b] : feste)
        gesichter.push_back({"fest", h, b, false, taktomat::festschrift_font(h, b)});

    const std::vector<char32_t> alle = zeichensatz();
    std::ostringstream bits, tabellen, verzeichnis;
    std::size_t n_bits = 0;
    int nummer = 0;
    for (const Gesicht& g : gesichter) {
        const QFontMetricsF mf(g.font);
        const QFontMetrics m(g.font);
        // Every character Qt draws in this font, also from a fallback face where the face
        // itself lacks it. But Qt shapes a text in runs of one script and kerns only inside
        // a run, so a Greek letter among Latin ones is placed by a rule the pair table cannot
        // hold: the kerned base face keeps to Latin and script-neutral characters, and the
        // canvas leaves other text to Qt.
        std::vector<char32_t> zeichen;
        for (char32_t c : alle) {
            const QChar::Script schrift = QChar::script(c);
            if (m.inFontUcs4(c) &&
                (std::string_view(g.art) == "fest" || schrift == QChar::Script_Latin ||
                 schrift == QChar::Script_Common))
                zeichen.push_back(c);
        }
        std::vector<int> vorschub;
        tabellen << "const Zeichen zeichen_" << nummer << "[] = {\n";
        for (char32_t c : zeichen) {
            const QImage bild = gerendert(g.font, als_text(c));
            int x0 = bild_breite, y0 = bild_hoehe, x1 = -1, y1 = -1;
            for (int y = 0; y < bild_hoehe; ++y)
                for (int x = 0; x < bild_breite; ++x)
                    if (bild.pixel(x, y) != 0xFFFFFFFFu) {
                        x0 = std::min(x0, x);
                        y0 = std::min(y0, y);
                        x1 = std::max(x1, x);
                        y1 = std::max(y1, y);
                    }
            if (x1 < 0) { // a blank: no pixels
                x0 = ursprung_x;
                y0 = ursprung_y;
                x1 = x0 - 1;
                y1 = y0 - 1;
            } else if (x0 == 0 || y0 == 0 || x1 == bild_breite - 1 || y1 == bild_hoehe - 1) {
                std::fprintf(stderr, "glyphen_erzeugen: Zeichen U+%04X zu groß\n",
                             static_cast<unsigned>(c));
                return 1;
            }
            const int b = x1 - x0 + 1, h = y1 - y0 + 1;
            const int v = vorschub64(mf, als_text(c));
            vorschub.push_back(v);
            tabellen << "    {" << static_cast<unsigned long>(c) << "u, " << v << ", "
                     << x0 - ursprung_x << ", " << y0 - ursprung_y << ", " << b << ", " << h << ", "
                     << n_bits << "},\n";
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; x += 8) {
                    unsigned byte = 0;
                    for (int k = 0; k < 8 && x + k <= x1; ++k)
                        if (bild.pixel(x + k, y) != 0xFFFFFFFFu) byte |= 0x80u >> k;
                    bits << byte << ',';
                    if (++n_bits % 32 == 0) bits << '\n';
                }
        }
        tabellen << "};\n";
        std::size_t n_paare = 0;
        tabellen << "const Unterschneidung paare_" << nummer << "[] = {\n";
        for (std::size_t i = 0; i < zeichen.size(); ++i)
            for (std::size_t j = 0; j < zeichen.size(); ++j) {
                const int k = vorschub64(mf, als_text(zeichen[i]) + als_text(zeichen[j])) -
                              vorschub[i] - vorschub[j];
                if (k == 0) continue;
                tabellen << "    {" << static_cast<unsigned long>(zeichen[i]) << "u, "
                         << static_cast<unsigned long>(zeichen[j]) << "u, " << k << "},\n";
                ++n_paare;
            }
        if (n_paare == 0) tabellen << "    {0u, 0u, 0},\n";
        tabellen << "};\n";
        verzeichnis << "    {Art::" << g.art << ", " << g.hoehe << ", " << g.schritt << ", "
                    << m.ascent() << ", " << m.height() << ", zeichen_" << nummer << ", "
                    << zeichen.size() << ", paare_" << nummer << ", " << n_paare << "},\n";
        ++nummer;
    }

    std::ofstream aus(argv[1]);
    aus << "// Made by glyphen_erzeugen at build time; not to be edited.\n"
        << "#include \"graphics/glyphen.h\"\n\nnamespace taktomat::glyphen {\n\n"
        << "const unsigned char glyphenbits[] = {\n"
        << bits.str() << "0};\n\nnamespace {\n"
        << tabellen.str() << "} // namespace\n\n"
        << "const Schriftbild schriftbilder[] = {\n"
        << verzeichnis.str() << "};\n"
        << "const std::size_t n_schriftbilder = " << nummer << ";\n\n"
        << "} // namespace taktomat::glyphen\n";
    aus.close();
    return aus ? 0 : 1;
}
