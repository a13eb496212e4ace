/*
 * Maps the design mask's lists and real fields onto one Entwurfseingabe and back. A list index is
 * stored by auswahl_waehlen and read again by auswahl_index, both relying on the entry order that
 * auswahl_eintraege gives. What applies is worked out anew from the stored choices on each query,
 * through parameter() where the kind of design matters. The remaining functions tie each value or
 * list to its control name and, for real fields, to the member that holds the number.
 */
#include "masks/entwurfsmaske.h"

#include "entwurf/geltung.h"

#include <stdexcept>

namespace taktomat {

namespace {

// Both tests are needed: p.vorlage keeps its last value while another method is chosen, so on its
// own it does not say that a template is being designed.
bool vorlage(const Entwurfseingabe& e, Vorlage v) {
    return e.verfahren == verfahren_vorlage && e.p.vorlage == v;
}

} // namespace

Entwurfsparameter Entwurfseingabe::parameter() const {
    // The kind is set in a copy, so p.art in the input itself is not kept up to date; code that
    // depends on the kind has to go through this function. aus_schema counts only for the
    // recursive methods 0 to 4 and is ignored, not cleared, for the window method and the
    // templates.
    Entwurfsparameter q = p;
    if (verfahren == verfahren_fir)
        q.art = Entwurfsart::fir;
    else if (verfahren == verfahren_vorlage)
        q.art = Entwurfsart::vorlage;
    else
        q.art = aus_schema ? Entwurfsart::iir_mindestordnung : Entwurfsart::iir;
    return q;
}

std::vector<std::string> auswahl_eintraege(Entwurfsauswahl a) {
    switch (a) {
    case Entwurfsauswahl::verfahren:
        // The position is the stored value: the first five entries are cast to Methode, and
        // entries 5 and 6 must stay at verfahren_fir and verfahren_vorlage. Reordering the texts
        // alone would select a different method than the one shown.
        return {"Butterworth", "Tschebyscheff I",       "Tschebyscheff II", "Cauer (elliptisch)",
                "Bessel",      "FIR- Fensterverfahren", "Lehrvorlage"};
    case Entwurfsauswahl::filter:
        // This list and those of the windows and templates are cast straight to their enums, so
        // their entries must follow the enumerators' order.
        return {"Tiefpass", "Hochpass", "Bandpass", "Bandsperre"};
    case Entwurfsauswahl::bestimmung:
        return {"fest vorgegeben", "Mindestordnung aus Toleranzschema"};
    case Entwurfsauswahl::ordnung:
        return {"1", "2", "3", "4", "5", "6"};
    case Entwurfsauswahl::fenster:
        return {"Rechteck", "Hann", "Hamming", "Blackman", "Kaiser"};
    case Entwurfsauswahl::vorlage:
        return {"Mittelwert", "Akkumulator",        "Differenzierer",     "Resonator",
                "Kerbfilter", "Allpass 1. Ordnung", "Allpass 2. Ordnung", "Kammfilter"};
    case Entwurfsauswahl::kamm:
        return {"nichtrekursiv  1 - z^(-N)", "rekursiv mit Radius r"};
    }
    // Reached only by a value outside the enumerators; the empty list then makes auswahl_waehlen
    // refuse every index.
    return {};
}

int auswahl_index(const Entwurfseingabe& e, Entwurfsauswahl a) {
    switch (a) {
    case Entwurfsauswahl::verfahren:
        return e.verfahren;
    case Entwurfsauswahl::filter:
        return static_cast<int>(e.p.filter);
    case Entwurfsauswahl::bestimmung:
        return e.aus_schema ? 1 : 0;
    case Entwurfsauswahl::ordnung:
        // The list starts at order 1, so order 4 is entry 3. An order outside 1 to 6 shows the
        // first entry, while the stored order stays as it is.
        return e.p.ordnung >= 1 && e.p.ordnung <= 6 ? e.p.ordnung - 1 : 0;
    case Entwurfsauswahl::fenster:
        return static_cast<int>(e.p.fenster);
    case Entwurfsauswahl::vorlage:
        return static_cast<int>(e.p.vorlage);
    case Entwurfsauswahl::kamm:
        return e.p.kamm_rekursiv ? 1 : 0;
    }
    return 0;
}

// Stores the choice without asking auswahl_gilt, so a list that does not apply is still written
// to.
void auswahl_waehlen(Entwurfseingabe& e, Entwurfsauswahl a, int i) {
    // The bound comes from the list's own entries, and the test precedes every cast and
    // assignment: a refused index leaves the input unchanged.
    const auto anzahl = static_cast<int>(auswahl_eintraege(a).size());
    if (i < 0 || i >= anzahl) throw std::out_of_range("Eintrag der Entwurfsmaske");
    switch (a) {
    case Entwurfsauswahl::verfahren:
        e.verfahren = i;
        // Entries 5 and 6 are no Methode, so p.methode keeps the last recursive method: after
        // Cauer (3), choosing the templates (6) sets verfahren to 6 and leaves methode at 3. The
        // flag cleared for Bessel is not restored when another method follows.
        if (i < verfahren_fir) e.p.methode = static_cast<Methode>(i);
        // Bessel has no minimum-order formula: its order is always given.
        if (i == static_cast<int>(Methode::bessel)) e.aus_schema = false;
        return;
    case Entwurfsauswahl::filter:
        e.p.filter = static_cast<Filterart>(i);
        return;
    case Entwurfsauswahl::bestimmung:
        e.aus_schema = i == 1;
        return;
    case Entwurfsauswahl::ordnung:
        // Inverse of the shift in auswahl_index: entry 3 stores order 4.
        e.p.ordnung = i + 1;
        return;
    case Entwurfsauswahl::fenster:
        e.p.fenster = static_cast<Fenster>(i);
        return;
    case Entwurfsauswahl::vorlage:
        e.p.vorlage = static_cast<Vorlage>(i);
        return;
    case Entwurfsauswahl::kamm:
        e.p.kamm_rekursiv = i == 1;
        return;
    }
}

bool auswahl_gilt(const Entwurfseingabe& e, Entwurfsauswahl a) {
    switch (a) {
    case Entwurfsauswahl::verfahren:
        return true;
    case Entwurfsauswahl::filter:
        // The window method needs a filter kind as much as the recursive ones do; only the
        // templates go without.
        return e.verfahren != verfahren_vorlage;
    case Entwurfsauswahl::bestimmung:
        // Bessel has no minimum-order formula.
        return e.verfahren < verfahren_fir && e.verfahren != static_cast<int>(Methode::bessel);
    case Entwurfsauswahl::ordnung:
        // Whether the order is open depends on the kind of design, so the rule is left to
        // entwurfswert_gilt, the same one that decides on the real fields.
        return entwurfswert_gilt(e.parameter(), Entwurfswert::ordnung);
    case Entwurfsauswahl::fenster:
        return e.verfahren == verfahren_fir;
    case Entwurfsauswahl::vorlage:
        return e.verfahren == verfahren_vorlage;
    case Entwurfsauswahl::kamm:
        return vorlage(e, Vorlage::kamm);
    }
    return false;
}

bool wert_gilt(const Entwurfseingabe& e, Entwurfswert w) {
    // Passes parameter() rather than e.p, whose kind may not match the current choices.
    return entwurfswert_gilt(e.parameter(), w);
}

std::string wert_feldname(Entwurfswert w) {
    switch (w) {
    case Entwurfswert::grenze1:
        return "Egrenze1";
    case Entwurfswert::grenze2:
        return "Egrenze2";
    case Entwurfswert::durchlass1:
        return "Edurchlass1";
    case Entwurfswert::durchlass2:
        return "Edurchlass2";
    case Entwurfswert::sperr1:
        return "Esperr1";
    case Entwurfswert::sperr2:
        return "Esperr2";
    case Entwurfswert::welligkeit:
        return "Ewelligkeit";
    case Entwurfswert::daempfung:
        return "Edaempfung";
    case Entwurfswert::beta:
        return "Ebeta";
    case Entwurfswert::radius:
        return "Eradius";
    case Entwurfswert::winkel:
        return "Ewinkel";
    case Entwurfswert::ordnung:
        // The order is picked from a list, so its control carries the list's name and not one with
        // the "E" of the real fields.
        return auswahl_name(Entwurfsauswahl::ordnung);
    case Entwurfswert::keiner:
        break;
    }
    // With no particular value the name of the method list is returned, so the result is never
    // empty.
    return auswahl_name(Entwurfsauswahl::verfahren);
}

std::string auswahl_name(Entwurfsauswahl a) {
    switch (a) {
    case Entwurfsauswahl::verfahren:
        return "CBverfahren";
    case Entwurfsauswahl::filter:
        return "CBfilterart";
    case Entwurfsauswahl::bestimmung:
        return "CBbestimmung";
    case Entwurfsauswahl::ordnung:
        return "CBordnung";
    case Entwurfsauswahl::fenster:
        return "CBfenster";
    case Entwurfsauswahl::vorlage:
        return "CBvorlage";
    case Entwurfsauswahl::kamm:
        return "CBkamm";
    }
    return {};
}

// The prefix goes before the whole control name: "Egrenze1" gives "LEgrenze1", and "CBkamm" gives
// "LCBkamm".
std::string beschriftung_name(const std::string& feldname) {
    return "L" + feldname;
}

// Gives a pointer to member, to be applied to a parameter set as p.*wert_variable(w), so the same
// lookup serves reading and writing.
Real Entwurfsparameter::*wert_variable(Entwurfswert w) {
    switch (w) {
    case Entwurfswert::grenze1:
        return &Entwurfsparameter::grenze1;
    case Entwurfswert::grenze2:
        return &Entwurfsparameter::grenze2;
    case Entwurfswert::durchlass1:
        return &Entwurfsparameter::durchlass1;
    case Entwurfswert::durchlass2:
        return &Entwurfsparameter::durchlass2;
    case Entwurfswert::sperr1:
        return &Entwurfsparameter::sperr1;
    case Entwurfswert::sperr2:
        return &Entwurfsparameter::sperr2;
    case Entwurfswert::welligkeit:
        return &Entwurfsparameter::welligkeit;
    case Entwurfswert::daempfung:
        return &Entwurfsparameter::daempfung;
    case Entwurfswert::beta:
        return &Entwurfsparameter::beta;
    case Entwurfswert::radius:
        return &Entwurfsparameter::radius;
    case Entwurfswert::winkel:
        return &Entwurfsparameter::winkel;
    case Entwurfswert::ordnung:
    case Entwurfswert::keiner:
        break;
    }
    // The order and keiner have no real member; a caller that may pass them must test for null
    // before applying the pointer.
    return nullptr;
}

// Leaves out ordnung and keiner, so wert_variable is non-null for each value listed here. The
// vector is built on the first call, and the reference stays valid until the program ends.
const std::vector<Entwurfswert>& entwurfswerte() {
    static const std::vector<Entwurfswert> w{
        Entwurfswert::grenze1,    Entwurfswert::grenze2,   Entwurfswert::durchlass1,
        Entwurfswert::durchlass2, Entwurfswert::sperr1,    Entwurfswert::sperr2,
        Entwurfswert::welligkeit, Entwurfswert::daempfung, Entwurfswert::beta,
        Entwurfswert::radius,     Entwurfswert::winkel};
    return w;
}

const std::vector<Entwurfsauswahl>& entwurfsauswahlen() {
    // A new list needs its entry here as well as a case in each switch over Entwurfsauswahl; code
    // that walks this vector would otherwise miss it.
    static const std::vector<Entwurfsauswahl> a{
        Entwurfsauswahl::verfahren, Entwurfsauswahl::filter,  Entwurfsauswahl::bestimmung,
        Entwurfsauswahl::ordnung,   Entwurfsauswahl::fenster, Entwurfsauswahl::vorlage,
        Entwurfsauswahl::kamm};
    return a;
}

} // namespace taktomat
