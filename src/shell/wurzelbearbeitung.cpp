#include "shell/wurzelbearbeitung.h"

#include "bearbeitung/frequenzablesung.h"
#include "masks/feldpruefung.h"
#include "shell/ablesekasten.h"
#include "shell/zeichenflaeche.h"

#include <QTimer>

#include <cmath>

namespace taktomat {

namespace {

// The pair the handle holds becomes one real root of twice its multiplicity at re, exactly on
// the axis; where the multiplicity field would refuse that, its message is the refusal.
Bearbeitung auf_die_achse(Zustand& z, const Griff& g, Real re) {
    const Feldpruefung<std::uint8_t> v = Int_pruefen(std::to_string(vielfachheit_auf_achse(z, g)));
    if (!v.angenommen()) return v.fehlermeldung;
    return auf_achse_legen(z, g, re);
}

} // namespace

Wurzelbearbeitung::Wurzelbearbeitung(const Bedienumgebung& u) : u_(u) {}

bool Wurzelbearbeitung::druecken(QPointF bild) {
    const int x = static_cast<int>(std::floor(bild.x())),
              y = static_cast<int>(std::floor(bild.y()));
    Zustand& z = u_.dok.zustand();
    const std::optional<Griff> g = treffer(z, x, y);
    if (!g) return false;
    if (!produktform_vollstaendig(z)) {
        u_.melden(text_produktform_unvollstaendig);
        return true;
    }
    griff_ = g;
    anfang_ = {griff_punkt(z, *g), bild.x(), bild.y()};
    zug_vorher_ = z;
    zeiger_ = bild;
    raster_ = true;
    u_.flaeche.fluessig_setzen(true);
    u_.flaeche.setCursor(Qt::ClosedHandCursor);
    u_.flaeche.update();
    return true;
}

void Wurzelbearbeitung::bewegen(QPointF bild, bool raster) {
    if (!griff_) return;
    zeiger_ = bild;
    raster_ = raster;
    if (!zug_offen_) {
        zug_offen_ = true;
        QTimer::singleShot(0, this, [this] { zugschritt(); });
    }
}

void Wurzelbearbeitung::zugschritt() {
    if (!zug_offen_ || !griff_) return;
    zug_offen_ = false;
    const Ebenenpunkt p = zugziel(anfang_, zeiger_.x(), zeiger_.y(), raster_);
    zug_verschieben(zielpunkt(u_.dok.zustand(), *griff_, p));
}

void Wurzelbearbeitung::zug_verschieben(Ebenenpunkt ziel) {
    // The pair is stored with its upper mark's imaginary part: a held mark dragged across
    // the axis is the lower one from now on.
    if (ziel.im < 0) griff_->gespiegelt = !griff_->gespiegelt;
    if (Bearbeitung b = verschieben(u_.dok.zustand(), *griff_, ziel)) {
        // Cannot happen for a complete product form: a move keeps every degree.
        griff_.reset();
        u_.melden(*b);
        return;
    }
    u_.geaendert();
}

bool Wurzelbearbeitung::loslassen(bool einrasten_gewuenscht, bool raster) {
    if (!griff_) return false;
    // A motion not yet applied is applied first, where the pointer was.
    zugschritt();
    if (!griff_) return true;
    Zustand& z = u_.dok.zustand();
    const bool paar = griff_komplex(z, *griff_);
    Ebenenpunkt p = griff_punkt(z, *griff_);
    if (einrasten_gewuenscht) p = einrasten(p, !paar);
    if (paar && landet_auf_achse(p, raster)) {
        // The pair lands on the real axis; refused, the drag is undone with the message.
        if (Bearbeitung b = auf_die_achse(z, *griff_, p.re)) {
            griff_.reset();
            z.datensatz() = zug_vorher_;
            u_.geaendert();
            u_.melden(*b);
            return true;
        }
        u_.geaendert();
    } else if (einrasten_gewuenscht) {
        zug_verschieben(zielpunkt(z, *griff_, p));
    }
    if (!griff_) return true;
    griff_.reset();
    u_.dok.zug_merken(zug_vorher_);
    u_.verlauf_geaendert();
    u_.flaeche.update();
    return true;
}

void Wurzelbearbeitung::aendern(const std::function<Bearbeitung(Zustand&)>& aenderung) {
    if (Bearbeitung b = u_.dok.bearbeiten(aenderung)) {
        u_.melden(*b);
        return;
    }
    u_.geaendert();
    u_.verlauf_geaendert();
}

void Wurzelbearbeitung::kontextaktion_ausfuehren(QPoint pos, Kontextaktion a,
                                                 std::optional<Griff> griff) {
    if (!u_.bedienbar()) return;
    const Ebenenpunkt p = plan_punkt(pos.x(), pos.y());
    // Near the real axis a new root is real; elsewhere it is a pair.
    const bool reell = std::abs(pos.y() - plan_mitte_y) <= fang;
    const std::optional<Griff> g = griff ? griff : treffer(u_.dok.zustand(), pos.x(), pos.y());
    switch (a) {
    case Kontextaktion::pol_einfuegen:
    case Kontextaktion::nullstelle_einfuegen: {
        const Wurzelart art =
            a == Kontextaktion::pol_einfuegen ? Wurzelart::pol : Wurzelart::nullstelle;
        aendern([&](Zustand& z) { return einfuegen(z, art, p, reell); });
        break;
    }
    case Kontextaktion::entfernen:
        if (g) aendern([&](Zustand& z) { return entfernen(z, *g); });
        break;
    case Kontextaktion::aufteilen:
        if (g) aendern([&](Zustand& z) { return in_paar_aufteilen(z, *g); });
        break;
    case Kontextaktion::plus:
    case Kontextaktion::minus:
        if (g)
            aendern([&](Zustand& z) {
                return vielfachheit_aendern(z, *g, a == Kontextaktion::plus ? 1 : -1);
            });
        break;
    }
}

void Wurzelbearbeitung::tastenschritt(const Griff& g, int dx, int dy, bool fein) {
    if (griff_ || !u_.bedienbar()) return;
    const Zustand& z = u_.dok.zustand();
    const bool paar = griff_komplex(z, g);
    // A real root moves along the axis only.
    if (!paar && dx == 0) return;
    const Ebenenpunkt p = zielpunkt(z, g, tastenziel(griff_punkt(z, g), dx, dy, fein));
    // A pair stepped onto the axis's catch distance lands on it, as a released drag does.
    if (paar && landet_auf_achse(p, true)) {
        aendern([&](Zustand& n) { return auf_die_achse(n, g, p.re); });
        return;
    }
    aendern([&](Zustand& n) { return verschieben(n, g, p); });
}

void Wurzelbearbeitung::ueberlagerung_zeichnen(Leinwand& l) const {
    if (!griff_) return;
    const Ebenenpunkt w = griff_punkt(u_.dok.zustand(), *griff_);
    const QPoint zeiger(static_cast<int>(std::floor(zeiger_.x())),
                        static_cast<int>(std::floor(zeiger_.y())));
    textkasten(l, u_.dok.zustand(), wurzel_zeilen(w.re, w.im), zeiger + QPoint(14, 14));
}

} // namespace taktomat
