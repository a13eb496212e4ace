#pragma once
// Designing a system from its requirements: recursive filters of a given order or of the
// smallest order that meets a tolerance scheme, non-recursive filters by the window method,
// and the teaching templates. The result is a whole data set in all forms, exactly as the
// completion of a mask would leave it, or a German refusal that names the value at fault.
//
// Frequencies are f/fs in (0, 0.5); band filters take two edges f1 < f2. Systems given by
// their roots (the recursive filters, Akkumulator, Resonator, Kerbfilter, the all-passes) go
// through the cartesian product form's completion; systems given by their coefficients (the
// window designs, Mittelwert, Differenzierer, Kammfilter) through the difference equation's.

#include "entwurf/fir.h"
#include "entwurf/iir.h"
#include "model/zustand.h"

#include <string>
#include <variant>

namespace taktomat {

enum class Entwurfsart { iir, iir_mindestordnung, fir, vorlage };
enum class Vorlage {
    mittelwert,
    akkumulator,
    differenzierer,
    resonator,
    kerbfilter,
    allpass1,
    allpass2,
    kamm,
};

// The largest prototype order: the data set's degree limit of 6, halved for band filters.
int ordnung_max(Filterart art);

struct Entwurfsparameter {
    Entwurfsart art = Entwurfsart::iir;
    Methode methode = Methode::butterworth;
    Filterart filter = Filterart::tiefpass;
    // The prototype order (iir), the number of taps minus 1 (fir), or the template's order
    // (Mittelwert, Kammfilter).
    int ordnung = 4;
    // The edge(s) of a design of given order (iir, fir); grenze2 only for band filters.
    Real grenze1 = 0.1L, grenze2 = 0.2L;
    // The tolerance scheme of iir_mindestordnung: passband and stopband edge(s).
    Real durchlass1 = 0.1L, durchlass2 = 0.2L, sperr1 = 0.15L, sperr2 = 0.25L;
    // Passband ripple and stopband attenuation in dB.
    Real welligkeit = 1, daempfung = 40;
    Fenster fenster = Fenster::hamming;
    Real beta = 5;
    Vorlage vorlage = Vorlage::mittelwert;
    // Pole radius and angle in degrees of the templates; Kammfilter is recursive with a
    // radius (kamm_rekursiv), else 1 - z^-N.
    Real radius = 0.9L, winkel = 45;
    bool kamm_rekursiv = false;
};

// What the magnitude chart may shade: the passband edge(s) with the ripple allowed, the
// stopband edge(s) with the attenuation required. A design of given order has only what its
// method defines: Butterworth and Bessel the -3 dB edge, Tschebyscheff I the ripple band,
// Tschebyscheff II the stopband, Cauer both; window designs and templates have none.
struct Toleranzschema {
    Filterart art = Filterart::tiefpass;
    bool durchlass = false, sperr = false;
    Real fd1 = 0, fd2 = 0, fs1 = 0, fs2 = 0;
    Real rp = 0, rs = 0;
    bool operator==(const Toleranzschema&) const = default;
};

struct Entwurf {
    // A data set in all forms with its Kenntext; every other member of the state is as after
    // default construction. entwurf_uebernehmen copies it into the program's state.
    Zustand datensatz;
    // The prototype order designed (the one chosen for iir_mindestordnung); the window
    // design's order; a template's denominator degree.
    int ordnung = 0;
    Toleranzschema schema;
};

// The parameter a refusal is about, so that a mask can put the focus on its field; keiner
// where the refusal concerns the design as a whole.
enum class Entwurfswert {
    keiner,
    ordnung,
    grenze1,
    grenze2,
    durchlass1,
    durchlass2,
    sperr1,
    sperr2,
    welligkeit,
    daempfung,
    beta,
    radius,
    winkel,
};

struct Ablehnung {
    // Implicit, so that a refusal that names no parameter is just its text.
    Ablehnung(std::string t, Entwurfswert w = Entwurfswert::keiner) : text(std::move(t)), wert(w) {}
    std::string text; // German, UTF-8, one sentence or two
    Entwurfswert wert;
};

// The design, or the refusal with the parameter it names.
std::variant<Entwurf, Ablehnung> filter_entwerfen_begruendet(const Entwurfsparameter& p);
// The design, or the refusal's text alone.
std::variant<Entwurf, std::string> filter_entwerfen(const Entwurfsparameter& p);

// The Kenntext naming a design of order `ordnung` with the edges in grenze1/grenze2 (a
// minimum-order design names the order and edges it was designed with): at most 29
// characters, for example "CAUER-TP N4 F.1 RP1 RS40" or "FIR-HAMMING-BP N6 F.1/.2"; a text
// that would be longer loses its blanks, and at worst its end.
std::string entwurf_kenntext(const Entwurfsparameter& p, int ordnung);

// Replaces the data set of `z` (all forms and the Kenntext) by the design's; the settings,
// the number and the results stay.
void entwurf_uebernehmen(const Entwurf& e, Zustand& z);

} // namespace taktomat
