#pragma once
// How taktomat-export comes to the pictures that need Qt: SVG, PDF, a PNG at a larger scale,
// and an exact picture with a text the glyph tables lack. The painter tool
// taktomat-export-maler (and the tests) draw them in-process through a registered Malerei;
// the Qt-free taktomat-export hands such a call on to the painter tool through a Malerweg.

#include "graphics/bildformat.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace taktomat {

class Malerei {
  public:
    virtual ~Malerei() = default;
    // What drawing with Qt needs during a run (the application), held until the run ends.
    virtual std::shared_ptr<void> sitzung() const = 0;
    // The file's bytes of a picture in a format or at a scale only the painter draws, of
    // the part `ausschnitt`.
    virtual std::string erzeugen(Bildformat format, const Zeichnung& zeichnen, double skala,
                                 const Bildausschnitt& ausschnitt) const = 0;
};

// How a run of the painter tool as a child ended: not started (the reason is in the
// messages), or its exit code or the signal that ended it.
struct Malerende {
    bool gestartet = false;
    int code = 0;
    int signal = 0;
};

class Malerweg {
  public:
    virtual ~Malerweg() = default;
    // Runs the whole call (the arguments without the program name) as the painter tool in
    // place of this process; returns only when that failed, with the exit code, its reason
    // written on `fehler`.
    virtual int uebergeben(const std::vector<std::string>& argumente,
                           std::ostream& fehler) const = 0;
    // Runs the painter tool as a child with these arguments and waits: how it ended, and
    // what it wrote on standard error (or why it could not start) in `meldungen`.
    virtual Malerende ausfuehren(const std::vector<std::string>& argumente,
                                 std::string& meldungen) const = 0;
};

// Register for the whole process (null: none); what is registered must live as long.
void malerei_anmelden(const Malerei* m);
const Malerei* malerei();
void malerweg_anmelden(const Malerweg* w);
const Malerweg* malerweg();

} // namespace taktomat
