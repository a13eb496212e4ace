/*
 * Looks views up in the one table of names, by argument or by list position, and tests for the two
 * views that have a variant.
 */
#include "dokument/ansicht.h"

namespace taktomat {

std::optional<Ansicht> ansicht_namens(std::string_view name) {
    for (const Ansichtsname& n : ansichtsnamen)
        if (n.name != nullptr && name == n.name) return n.ansicht;
    return std::nullopt;
}

std::vector<const char*> ansichtsliste() {
    std::vector<const char*> liste;
    for (const Ansichtsname& n : ansichtsnamen)
        if (n.listentext != nullptr) liste.push_back(n.listentext);
    return liste;
}

std::optional<Ansicht> ansicht_der_liste(int eintrag) {
    for (const Ansichtsname& n : ansichtsnamen) {
        if (n.listentext == nullptr) continue;
        // Rows without a list text use up no number, as in ansichtsliste: item 4 is loesungsweg,
        // the table's sixth row.
        if (eintrag-- == 0) return n.ansicht;
    }
    return std::nullopt;
}

bool ist_bild_3d(Ansicht a) {
    return a == Ansicht::bild_3d || a == Ansicht::bild_3d_sichtbar;
}

bool ist_loesungsweg(Ansicht a) {
    return a == Ansicht::loesungsweg || a == Ansicht::loesungsweg_sprung;
}

} // namespace taktomat
