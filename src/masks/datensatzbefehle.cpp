/*
 * Translates between commands, masks, list places and names by reading the two constant tables of
 * the header. From an enum value to its row is plain indexing, which holds only because two
 * compile-time checks compare each row's position with its value. The way back from a name or a
 * mask is a linear search. An unknown name or place gives an empty optional, whereas a mask
 * without a command throws.
 */
#include "masks/datensatzbefehle.h"

#include <algorithm>
#include <stdexcept>

namespace taktomat {

namespace {

// Each table holds its enum's values in their own order, so a value is its row.
constexpr bool befehle_in_ordnung() {
    for (std::size_t i = 0; i < befehle_tabelle.size(); ++i)
        if (static_cast<std::size_t>(befehle_tabelle[i].befehl) != i) return false;
    return true;
}
constexpr bool masken_in_ordnung() {
    for (std::size_t i = 0; i < masken_tabelle.size(); ++i)
        if (static_cast<std::size_t>(masken_tabelle[i].maske) != i) return false;
    return true;
}
// A swapped or misplaced row stops the build here; otherwise the indexing below would pair a
// command or mask with another one's texts.
static_assert(befehle_in_ordnung());
static_assert(masken_in_ordnung());

} // namespace

const Befehlseintrag& befehlseintrag(Datensatzbefehl b) {
    return befehle_tabelle.at(static_cast<std::size_t>(b));
}

const Maskeneintrag& maskeneintrag(Maske m) {
    return masken_tabelle.at(static_cast<std::size_t>(m));
}

int listenplatz(Datensatzbefehl b) {
    return static_cast<int>(b);
}

// The signed test comes before the cast, since -1 as std::size_t would be a huge index. With nine
// rows, places 0 to 8 give a command.
std::optional<Datensatzbefehl> befehl_am_platz(int platz) {
    if (platz < 0 || platz >= static_cast<int>(befehle_tabelle.size())) return std::nullopt;
    return befehle_tabelle[static_cast<std::size_t>(platz)].befehl;
}

std::optional<Datensatzbefehl> befehl_namens(std::string_view name) {
    for (const Befehlseintrag& e : befehle_tabelle)
        if (name == e.name) return e.befehl;
    return std::nullopt;
}

std::optional<Maske> maske_namens(std::string_view name) {
    for (const Maskeneintrag& e : masken_tabelle)
        if (name == e.name) return e.maske;
    return std::nullopt;
}

Datensatzbefehl befehl_der_maske(Maske m) {
    // Save, load and delete hold an empty optional, which is unequal to every mask, so the search
    // passes over them.
    const auto* e = std::find_if(befehle_tabelle.begin(), befehle_tabelle.end(),
                                 [m](const Befehlseintrag& b) { return b.maske == m; });
    if (e == befehle_tabelle.end()) throw std::logic_error("Maske ohne Befehl");
    return e->befehl;
}

} // namespace taktomat
