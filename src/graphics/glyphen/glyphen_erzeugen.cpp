// Writes the glyph tables of the exact canvas as a C++ source file: every character of the
// faces the layout uses, rendered by Qt exactly as the canvas's text path did, with its
// advance and the kerning between every pair, in 1/64 pixel, for every script run Qt can
// shape, and the combining marks on the letters. Run at build time on the offscreen
// platform; the output is a build product.
//
//     glyphen_erzeugen AUSGABE.cpp

#include "graphics/schriften.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <set>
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

// The combining mark the tables set on letters: the bar of a conjugate.
constexpr char32_t marken[] = {U'\u0304'};

// Everything the views write: ASCII, Latin-1 (data set texts are Windows-1252), the
// Windows-1252 extras, and the symbols of the formulas and labels.
std::vector<char32_t> zeichensatz() {
    std::vector<char32_t> z;
    for (char32_t c = 0x20; c < 0x7F; ++c) z.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) z.push_back(c);
    // Control characters, which a data set's text may hold, are left to Qt: it draws most
    // as boxes, lays out tabs and skips the five bytes Windows-1252 leaves undefined, each
    // with kerning rules of its own.
    const std::u32string extra = U"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"
                                 U"ʲΠΣΩαβδεθπρφωμτΔᵏᵐ⁰⁴⁵⁶⁷⁸⁹⁻ⁿ₀₁₂₃₄₅₆₇₈₉ₖₘₙ→−∞≠≤≥○●√";
    z.insert(z.end(), extra.begin(), extra.end());
    z.insert(z.end(), std::begin(marken), std::end(marken));
    // By code, as the canvas looks them up.
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end()), z.end());
    return z;
}

QString als_text(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

constexpr int bild_breite = 128, bild_hoehe = 80, ursprung_x = 32, ursprung_y = 52;

// The pixels QPainter sets for the text alone, pen at the origin on the baseline.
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

bool gesetzt(const QImage& bild, int x, int y) {
    return reinterpret_cast<const QRgb*>(bild.constScanLine(y))[x] != 0xFFFFFFFFu;
}

// A bitmap of the tables: its top-left corner from the pen position and its rows.
struct Bitmap {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    std::size_t bits = 0;
};

struct Ausgabe {
    std::ostringstream bits;
    std::size_t n_bits = 0;

    // The pixels set in `bild` and not in `ohne` (the base under a mark) as a bitmap of the
    // tables; nothing when they reach the edge of the picture.
    std::optional<Bitmap> ausschneiden(const QImage& bild, const QImage* ohne) {
        int x0 = bild_breite, y0 = bild_hoehe, x1 = -1, y1 = -1;
        const auto dabei = [&](int x, int y) {
            return gesetzt(bild, x, y) && (ohne == nullptr || !gesetzt(*ohne, x, y));
        };
        for (int y = 0; y < bild_hoehe; ++y)
            for (int x = 0; x < bild_breite; ++x)
                if (dabei(x, y)) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        Bitmap b;
        b.bits = n_bits;
        if (x1 < 0) return b; // a blank: no pixels
        if (x0 == 0 || y0 == 0 || x1 == bild_breite - 1 || y1 == bild_hoehe - 1)
            return std::nullopt;
        b = {x0 - ursprung_x, y0 - ursprung_y, x1 - x0 + 1, y1 - y0 + 1, n_bits};
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; x += 8) {
                unsigned byte = 0;
                for (int k = 0; k < 8 && x + k <= x1; ++k)
                    if (dabei(x + k, y)) byte |= 0x80u >> k;
                bits << byte << ',';
                if (++n_bits % 32 == 0) bits << '\n';
            }
        return b;
    }
};

int vorschub64(const QFontMetricsF& m, const QString& s) {
    return qRound(m.horizontalAdvance(s) * 64);
}

// The face and glyph Qt takes for the last character of the text: the same character may
// come from another face in a run of another script.
std::pair<QString, quint32> letzte_glyphe(const QFont& f, const QString& text) {
    QTextLayout satz(text, f);
    satz.beginLayout();
    satz.createLine();
    satz.endLayout();
    std::pair<QString, quint32> g;
    qreal rechts = -1e9;
    for (const QGlyphRun& lauf : satz.glyphRuns()) {
        const QList<QPointF> orte = lauf.positions();
        const QList<quint32> nummern = lauf.glyphIndexes();
        for (qsizetype i = 0; i < orte.size(); ++i)
            if (orte[i].x() >= rechts) {
                rechts = orte[i].x();
                g = {lauf.rawFont().familyName() + '/' + lauf.rawFont().styleName(), nummern[i]};
            }
    }
    return g;
}

constexpr int neutral = QChar::Script_Common;

int schrift_von(char32_t c) {
    const int s = QChar::script(c);
    return s == QChar::Script_Inherited || s == QChar::Script_Unknown ? neutral : s;
}

bool ist_marke(char32_t c) {
    const QChar::Category k = QChar::category(c);
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining ||
           k == QChar::Mark_Enclosing;
}

