#pragma once
// Message boxes as the program sees them: a text, a kind, OK or Yes/No, and the answer.
// The window toolkit's box lives in src/masks (meldung_qt.h); tests answer from a script.
// Every layer that has to ask the user or report a fault takes a Meldungen&.

#include <exception>
#include <string>
#include <string_view>

namespace taktomat {

// The kind decides the caption and the icon.
enum class Meldungsart { information, warnung, fehler, bestaetigung };
// ja_nein_endgueltig asks before something that can't be taken back (a file deleted or
// replaced, the entries of a mask thrown away): its default button is No, so Enter alone
// changes nothing.
enum class Knoepfe { ok, ja_nein, ja_nein_endgueltig };
enum class Antwort { ok, ja, nein };

class Meldungen {
  public:
    virtual ~Meldungen() = default;
    // Shows the text (UTF-8; "\r" and "\n" both break the line) modally and returns the
    // answer: ok for an OK box; ja or nein for a Yes/No box, nein whenever the box was closed
    // in any other way than by its Yes button.
    virtual Antwort melden(std::string_view text, Meldungsart art, Knoepfe knoepfe) = 0;
};

// "Informationen", "Warnung", "Fehler", "Bestätigen".
std::string_view meldungstitel(Meldungsart art);

// The text with every "\r" turned into "\n", so a doubled "\r" gives an empty line.
std::string zeilen_umbrechen(std::string_view text);

// Runs one event handler. A fault the program does not check for itself (an exception that
// escapes the handler) ends the handler and is reported in an error box with its text;
// the program then waits for the next event with the state as the handler left it.
template <class Handler>
void mit_fehlerbericht(Meldungen& m, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        m.melden(e.what(), Meldungsart::fehler, Knoepfe::ok);
    } catch (...) {
        m.melden("Unbekannter Fehler", Meldungsart::fehler, Knoepfe::ok);
    }
}

} // namespace taktomat
