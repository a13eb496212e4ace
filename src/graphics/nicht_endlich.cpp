/*
 * Scans a result series for its first NaN or infinity, words that position as k or f/fs, and draws
 * the warning right-aligned.
 */
#include "graphics/nicht_endlich.h"

#include "model/zahltext.h"

#include <cmath>

namespace taktomat {

int erster_nicht_endlicher(const Ergebnisreihe& werte, int anzahl, int schritt) {
    const int n = std::min<int>(anzahl, static_cast<int>(werte.size()));
    // With schritt 3 and n = 8 this tests 0, 3 and 6; schritt must be positive to advance.
    for (int i = 0; i < n; i += schritt)
        if (!std::isfinite(werte[static_cast<std::size_t>(i)])) return i;
    return -1;
}

std::string nicht_endlich_ab_k(int k) {
    std::string text = "ab k = ";
    return text.append(std::to_string(k)).append(" nicht endlich");
}

std::string nicht_endlich_ab_punkt(const Zustand& z, int i) {
    std::string text = "ab f/fs = ";
    // Point n_freq lies at fmax_fs, so half that index gives half the frequency.
    return text.append(text_fest(i * z.fmax_fs / n_freq, 0, 3)).append(" nicht endlich");
}

void warnzeile_zeichnen(Leinwand& l, const Zustand& z, int x_rechts, int y,
                        const std::string& text) {
    l.schriftfarbe_setzen(farbe_warnung);
    l.TextOut(x_rechts - l.textbreite(text), y, text);
    // Sets the foreground colour, not whichever text colour was active before.
    l.schriftfarbe_setzen(z.farbe_vordergrund);
}

} // namespace taktomat
