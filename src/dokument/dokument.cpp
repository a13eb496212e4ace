/*
 * Changes the state and turns each kept change into one history entry. The data set is copied
 * before the change, and merken then brings the results up to date and hands the history both
 * ends. What was recomputed on the way gathers in offen_ until berechnen gives it out and clears
 * it. Drawing runs the computation step first and then dispatches on the view.
 */
#include "dokument/dokument.h"

#include "graphics/koeffizienten.h"
#include "graphics/leinwand.h"
#include "graphics/loesung_zeichnen.h"
#include "graphics/uebersicht.h"
#include "graphics/wertetabellen.h"
#include "loesung/loesung.h"
#include "pseudo3d/bild3d.h"
#include "storage/datensatzdatei.h"

#include <memory>

namespace taktomat {

void Dokument::ansicht_waehlen(Ansicht a) {
    ansicht_ = a;
    // Assigned for every view, so leaving the variant also clears the flag.
    z_.nur_sichtbare = a == Ansicht::bild_3d_sichtbar;
}

Ladeergebnis Dokument::laden(const std::filesystem::path& datei,
                             std::optional<std::uint8_t> nummer) {
    Ladeergebnis e;
    const Datensatz vorher = z_;
    // Taken before reading, because the file and nummer may replace the Kenntext and the number.
    const Kennung k_vorher = kennung();
    try {
        e.bericht = datensatz_datei_lesen(datei, z_);
    } catch (const Oeffnungsfehler& f) {
        e.fehler = Ladefehler{true, f.what(), f.grund()};
        return e;
    } catch (const Datensatzfehler& f) {
        e.fehler = Ladefehler{false, f.what(), ""};
        // Both refusals return before merken, so a failed load leaves no history entry.
        return e;
    }
    if (nummer) z_.datensatz_nr = *nummer;
    koeffizienten_umkehren(z_.b, z_.a, z_.c, z_.d);
    e.suche = summe_nach_produkt(z_);
    merken(vorher, k_vorher);
    return e;
}

std::optional<Umformungsfehler> Dokument::produktform_erneuern() {
    const Datensatz vorher = z_;
    const Umformungsfehler suche = summe_nach_produkt(z_);
    if (z_.datensatz() == vorher) return std::nullopt;
    merken(vorher, kennung());
    return suche;
}

void Dokument::aktualisieren() {
    const Neuberechnet n = ergebnisse_berechnen(z_);
    // Flags are only added here: one raised by an edit's merken is still reported by the next
    // berechnen, even if that finds nothing left to compute.
    offen_.polarform = offen_.polarform || n.polarform;
    offen_.zeitverhalten = offen_.zeitverhalten || n.zeitverhalten;
    offen_.frequenzgang = offen_.frequenzgang || n.frequenzgang;
}

Bearbeitung Dokument::bearbeiten(const std::function<Bearbeitung(Zustand&)>& aenderung) {
    const Datensatz vorher = z_;
    // A value in b is the refusal. Nothing is rolled back here, so aenderung must leave the state
    // untouched when it refuses.
    if (Bearbeitung b = aenderung(z_)) return b;
    merken(vorher, kennung());
    return std::nullopt;
}

void Dokument::merken(const Datensatz& vorher, const Kennung& k_vorher) {
    // The history keeps the data set as the drawing leaves it, with its polar form.
    aktualisieren();
    verlauf_.merken(vorher, z_, k_vorher, kennung());
}

void Dokument::aendern(const std::function<void(Zustand&)>& aenderung) {
    const Datensatz vorher = z_;
    const Kennung k_vorher = kennung();
    aenderung(z_);
    merken(vorher, k_vorher);
}

void Dokument::aenderung_merken(const Zustand& vorher) {
    merken(vorher.datensatz(), {vorher.kenntext, vorher.datensatz_nr});
}

void Dokument::aenderung_merken(const Datensatz& vorher) {
    merken(vorher, kennung());
}

bool Dokument::rueckgaengig() {
    Kennung k = kennung();
    // k goes in holding the current Kenntext and number, and what it holds afterwards is written
    // back to the state.
    if (!verlauf_.rueckgaengig(z_, &k)) return false;
    z_.kenntext = k.kenntext;
    z_.datensatz_nr = k.datensatz_nr;
    return true;
}

bool Dokument::wiederholen() {
    Kennung k = kennung();
    if (!verlauf_.wiederholen(z_, &k)) return false;
    z_.kenntext = k.kenntext;
    z_.datensatz_nr = k.datensatz_nr;
    return true;
}

Neuberechnet Dokument::berechnen() {
    aktualisieren();
    const Neuberechnet n = offen_;
    offen_ = {};
    return n;
}

Ansichtszeichnung Dokument::ansichtszeichnung() const {
    // The worked solution is the one result not kept in the state: computed here, for its
    // views only, and kept with the drawing.
    std::shared_ptr<const Loesung> loesung;
    // The drawing may be copied as a std::function; its copies share this one solution, which
    // lives as long as the last of them.
    if (ist_loesungsweg(ansicht_)) loesung = std::make_shared<const Loesung>(loesung_berechnen(z_));
    return [a = ansicht_, loesung](Leinwand& l, const Zustand& z) {
        const Loesungsdokument* d = nullptr;
        if (loesung) d = a == Ansicht::loesungsweg_sprung ? &loesung->sprung : &loesung->impuls;
        ansicht_zeichnen(l, z, a, d);
    };
}

Neuberechnet Dokument::zeichnen(Leinwand& l) {
    const Neuberechnet n = berechnen();
    ansichtszeichnung()(l, z_);
    return n;
}

// With a null loesung the worked solution's views show only the coefficient column on the cleared
// area.
void ansicht_zeichnen(Leinwand& l, const Zustand& z, Ansicht a, const Loesungsdokument* loesung) {
    switch (a) {
    case Ansicht::uebersicht:
        uebersicht_rendern(l, z);
        return;
    case Ansicht::bild_3d:
    case Ansicht::bild_3d_sichtbar:
        // The image clears the area itself.
        bild_3d_zeichnen(l, z);
        return;
    case Ansicht::zeittabelle:
    case Ansicht::frequenztabelle:
    case Ansicht::loesungsweg:
    case Ansicht::loesungsweg_sprung:
        break;
    }
    // Clearing comes first, or it would wipe out the column drawn next.
    zeichenflaeche_loeschen(l, z);
    koeffizienten_zeichnen(l, z);
    if (a == Ansicht::zeittabelle)
        zeittabelle_zeichnen(l, z);
    else if (a == Ansicht::frequenztabelle)
        frequenztabelle_zeichnen(l, z);
    else if (loesung != nullptr)
        loesung_zeichnen(l, z, *loesung);
}

} // namespace taktomat
