#pragma once
// The program state: the one current data set in all its forms, the display settings,
// the colours and the computed results. The document (dokument/dokument.h) holds one record
// of it for the whole run and passes it by reference to every routine that reads or writes
// it. The results are written
// only by the computation step ergebnisse_berechnen (analysis/ergebnisse.h); the drawing
// routines take the state as const.

#include <array>
#include <cstdint>
#include <numbers>
#include <string>

namespace taktomat {

// Every real of the program: 80-bit x87 extended precision.
using Real = long double;

// Colours as 0x00BBGGRR (red in the low byte); converted once, at the canvas.
using Farbe = std::uint32_t;

// Coefficient arrays: slots 0 .. 6 carry coefficients, slot 7 is always 0.
using Koeffizienten = std::array<Real, 8>;
// Root lists and product-form entries are numbered 1 .. 6; slot 0 is not used.
using Wurzeln = std::array<Real, 7>;
using Vielfachheiten = std::array<std::uint8_t, 7>;
// Result arrays, indices 0 .. 400.
using Ergebnisreihe = std::array<Real, 401>;

// How a point of the frequency response was evaluated. Most lie where their index puts
// them. A multiple of fs where G has a pole at z = 1 is evaluated beside it, at f/fs + 0.001,
// so that it still gives a finite value. At a pole on the unit circle nothing is evaluated:
// |G| and its dB value are +inf there, the phase, Re and Im NaN.
enum class Frequenzpunkt : std::uint8_t { normal, verschoben, pol };
using Punktarten = std::array<Frequenzpunkt, 401>;

// The one π of the program, in the precision of Real.
inline constexpr Real pi = std::numbers::pi_v<Real>;

inline constexpr int n_freq = 400;
inline constexpr int db_min = -100;

// The frequency f/fs at which point i was evaluated: i · fmax_fs / n_freq, and beside a
// multiple of fs where the point is marked as shifted.
inline Real frequenz_ausgewertet(Real fmax_fs, int i, Frequenzpunkt art) {
    const Real f = static_cast<Real>(i) * (fmax_fs / n_freq);
    if (art != Frequenzpunkt::verschoben) return f;
    constexpr Real daneben[] = {0.001L, 1.001L, 2.001L, 3.001L, 4.001L};
    const int k = f < 0.5L ? 0 : f >= 3.5L ? 4 : static_cast<int>(f + 0.5L);
    return daneben[k];
}

inline constexpr Farbe farbe_hintergrund_hell = 0xDCDCDC;
inline constexpr Farbe farbe_hintergrund_dunkel = 0x383838;
inline constexpr Farbe farbe_warnung = 0x0000FF;
inline constexpr Farbe farbe_kurve = 0x00AF00;

inline constexpr char kenntext_vorgabe[] = ">>NOCH KEIN TEXT EINGEGEBEN<<";
inline constexpr char kenntext_letzter[] = "LETZTER VERWENDETER DATENSATZ";
inline constexpr std::size_t kenntext_laenge = 29;

// The items of the combo boxes for the time axis and the frequency axis.
struct NzeitEintrag {
    const char* text;
    std::uint8_t wert;
};
struct FmaxEintrag {
    const char* text;
    Real wert;
};
inline constexpr std::array<NzeitEintrag, 8> nzeit_tabelle{{{"120", 120},
                                                            {"  80", 80},
                                                            {"  60", 60},
                                                            {"  40", 40},
                                                            {"  30", 30},
                                                            {"  20", 20},
                                                            {"  15", 15},
                                                            {"  10", 10}}};
inline constexpr std::array<FmaxEintrag, 6> fmax_tabelle{{{"  4.00", 4.0L},
                                                          {"  2.00", 2.0L},
                                                          {"  1.00", 1.0L},
                                                          {"  0.50", 0.5L},
                                                          {"  0.25", 0.25L},
                                                          {"  0.10", 0.1L}}};
inline constexpr int nzeit_start_index = 2;
inline constexpr int fmax_start_index = 1;

// Index of the first item whose value equals the given one exactly, or -1.
int nzeit_index(int n_zeit);
int fmax_index(Real fmax_fs);

// What each group of results was last computed from. The computation step compares it with
// the data set and recomputes only the groups whose inputs differ; nothing else writes it.
struct Berechnungsstand {
    // The polar form: from the cartesian zeros and poles. The polar arrays it wrote are kept
    // too, so that values typed into the polar mask are replaced like before.
    bool polarform = false;
    Wurzeln zo_re{}, zo_im{}, zp_re{}, zp_im{};
    Wurzeln zo_betr{}, zo_wink{}, zp_betr{}, zp_wink{};
    // g and h: from b and a.
    bool zeitverhalten = false;
    Koeffizienten b{}, a{};
    // The frequency response and its limited dB values: from c, d, Nz, Nn and fmax_fs.
    bool frequenzgang = false;
    Koeffizienten c{}, d{};
    std::uint8_t Nz = 0, Nn = 0;
    Real fmax_fs = 0;
};

// The data set: the system in all four of its forms, and nothing else. The undo history
// stores it, a mask's Escape puts it back, and every copy of it is one assignment, so a
// field added here is copied and compared everywhere at once. The Kenntext and the file
// number name the data set's file rather than the system: they stay outside, so undoing an
// edit in the plan never changes them.
struct Datensatz {
    // G(1/z) / difference equation and G(z) sum form.
    Koeffizienten b{}, a{}, c{}, d{};