// Writes one face's tables, a table per script run; false when a glyph does not fit.
bool gesicht_schreiben(const Gesicht& g, int nummer, const std::vector<char32_t>& alle,
                       Ausgabe& aus, std::ostringstream& tabellen,
                       std::ostringstream& verzeichnis) {
    const QFontMetricsF mf(g.font);
    const QFontMetrics m(g.font);
    std::vector<char32_t> zeichen;
    for (char32_t c : alle)
        if (m.inFontUcs4(c) && !ist_marke(c)) zeichen.push_back(c);
    std::map<char32_t, int> vorschub;
    std::map<char32_t, Bitmap> bitmap;
    std::map<char32_t, QImage> bild;
    for (char32_t c : zeichen) {
        bild[c] = gerendert(g.font, als_text(c));
        const std::optional<Bitmap> b = aus.ausschneiden(bild[c], nullptr);
        if (!b) {
            std::fprintf(stderr, "glyphen_erzeugen: Zeichen U+%04X zu groß\n",
                         static_cast<unsigned>(c));
            return false;
        }
        bitmap[c] = *b;
        vorschub[c] = vorschub64(mf, als_text(c));
    }
    std::vector<int> systeme{neutral};
    for (char32_t c : zeichen)
        if (std::find(systeme.begin(), systeme.end(), schrift_von(c)) == systeme.end())
            systeme.push_back(schrift_von(c));
    std::sort(systeme.begin(), systeme.end());

    // A mark is stored as pixels from its base's pen position, rounded to the pixel the base
    // is drawn at; that is where Qt draws it only while every position in the text is a
    // whole pixel: every advance and every kerning pair met so far.
    bool ganze_pixel = std::all_of(zeichen.begin(), zeichen.end(),
                                   [&](char32_t c) { return vorschub[c] % 64 == 0; });
    std::ostringstream laeufe;
    for (int system : systeme) {
        const std::string name = std::to_string(nummer) + "_" + std::to_string(system);
        // A letter of the script opens the run in which the neutral pairs are measured.
        char32_t vorn = 0;
        for (char32_t c : zeichen)
            if (schrift_von(c) == system && (vorn == 0 || c == U'x')) vorn = c;
        std::vector<char32_t> mitglieder;
        for (char32_t c : zeichen) {
            const int s = schrift_von(c);
            if (s == system) mitglieder.push_back(c);
            // A neutral character whose glyph Qt takes from another face in this run is left
            // out: the canvas gives such text to Qt.
            else if (s == neutral &&
                     (system == neutral || letzte_glyphe(g.font, als_text(vorn) + als_text(c)) ==
                                               letzte_glyphe(g.font, als_text(c))))
                mitglieder.push_back(c);
        }
        tabellen << "const Zeichen zeichen_" << name << "[] = {\n";
        for (char32_t c : mitglieder) {
            const Bitmap& b = bitmap[c];
            tabellen << "    {" << static_cast<unsigned long>(c) << "u, " << vorschub[c] << ", "
                     << b.links << ", " << b.oben << ", " << b.breite << ", " << b.hoehe << ", "
                     << b.bits << "},\n";
        }
        tabellen << "};\n";

        std::size_t n_paare = 0;
        tabellen << "const Unterschneidung paare_" << name << "[] = {\n";
        std::map<char32_t, int> mit_vorn;
        // A character with neither pixels nor advance is left out of shaping, so it has no
        // kerning of its own: the canvas kerns its neighbours across it.
        const auto unsichtbar = [&](char32_t c) {
            return vorschub[c] == 0 && bitmap[c].breite == 0;
        };
        for (char32_t a : mitglieder)
            for (char32_t b : mitglieder) {
                if (unsichtbar(a) || unsichtbar(b)) continue;
                int k = 0;
                if (system == neutral || schrift_von(a) == system || schrift_von(b) == system) {
                    k = vorschub64(mf, als_text(a) + als_text(b)) - vorschub[a] - vorschub[b];
                } else {
                    // Two neutral characters inside a run of this script: the letter in front
                    // gives the run its script, and its own kerning cancels out.
                    const QString v = als_text(vorn) + als_text(a);
                    if (!mit_vorn.count(a)) mit_vorn[a] = vorschub64(mf, v);
                    k = vorschub64(mf, v + als_text(b)) - mit_vorn[a] - vorschub[b];
                }
                if (k == 0) continue;
                if (k % 64 != 0) ganze_pixel = false;
                tabellen << "    {" << static_cast<unsigned long>(a) << "u, "
                         << static_cast<unsigned long>(b) << "u, " << k << "},\n";
                ++n_paare;
            }
        if (n_paare == 0) tabellen << "    {0u, 0u, 0},\n";
        tabellen << "};\n";

        // The marks on the script's letters, as the pixels they add to the letter drawn alone;
        // a pair where Qt changes the letter's own pixels is left to Qt.
        std::size_t n_marken = 0;
        tabellen << "const Marke marken_" << name << "[] = {\n";
        for (char32_t basis : mitglieder) {
            // Marks on neutral letters (µ) are left to Qt: where it places them depends on
            // the run they stand in.
            if (!ganze_pixel || system == neutral || schrift_von(basis) != system ||
                !QChar::isLetter(basis))
                continue;
            for (char32_t marke : marken) {
                const QString paar = als_text(basis) + als_text(marke);
                if (!m.inFontUcs4(marke) || (vorschub64(mf, paar) - vorschub[basis]) % 64 != 0)
                    continue;
                const QImage zusammen = gerendert(g.font, paar);
                const QImage& allein = bild[basis];
                bool enthalten = true;
                for (int y = 0; y < bild_hoehe && enthalten; ++y)
                    for (int x = 0; x < bild_breite && enthalten; ++x)
                        if (gesetzt(allein, x, y) && !gesetzt(zusammen, x, y)) enthalten = false;
                if (!enthalten) continue;
                const std::optional<Bitmap> b = aus.ausschneiden(zusammen, &allein);
                if (!b) continue;
                tabellen << "    {" << static_cast<unsigned long>(basis) << "u, "
                         << static_cast<unsigned long>(marke) << "u, "
                         << vorschub64(mf, paar) - vorschub[basis] << ", " << b->links << ", "
                         << b->oben << ", " << b->breite << ", " << b->hoehe << ", " << b->bits
                         << "},\n";
                ++n_marken;
            }
        }
        if (n_marken == 0) tabellen << "    {0u, 0u, 0, 0, 0, 0, 0, 0},\n";
        tabellen << "};\n";
        tabellen << "const std::int16_t latin1_" << name << "[256] = {";
        for (char32_t c = 0; c < 256; ++c) {
            const auto i = std::find(mitglieder.begin(), mitglieder.end(), c);
            tabellen << (i == mitglieder.end() ? -1 : i - mitglieder.begin()) << ',';
        }
        tabellen << "};\n";
        laeufe << "    {" << system << ", zeichen_" << name << ", " << mitglieder.size()
               << ", paare_" << name << ", " << n_paare << ", marken_" << name << ", " << n_marken
               << ", latin1_" << name << "},\n";
    }
    tabellen << "const Lauf laeufe_" << nummer << "[] = {\n" << laeufe.str() << "};\n";
    verzeichnis << "    {Art::" << g.art << ", " << g.hoehe << ", " << g.schritt << ", "
                << m.ascent() << ", " << m.height() << ", laeufe_" << nummer << ", "
                << systeme.size() << "},\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "Aufruf: glyphen_erzeugen AUSGABE.cpp [GESICHTER.txt]\n");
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
    Ausgabe aus;
    std::ostringstream tabellen, verzeichnis, zuordnungen;
    int nummer = 0;
    for (const Gesicht& g : gesichter)
        if (!gesicht_schreiben(g, nummer++, alle, aus, tabellen, verzeichnis)) return 1;
    std::ostringstream latin1;
    for (char32_t c = 0; c < 256; ++c) {
        const auto i = std::find(alle.begin(), alle.end(), c);
        latin1 << (i == alle.end() ? -1 : i - alle.begin()) << ',';
    }
    for (char32_t c : alle)
        zuordnungen << "    {" << static_cast<unsigned long>(c) << "u, "
                    << static_cast<int>(QChar::script(c)) << ", "
                    << (ist_marke(c) ? "true" : "false") << "},\n";

    std::ofstream datei(argv[1]);
    datei << "// Made by glyphen_erzeugen at build time; not to be edited.\n"
          << "#include \"graphics/glyphen.h\"\n\nnamespace taktomat::glyphen {\n\n"
          << "const unsigned char glyphenbits[] = {\n"
          << aus.bits.str() << "0};\n\nnamespace {\n"
          << tabellen.str() << "} // namespace\n\n"
          << "const Schriftbild schriftbilder[] = {\n"
          << verzeichnis.str() << "};\n"
          << "const std::size_t n_schriftbilder = " << nummer << ";\n\n"
          << "const Zuordnung zuordnungen[] = {\n"
          << zuordnungen.str() << "};\n"
          << "const std::size_t n_zuordnungen = " << alle.size() << ";\n"
          << "const std::int16_t zuordnung_latin1[256] = {" << latin1.str() << "};\n\n"
          << "} // namespace taktomat::glyphen\n";
    datei.close();
    if (!datei) return 1;
    // The faces the tables' pixels come from, one family a line, for the build's check that
    // they are the faces the package declares.
    if (argc == 3) {
        std::set<QString> familien;
        for (const Gesicht& g : gesichter) {
            const QFontMetrics m(g.font);
            for (char32_t c : alle)
                if (m.inFontUcs4(c) && !ist_marke(c))
                    familien.insert(letzte_glyphe(g.font, als_text(c)).first.section('/', 0, 0));
        }
        std::ofstream liste(argv[2]);
        for (const QString& f : familien) liste << f.toStdString() << '\n';
        if (!liste) return 1;
    }
    return 0;
}
