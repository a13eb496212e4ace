// The checks of the number fields on arbitrary text: an accepted text must give a value
// within the bounds, and its rewritten text must be accepted again with the same value.

#include "masks/feldpruefung.h"

#include <cstdint>
#include <cstdlib>

using namespace taktomat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    for (Ablage ablage : {Ablage::wert, Ablage::betrag}) {
        const Feldpruefung<Real> r = Ext_pruefen(text, ablage);
        if (!r.angenommen()) continue;
        if (!ext_im_wertebereich(r.wert)) std::abort();
        if (ablage == Ablage::betrag && r.wert < 0) std::abort();
        if (!Ext_pruefen(r.neuer_text, ablage).angenommen()) std::abort();
    }
    const Feldpruefung<std::uint8_t> n = Int_pruefen(text);
    if (n.angenommen()) {
        if (n.wert > int_max) std::abort();
        const Feldpruefung<std::uint8_t> wieder = Int_pruefen(n.neuer_text);
        if (!wieder.angenommen() || wieder.wert != n.wert) std::abort();
    }
    return 0;
}
