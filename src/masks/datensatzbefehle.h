#pragma once
// The commands of the data-set list and the input masks, each with its one name table: the
// list's texts, the menu's texts and the names the tools and the end-to-end scripts use all
// come from here, so an index into the list is never written anywhere else.

#include <array>
#include <optional>
#include <string_view>

namespace taktomat {

// The input masks. The difference equation and G(1/z) share one panel with two headers.
enum class Maske {
    differenzengleichung,
    g1z_summenform,
    gz_summenform,
    produktform_kartesisch,
    produktform_polar,
    filterentwurf,
};

// The commands of the data-set list, in the list's order: the five masks, save, the lists for
// loading and deleting, then the design mask (last, so every earlier item keeps its place).
enum class Datensatzbefehl {
    differenzengleichung,
    g1z_summenform,
    gz_summenform,
    produktform_kartesisch,
    produktform_polar,
    speichern,
    einlesen,
    loeschen,
    filterentwurf,
};

struct Maskeneintrag {
    Maske maske;
    const char* name;  // for tools and scripts
    const char* panel; // the objectName of the panel that shows it
};

inline constexpr std::array<Maskeneintrag, 6> masken_tabelle{{
    {Maske::differenzengleichung, "differenzengleichung", "Pdiffgl"},
    {Maske::g1z_summenform, "g1z_summenform", "Pdiffgl"},
    {Maske::gz_summenform, "gz_summenform", "Psz"},
    {Maske::produktform_kartesisch, "produktform_kartesisch", "Ppz"},
    {Maske::produktform_polar, "produktform_polar", "Pbwz"},
    {Maske::filterentwurf, "filterentwurf", "Pentwurf"},
}};

struct Befehlseintrag {
    Datensatzbefehl befehl;
    const char* listentext; // the item of the data-set list (UTF-8)
    const char* menuetext;  // the menu's item, with its access key
    const char* name;       // for tools and scripts, and the menu item's objectName
    std::optional<Maske> maske;
};

// In the order of the list.
inline constexpr std::array<Befehlseintrag, 9> befehle_tabelle{{
    {Datensatzbefehl::differenzengleichung, " Differenzengleichung", "&Differenzengleichung …",
     "differenzengleichung", Maske::differenzengleichung},
    {Datensatzbefehl::g1z_summenform, " G(1/z)  Summenform", "G(&1/z) Summenform …",
     "g1z_summenform", Maske::g1z_summenform},
    {Datensatzbefehl::gz_summenform, " G(z)      Summenform", "G(z) &Summenform …", "gz_summenform",
     Maske::gz_summenform},
    {Datensatzbefehl::produktform_kartesisch, " G(z) Produktform [kartesisch]",
     "G(z) Produktform &kartesisch …", "produktform_kartesisch", Maske::produktform_kartesisch},
    {Datensatzbefehl::produktform_polar, " G(z) Produktform [polar]", "G(z) Produktform &polar …",
     "produktform_polar", Maske::produktform_polar},
    {Datensatzbefehl::speichern, " Datensatz abspeichern", "&Speichern", "speichern", {}},
    {Datensatzbefehl::einlesen, " Datensatz einlesen ", "Datensatz &einlesen …", "einlesen", {}},
    {Datensatzbefehl::loeschen,
     " ! Datensatz endgültig löschen !",
     "Datensatz &löschen …",
     "loeschen",
     {}},
    {Datensatzbefehl::filterentwurf, "Filterentwurf", "&Filterentwurf …", "filterentwurf",
     Maske::filterentwurf},
}};

const Befehlseintrag& befehlseintrag(Datensatzbefehl b);
const Maskeneintrag& maskeneintrag(Maske m);

// The command's place in the data-set list, and the command at a place (nothing outside).
int listenplatz(Datensatzbefehl b);
std::optional<Datensatzbefehl> befehl_am_platz(int platz);
// The command or mask of a tool's or script's name.
std::optional<Datensatzbefehl> befehl_namens(std::string_view name);
std::optional<Maske> maske_namens(std::string_view name);
// The command that opens a mask.
Datensatzbefehl befehl_der_maske(Maske m);

} // namespace taktomat
