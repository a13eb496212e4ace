#pragma once
// The input masks as data: every label, field, separator and button of a mask panel with
// its place, size, font and text, and for the fields the program variable they are bound to
// and the form the fill routine writes. Fields and buttons are listed in their tab order; the
// builder (maskenbau.h) turns a table into widgets.

#include "entwurf/entwurf.h"
#include "masks/feldpruefung.h"
#include "model/zustand.h"

#include <cstdint>
#include <string>
#include <vector>

namespace taktomat {

// auswahl: a drop-down list of fixed entries (the design mask's choices).
enum class Elementart { text, zahl, vielfachheit, kenntext, knopf, trenner, auswahl };

// "MS Sans Serif" 13 or 16 pixels, Arial 13 pixels, or the window's Arial 11.
enum class Maskenschrift { fenster, sans13, sans16, arial13 };

// The header variant of Pdiffgl a label belongs to; every other element is always shown.
enum class Kopf { immer, diffgl, g1z };

// The program variable a field stores into: a member of the state (at most one of the four
// pointers is set) and, for an array, the slot. A field bound to nothing has none set.
struct Bindung {
    Real Zustand::*wert = nullptr;                   // Qz, Qn
    Koeffizienten Zustand::*koeffizient = nullptr;   // b, a, c, d
    Wurzeln Zustand::*wurzel = nullptr;              // zo_re … zp_wink
    Vielfachheiten Zustand::*vielfachheit = nullptr; // vo, vp
    int index = 0;
    // Imaginary parts and angles keep their value without sign.
    Ablage ablage = Ablage::wert;
    // A field of the design mask stores into the design's parameters instead.
    Real Entwurfsparameter::*entwurf = nullptr;
};

inline Bindung bindung(Real Zustand::*m) {
    return {.wert = m};
}
inline Bindung bindung(Koeffizienten Zustand::*m, int index) {
    return {.koeffizient = m, .index = index};
}
inline Bindung bindung(Wurzeln Zustand::*m, int index, Ablage ablage = Ablage::wert) {
    return {.wurzel = m, .index = index, .ablage = ablage};
}
inline Bindung bindung(Vielfachheiten Zustand::*m, int index) {
    return {.vielfachheit = m, .index = index};
}

// The text a fill routine writes for the field's value.
enum class Fuelltext {
    keiner,
    koeffizient,
    imaginaer,
    konstante,
    konstante_polar,
    betrag,
    winkel,
    vielfachheit
};

struct Element {
    std::string name; // objectName; empty for the unnamed labels
    Elementart art = Elementart::text;
    int x = 0, y = 0, breite = 0, hoehe = 0; // breite 0: a label sized to its text
    Maskenschrift schrift = Maskenschrift::fenster;
    std::string text; // UTF-8
    Bindung bindung;
    Fuelltext fuelltext = Fuelltext::keiner;
    Kopf kopf = Kopf::immer;
    int max_laenge = 0;                 // typing limit of a field; 0 is none
    bool knopfhintergrund = false;      // label drawn on the button face colour
    std::vector<std::string> eintraege; // the entries of a list
    // What a screen reader says for a field or a list (UTF-8, German words): the layout's
    // labels stand beside the fields or above whole columns and name none of them alone.
    std::string sprechname;
};

struct Maskentabelle {
    const char* panel; // Pdiffgl, Psz, Ppz, Pbwz
    bool erhoeht;      // the panel's raised edge
    std::vector<Element> elemente;
};

const Maskentabelle& tabelle_diffgl();
const Maskentabelle& tabelle_gzs();
const Maskentabelle& tabelle_gzp_reim();
const Maskentabelle& tabelle_prod_betrwink();
// The design mask: its lists, real fields bound to the design's parameters, no Kenntext
// field (the design names itself).
const Maskentabelle& tabelle_entwurf();

// A label's text as a name to be spoken: without the trailing " =" or " :", runs of blanks
// as one, "°" as "Grad" ("Polwinkel  in ° = " gives "Polwinkel in Grad").
std::string sprechname_von(const std::string& beschriftung);

// The real variable of a field, or nullptr when it is bound to none (or to a multiplicity).
// A slot outside its array throws std::out_of_range.
Real* reale_variable(Zustand& z, const Bindung& b);
const Real* reale_variable(const Zustand& z, const Bindung& b);
// The multiplicity of a field, or nullptr.
std::uint8_t* vielfachheit_variable(Zustand& z, const Bindung& b);
// The text the fill routines write into the field of `e`.
std::string fuelltext_von(const Zustand& z, const Element& e);
// The same for a field of the design mask.
std::string fuelltext_von(const Entwurfsparameter& p, const Element& e);

} // namespace taktomat
