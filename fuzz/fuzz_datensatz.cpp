// The data set reader on arbitrary bytes: it either refuses them with Datensatzfehler,
// leaving the state as it was, or loads a data set that the writer writes and the reader
// reads back to the same data set.

#include "storage/datensatzdatei.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace taktomat;

namespace {

Zustand ausgangszustand() {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.kenntext = kenntext_vorgabe;
    z.n_zeit = 30;
    z.fmax_fs = 0.5L;
    return z;
}

// The parts of the state that a load may change.
bool gleich(const Zustand& x, const Zustand& y) {
    return x.b == y.b && x.a == y.a && x.kenntext == y.kenntext && x.fg_linear == y.fg_linear &&
           x.n_zeit == y.n_zeit && x.fmax_fs == y.fmax_fs && x.datensatz_nr == y.datensatz_nr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    Zustand z = ausgangszustand();
    const Zustand vorher = z;
    try {
        datensatz_uebernehmen(datensatz_parsen(bytes, "TAKTOMAT01.DAT"), "TAKTOMAT01.DAT", z);
    } catch (const Datensatzfehler&) {
        if (!gleich(z, vorher)) std::abort(); // a refused file changed the state
        return 0;
    }
    // What was loaded is a data set: text of at most 29 bytes without control characters
    // but TAB, a time axis, a frequency axis, a denominator.
    if (z.kenntext.size() > kenntext_laenge || z.n_zeit == 0) std::abort();
    for (char c : z.kenntext)
        if ((static_cast<unsigned char>(c) < ' ' && c != '\t') || c == 0x7F) std::abort();
    if (!(z.fmax_fs > 0 && z.fmax_fs <= 4)) std::abort();
    bool nenner = false;
    for (int i = 0; i <= 6; ++i) {
        if (!std::isfinite(z.b[i]) || !std::isfinite(z.a[i])) std::abort();
        nenner = nenner || z.a[i] != 0;
    }
    if (!nenner) std::abort();

    // Written and read again, it is the same data set, and written again the same bytes.
    const std::string text = datensatz_text(z);
    Zustand wieder = ausgangszustand();
    try {
        datensatz_uebernehmen(datensatz_parsen(text, "TAKTOMAT01.DAT"), "TAKTOMAT01.DAT", wieder);
    } catch (const Datensatzfehler&) {
        std::abort(); // the program refuses a file it wrote itself
    }
    if (datensatz_text(wieder) != text) std::abort();
    if (wieder.kenntext != z.kenntext || wieder.fg_linear != z.fg_linear ||
        wieder.n_zeit != z.n_zeit)
        std::abort();
    return 0;
}
