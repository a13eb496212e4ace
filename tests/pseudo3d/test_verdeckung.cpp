#include "pseudo3d/verdeckung.h"

#include "systeme.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

using namespace taktomat;
using namespace taktomat::test;

namespace {

std::unique_ptr<Flaeche> flaeche_von(const Zustand& z) {
    auto f = std::make_unique<Flaeche>();
    gitter_berechnen(z, *f);
    return f;
}

// gitter_y drawn at random from [von, bis]; a narrow range gives many equal heights.
std::unique_ptr<Flaeche> zufallsflaeche(unsigned saat, int von, int bis) {
    auto f = std::make_unique<Flaeche>();
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<int> y(von, bis);
    for (auto& zeile : f->gitter_y)
        for (auto& wert : zeile) wert = static_cast<std::uint16_t>(y(zufall));
    return f;
}

struct Vergleich {
    int abweichungen = 0;
    int verdeckt = 0;
    std::string erste;
};

// The running minimum against the literal scan, at every grid point.
Vergleich vergleichen(const Flaeche& f) {
    auto s = std::make_unique<Sichtbarkeit>();
    sichtbarkeit_berechnen(f, *s);
    Vergleich v;
    for (int i = 0; i <= gitter_max; ++i)
        for (int j = 0; j <= gitter_max; ++j) {
            const bool literal = punkt_sichtbar(f, i, j);
            if (!literal) ++v.verdeckt;
            if (s->sichtbar[i][j] != literal && v.abweichungen++ == 0)
                v.erste.append("(")
                    .append(std::to_string(i))
                    .append(", ")
                    .append(std::to_string(j))
                    .append(")");
        }
    return v;
}

TEST(Verdeckung, LaufendesMinimumWieWoertlicheSuche) {
    const struct {
        const char* name;
        std::unique_ptr<Flaeche> flaeche;
        bool mit_verdeckten;
    } faelle[] = {
        {"identity", flaeche_von(identitaet()), false},
        {"resonant pair", flaeche_von(resonanz()), true},
        {"six poles, six zeros", flaeche_von(sechs_pole_sechs_nullstellen()), true},
        {"random heights", zufallsflaeche(1, 30, 630), true},
        {"random with many ties", zufallsflaeche(2, 300, 303), true},
        {"random, two heights", zufallsflaeche(3, 400, 401), true},
    };
    for (const auto& f : faelle) {
        const Vergleich v = vergleichen(*f.flaeche);
        EXPECT_EQ(v.abweichungen, 0) << f.name << ", first at " << v.erste;
        // A surface that should hide something and hides nothing tests nothing.
        EXPECT_EQ(v.verdeckt > 0, f.mit_verdeckten) << f.name;
    }
}

// One high point in front hides the lower points behind it in its screen column, on both
// sides of the middle column, and nothing in the neighbouring columns.
TEST(Verdeckung, HoherPunktVorneVerdecktSeineSpalte) {
    auto f = flaeche_von(identitaet());
    f->gitter_y[10][0] = 100;  // column 10, front edge j = 0
    f->gitter_y[300][5] = 100; // column 305, front edge i = 300
    auto s = std::make_unique<Sichtbarkeit>();
    sichtbarkeit_berechnen(*f, *s);

    const struct {
        int i, j;
        bool sichtbar;
    } faelle[] = {{10, 0, true},  {9, 1, false},   {0, 10, false},  {11, 0, true},  {9, 2, true},
                  {300, 5, true}, {299, 6, false}, {5, 300, false}, {300, 4, true}, {299, 7, true}};
    for (const auto& p : faelle) {
        EXPECT_EQ(punkt_sichtbar(*f, p.i, p.j), p.sichtbar) << p.i << ", " << p.j;
        EXPECT_EQ(s->sichtbar[p.i][p.j], p.sichtbar) << p.i << ", " << p.j;
    }
}

} // namespace
