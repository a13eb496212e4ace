#include "bearbeitung/zugraster.h"

#include "bearbeitung/produktform_bearbeiten.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

constexpr Real grenze = static_cast<Real>(plan_rand) / plan_pixel_je_einheit;

Real im_plan_halten(Real w) {
    return std::clamp(w, -grenze, grenze);
}

int ganz(Real w) {
    return static_cast<int>(std::floor(w));
}

// The next multiple of 1/teilung from w in the direction r; w itself counts as on a line
// when it lies within a rounding error of one.
Real naechste_linie(Real w, int r, int teilung) {
    if (r == 0) return w;
    const Real s = w * teilung;
    const Real k = std::nearbyint(s);
    const Real n = std::fabs(s - k) < 1E-6L ? k + r : (r > 0 ? std::ceil(s) : std::floor(s));
    // The same division as a pixel's plane point, so a nudged root equals a dragged one.
    return n / teilung;
}

} // namespace

Ebenenpunkt zugziel(const Zuganfang& a, Real x, Real y, bool raster) {
    if (!raster) {
        return {im_plan_halten(a.wurzel.re + (x - a.x) / plan_pixel_je_einheit),
                im_plan_halten(a.wurzel.im - (y - a.y) / plan_pixel_je_einheit)};
    }
    // The mark keeps its offset in whole pixels from the pixel under the pointer.
    const Pixel mark = plan_pixel(a.wurzel.re, a.wurzel.im);
    const int px = ganz(x) + mark.x - ganz(a.x), py = ganz(y) + mark.y - ganz(a.y);
    return plan_punkt(std::clamp(px, plan_mitte_x - plan_rand, plan_mitte_x + plan_rand),
                      std::clamp(py, plan_mitte_y - plan_rand, plan_mitte_y + plan_rand));
}

bool landet_auf_achse(Ebenenpunkt p, bool raster) {
    return raster ? auf_achse(p) : p.im == 0;
}

Ebenenpunkt tastenziel(Ebenenpunkt p, int dx, int dy, bool fein) {
    const int teilung = fein ? 1000 : plan_pixel_je_einheit;
    return {im_plan_halten(naechste_linie(p.re, dx, teilung)),
            im_plan_halten(naechste_linie(p.im, dy, teilung))};
}

} // namespace taktomat