    // G(z) product form; cartesian and polar coordinates share constants and multiplicities.
    Real Qz = 0, Qn = 0;
    std::uint8_t Nz = 0, Nn = 0;
    Wurzeln zo_re{}, zo_im{}, zp_re{}, zp_im{};
    Wurzeln zo_betr{}, zo_wink{}, zp_betr{}, zp_wink{};
    Vielfachheiten vo{}, vp{};

    bool operator==(const Datensatz&) const = default;
};

struct Zustand : Datensatz {
    Datensatz& datensatz() { return *this; }
    const Datensatz& datensatz() const { return *this; }

    // Kenntext in Windows-1252 bytes, at most 29 of them.
    std::string kenntext;
    std::uint8_t datensatz_nr = 0;

    // Display settings.
    std::uint8_t n_zeit = 60;
    Real fmax_fs = 2.0L;
    bool fg_linear = true;
    bool nur_sichtbare = false;
    bool hintergrund_hell = true;
    Farbe farbe_vordergrund = 0x000000;
    Farbe farbe_hintergrund = 0;

    // Results, as the last computation step left them.
    Ergebnisreihe g{}, h{};
    Ergebnisreihe fg_betrag{}, fg_db{}, fg_phi{}, fg_re{}, fg_im{};
    // Which points lie where their index puts them, beside it or on a pole.
    Punktarten fg_art{};
    // fg_db as the magnitude chart shows it in dB: every point 1 .. n_freq that lies more
    // than -db_min below the largest finite one raised to that limit. The frequency table
    // shows these in dB mode and fg_db in linear mode.
    Ergebnisreihe fg_db_begrenzt{};
    Berechnungsstand stand;
};

// Puts the data set back to the identity system G = 1 in all forms. Kenntext, number,
// settings, colours and results stay as they are.
void datensatz_ruecksetzen(Zustand& z);

// The colours of the light (hell = true) or the dark scheme: window colour, foreground and
// disc fill always change together.
void farbschema_setzen(Zustand& z, bool hell);

// The state the program starts in, in the window and in taktomat-export alike: G = 1 in all
// forms, the default Kenntext, no number, every line of the pseudo-3D image, the colour
// scheme. The other settings (N zeit, fmax/fs, the display) keep the values they have.
void zustand_nach_dem_start(Zustand& z, bool hell);

} // namespace taktomat
