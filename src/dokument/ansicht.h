#pragma once
// The views of the document, and the one table of their names: the window's view list
// (CBwahl) shows the rows' list texts in table order, taktomat-export takes the rows' names
// as arguments. A view without a list text is reached inside another one (the 3D image's
// "nur sichtbare", the worked solution's step response); one without a name is not
// offered by the tool.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace taktomat {

enum class Ansicht {
    uebersicht,
    zeittabelle,
    frequenztabelle,
    bild_3d,
    bild_3d_sichtbar,
    loesungsweg,
    loesungsweg_sprung,
};

struct Ansichtsname {
    Ansicht ansicht;
    const char* name;       // taktomat-export's argument, or nullptr
    const char* listentext; // the item of CBwahl (UTF-8), or nullptr
};

inline constexpr std::array<Ansichtsname, 7> ansichtsnamen{{
    {Ansicht::uebersicht, "uebersicht", "Übersichtsgrafik "},
    {Ansicht::zeittabelle, "zeittabelle", "Tabelle Zeitverhalten"},
    {Ansicht::frequenztabelle, "frequenztabelle", "Tabelle Frequenzgang "},
    {Ansicht::bild_3d, "3d", "Pseudo 3D-Bild |G(z)|"},
    {Ansicht::bild_3d_sichtbar, "3d-sichtbar", nullptr},
    {Ansicht::loesungsweg, "loesung", "Lösungsweg g(k), h(k)"},
    {Ansicht::loesungsweg_sprung, nullptr, nullptr},
}};

// The view of a tool argument, or nothing.
std::optional<Ansicht> ansicht_namens(std::string_view name);

// The list texts in the order of the window's list, and the view of a list item.
std::vector<const char*> ansichtsliste();
std::optional<Ansicht> ansicht_der_liste(int eintrag);

// Whether the view shows the 3D image or the worked solution (with either variant).
bool ist_bild_3d(Ansicht a);
bool ist_loesungsweg(Ansicht a);

} // namespace taktomat
