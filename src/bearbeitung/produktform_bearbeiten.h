#pragma once
// Edits of the cartesian product form made with the mouse in the pole-zero plan: find the
// mark under the pointer, move an entry (a pair as a pair, a real root along the real axis),
// snap it, add one, remove one, change a multiplicity. Each edit keeps the rules of the
// product-form mask (degree at most 6, numerator degree not above the denominator degree)
// and ends with the same conversions, in the same order, as completing that mask: the data
// set is then complete in all forms. A refused edit leaves the state untouched.

#include "bearbeitung/geometrie.h"
#include "model/zustand.h"

#include <optional>
#include <string>

namespace taktomat {

enum class Wurzelart { nullstelle, pol };

// One product-form entry (slot 1 .. 6) and which of its marks the pointer is on: the entry's
// own point re + j·im or, for a pair, the mirror image re - j·im.
struct Griff {
    Wurzelart art = Wurzelart::pol;
    int slot = 0;
    bool gespiegelt = false;
    bool operator==(const Griff&) const = default;
};

// The drawn mark whose centre lies within `radius` pixels of (x, y): the nearest; among
// equally near ones the one drawn last (poles over zeros, later slots over earlier ones).
std::optional<Griff> treffer(const Zustand& z, int x, int y, int radius = 5);

// The plane point of the mark the handle holds.
Ebenenpunkt griff_punkt(const Zustand& z, const Griff& g);
bool griff_komplex(const Zustand& z, const Griff& g);

// The imaginary part a pair keeps while it is dragged over the real axis: it stays a pair
// until it is released (see auf_achse_legen).
inline constexpr Real paar_im_winzig = 1E-9L;
// The imaginary part of the pair a split real root becomes: beyond the catch distance, so
// the two marks can be told apart and taken one at a time.
inline constexpr Real paar_im_geteilt = 0.1L;
// The largest multiplicity an entry may have, as the product-form mask allows it.
inline constexpr int vielfachheit_hoechstens = 5;

// Where the entry goes for a pointer on the plane point p (already limited to the plan):
// a real entry takes only p.re; a pair puts the held mark on p, with an imaginary part
// never exactly 0. Returns the entry's own point (re, im).
Ebenenpunkt zielpunkt(const Zustand& z, const Griff& g, Ebenenpunkt p);

// Snapping for a pointer on the pixel (x, y) of the plan, within 4 pixels: onto z = 0, the
// real axis, the imaginary axis, the unit circle (several at once where they meet). A real
// entry stays real, so for it only the real axis counts.
Ebenenpunkt einrasten(Ebenenpunkt p, bool reell);

// Whether the product form holds every root the degrees Nz and Nn call for. After a failed
// root search it lacks some; converting it back would change the system.
bool produktform_vollstaendig(const Zustand& z);

// The outcome of an edit: empty when done, otherwise the text of the error box.
using Bearbeitung = std::optional<std::string>;

extern const char* const text_produktform_unvollstaendig;

// Sets the entry's own point to (re, im) and completes the data set; a pair is stored with
// |im|, so a point below the axis makes its lower mark the one at (re, im).
Bearbeitung verschieben(Zustand& z, const Griff& g, Ebenenpunkt punkt);
// Whether a pair released with its mark on p lands on the real axis: p lies within the catch
// distance of it.
bool auf_achse(Ebenenpunkt p);
// The pair the handle holds becomes a real root at re of twice its multiplicity, exactly on
// the axis (refused beyond vielfachheit_hoechstens). For a real entry it is a move to re.
Bearbeitung auf_achse_legen(Zustand& z, const Griff& g, Real re);
// The multiplicity the entry would have on the axis.
int vielfachheit_auf_achse(const Zustand& z, const Griff& g);
// A real root of even multiplicity 2m becomes the pair re ± j·paar_im_geteilt of
// multiplicity m; anything else is refused.
bool teilbar(const Zustand& z, const Griff& g);
Bearbeitung in_paar_aufteilen(Zustand& z, const Griff& g);
// A new entry of multiplicity 1 in the first free slot: a real one at p.re when `reell`,
// otherwise the pair p.re ± j·|p.im| (a pair is stored with the imaginary part of its upper
// mark, as the mask stores it).
Bearbeitung einfuegen(Zustand& z, Wurzelart art, Ebenenpunkt p, bool reell);
Bearbeitung entfernen(Zustand& z, const Griff& g);
// Multiplicity +1 or -1; at 0 the entry is removed.
Bearbeitung vielfachheit_aendern(Zustand& z, const Griff& g, int schritt);

// The conversions that complete the cartesian product form, after the same checks as the
// mask's: on success Nz, Nn, c, d, the polar form, b and a follow from the product form.
Bearbeitung produktform_abschliessen(Zustand& z);

} // namespace taktomat
