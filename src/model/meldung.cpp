/*
 * Picks a message box's caption and normalises its line breaks, without needing the window
 * toolkit.
 */
#include "model/meldung.h"

namespace taktomat {

std::string_view meldungstitel(Meldungsart art) {
    switch (art) {
    case Meldungsart::information:
        return "Informationen";
    case Meldungsart::warnung:
        return "Warnung";
    case Meldungsart::fehler:
        return "Fehler";
    case Meldungsart::bestaetigung:
        // Leaves the switch for the final return, which also covers a value outside the
        // enumeration.
        break;
    }
    return "Bestätigen";
}

std::string zeilen_umbrechen(std::string_view text) {
    std::string s(text);
    // Replaces character by character, so "a\r\nb" becomes "a\n\nb" and shows an empty line.
    for (char& c : s)
        if (c == '\r') c = '\n';
    return s;
}

} // namespace taktomat
