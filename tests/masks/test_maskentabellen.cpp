#include "masks/maskentabellen.h"

#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace taktomat {
namespace {

// Every value field of a mask stores into a slot of its own, of the kind its check yields;
// the second value of a product-form row (imaginary part, angle) keeps no sign.
TEST(Maskentabellen, JedesWertfeldHatEigeneVariableDerPassendenArt) {
    for (const Maskentabelle* t :
         {&tabelle_diffgl(), &tabelle_gzs(), &tabelle_gzp_reim(), &tabelle_prod_betrwink()}) {
        SCOPED_TRACE(t->panel);
        Zustand z;
        std::set<const void*> belegt;
        int felder = 0;
        for (const Element& e : t->elemente) {
            if (e.art != Elementart::zahl && e.art != Elementart::vielfachheit) continue;
            SCOPED_TRACE(e.name);
            ++felder;
            const void* ziel = nullptr;
            if (e.art == Elementart::zahl) {
                EXPECT_EQ(vielfachheit_variable(z, e.bindung), nullptr);
                ziel = reale_variable(z, e.bindung);
            } else {
                EXPECT_EQ(reale_variable(z, e.bindung), nullptr);
                ziel = vielfachheit_variable(z, e.bindung);
            }
            ASSERT_NE(ziel, nullptr);
            EXPECT_TRUE(belegt.insert(ziel).second) << "a second field stores here";
            const bool ohne_vorzeichen = e.name.starts_with("Eim") || e.name.starts_with("Epw");
            EXPECT_EQ(e.bindung.ablage, ohne_vorzeichen ? Ablage::betrag : Ablage::wert);
        }
        EXPECT_EQ(felder, t == &tabelle_diffgl() || t == &tabelle_gzs() ? 14 : 2 + 6 * 3 * 2);
    }
}

// The fill text of a field shows its own variable.
TEST(Maskentabellen, FuelltextZeigtDieGebundeneVariable) {
    Zustand z;
    z.zp_wink[3] = 45;
    z.vo[2] = 4;
    z.d[5] = -2;
    auto element = [](const Maskentabelle& t, const char* name) {
        for (const Element& e : t.elemente)
            if (e.name == name) return e;
        ADD_FAILURE() << name;
        return Element{};
    };
    EXPECT_EQ(fuelltext_von(z, element(tabelle_prod_betrwink(), "Epwn3")), feldtext_winkel(45));
    EXPECT_EQ(fuelltext_von(z, element(tabelle_gzp_reim(), "Evz2")), feldtext_vielfachheit(4));
    EXPECT_EQ(fuelltext_von(z, element(tabelle_gzs(), "Ed5")), feldtext_koeffizient(-2));
}

} // namespace
} // namespace taktomat
