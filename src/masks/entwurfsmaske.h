#pragma once
// The design mask's choices and values, free of widgets. The mask's lists pick the method,
// the kind, how the order is found, the order, the window, the template and the comb's
// form; its real fields hold the edges, Rp, Rs, β and a template's radius and angle. Which
// of them apply follows from the choices: a field that does not apply is disabled, so Tab
// passes over it and a refusal never points to it.

#include "entwurf/entwurf.h"

#include <string>
#include <vector>

namespace taktomat {

// The mask's lists, in the mask's order.
enum class Entwurfsauswahl { verfahren, filter, bestimmung, ordnung, fenster, vorlage, kamm };

// The first entries of the method list are the recursive methods in the order of Methode;
// then the window method and the templates.
inline constexpr int verfahren_fir = 5;
inline constexpr int verfahren_vorlage = 6;

struct Entwurfseingabe {
    // The values of the real fields and the choices that are part of the parameters
    // (method, kind, order, window, template, comb form).
    Entwurfsparameter p;
    int verfahren = 0;
    // Whether a recursive design takes the smallest order that meets the tolerance scheme.
    bool aus_schema = false;

    // The parameters with the kind of design the choices name.
    Entwurfsparameter parameter() const;
};

// The entries of a list (UTF-8), the entry the input shows, and choosing one.
std::vector<std::string> auswahl_eintraege(Entwurfsauswahl a);
int auswahl_index(const Entwurfseingabe& e, Entwurfsauswahl a);
void auswahl_waehlen(Entwurfseingabe& e, Entwurfsauswahl a, int index);

// Whether a list or a real field applies to the design the choices name.
bool auswahl_gilt(const Entwurfseingabe& e, Entwurfsauswahl a);
bool wert_gilt(const Entwurfseingabe& e, Entwurfswert w);

// The name of a real field, of a list, and of the label in front of either.
std::string wert_feldname(Entwurfswert w);
std::string auswahl_name(Entwurfsauswahl a);
std::string beschriftung_name(const std::string& feldname);

// The real member a field stores into.
Real Entwurfsparameter::*wert_variable(Entwurfswert w);

// Every real field and every list, in the mask's order.
const std::vector<Entwurfswert>& entwurfswerte();
const std::vector<Entwurfsauswahl>& entwurfsauswahlen();

} // namespace taktomat
