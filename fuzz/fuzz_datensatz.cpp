// The data set reader on arbitrary bytes: it either refuses them with Datensatzfehler,
// leaving the state as it was, or loads a data set the program can work with.

#include "storage/datensatzdatei.h"

#include <cstdint>
#include <cstdlib>

using namespace taktomat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    Zustand z;
    datensatz_ruecksetzen(z);
    const Zustand vorher = z;
    try {
        datensatz_uebernehmen(datensatz_parsen(bytes, "TAKTOMAT01.DAT"), "TAKTOMAT01.DAT", z);
    } catch (const Datensatzfehler&) {
        if (z.b != vorher.b || z.a != vorher.a || z.n_zeit != vorher.n_zeit ||
            z.kenntext != vorher.kenntext)
            std::abort(); // a refused file changed the state
        return 0;
    }
    // What was loaded is a data set: text of at most 29 bytes, a time axis, no zero
    // denominator, and the writer can write it again.
    if (z.kenntext.size() > kenntext_laenge || z.n_zeit == 0) std::abort();
    bool nenner = false;
    for (int i = 0; i <= 6; ++i) nenner = nenner || z.a[i] != 0;
    if (!nenner) std::abort();
    if (datensatz_text(z).empty()) std::abort();
    return 0;
}
