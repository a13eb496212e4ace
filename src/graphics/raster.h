#pragma once
// The pixel rasteriser under the canvas: lines, rectangles, ellipses, arcs and polygon
// fills written straight into a 32-bit image buffer. Only the canvas uses it.
//
// Conventions, all exact integer arithmetic:
// - A line covers its start pixel and leaves out its end pixel. It steps along the longer
//   axis; the other coordinate is the exact one rounded to the nearest pixel, a tie going to
//   the smaller coordinate, so a line drawn either way covers the same pixels.
// - A pen of width w stamps a w x w square on every pixel of the thin path: w / 2 pixels
//   up and left of it and (w - 1) / 2 down and right, so the extra pixel of an even width
//   lies up/left.
// - The dotted pen draws 3 pixels and leaves 3 out, counted from the start of each line.
// - Boxes are half-open: (x1, y1)-(x2, y2) covers x1 .. x2 - 1 and y1 .. y2 - 1.
// - Every routine clips to the buffer before it steps, so coordinates anywhere in the int
//   range cost no more than what is visible.

#include <cstddef>
#include <cstdint>
#include <span>

namespace taktomat::raster {

struct Ziel {
    std::uint32_t* pixel;
    std::ptrdiff_t zeilenlaenge; // in pixels
    int breite;
    int hoehe;
};

struct Stift {
    std::uint32_t farbe;
    int breite; // >= 1
    bool gepunktet;
};

struct Ecke {
    int x, y;
};

void linie_zeichnen(const Ziel& z, const Stift& s, std::int64_t x0, std::int64_t y0,
                    std::int64_t x1, std::int64_t y1);

// Fills the half-open box; the corners must already be in order.
void rechteck_fuellen(const Ziel& z, std::uint32_t farbe, std::int64_t x1, std::int64_t y1,
                      std::int64_t x2, std::int64_t y2);

// Outlines the half-open box; the corners must already be in order.
void rechteck_umranden(const Ziel& z, const Stift& s, std::int64_t x1, std::int64_t y1,
                       std::int64_t x2, std::int64_t y2);

// The ellipse inscribed in the half-open box (corners in order), by the midpoint algorithm:
// a midpoint that lies exactly on the ellipse counts as outside, so such a tie takes the
// inner pixel. The inside is filled first when `fuellung` is given. A box more than `ellipse_max`
// pixels wide or high is not drawn: no drawing routine comes near that, and the stepping cost grows
// with the box.
inline constexpr std::int64_t ellipse_max = std::int64_t{1} << 20;
void ellipse_zeichnen(const Ziel& z, const Stift& s, const std::uint32_t* fuellung, std::int64_t x1,
                      std::int64_t y1, std::int64_t x2, std::int64_t y2);

// The outline of that ellipse from the ray through (x3, y3) counter-clockwise on the screen
// to the ray through (x4, y4); both rays start at the centre of the box, and rays of the
// same direction give the whole ellipse.
void bogen_zeichnen(const Ziel& z, const Stift& s, std::int64_t x1, std::int64_t y1,
                    std::int64_t x2, std::int64_t y2, std::int64_t x3, std::int64_t y3,
                    std::int64_t x4, std::int64_t y4);

// Fills the closed polygon with the even-odd rule. A pixel is taken at its own integer
// position, the points the outline passes through, and belongs to the polygon when that
// point lies inside or on a left or top edge; so the fill meets the outline without a gap
// and a rectangle is filled like Rectangle fills it.
void polygon_fuellen(const Ziel& z, std::uint32_t farbe, std::span<const Ecke> ecken);

} // namespace taktomat::raster
