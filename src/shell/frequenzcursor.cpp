#include "shell/frequenzcursor.h"

#include "bearbeitung/frequenzablesung.h"
#include "shell/ablesekasten.h"
#include "shell/zeichenflaeche.h"

#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace taktomat {

Frequenzcursor::Frequenzcursor(const Bedienumgebung& u, QWidget& fenster) : u_(u) {
    auto kuerzel = [&](QKeySequence k, auto f) {
        auto* s = new QShortcut(k, &fenster);
        connect(s, &QShortcut::activated, this, f);
        return s;
    };
    // The keys of the cursor only act while it is shown; otherwise they belong to the controls.
    links_ = kuerzel(QKeySequence(Qt::Key_Left), [this] { schritt(-1); });
    rechts_ = kuerzel(QKeySequence(Qt::Key_Right), [this] { schritt(1); });
    escape_ = kuerzel(QKeySequence(Qt::Key_Escape), [this] { zeigen(std::nullopt); });
    zeigen(std::nullopt);
}

void Frequenzcursor::zeigen(std::optional<int> punkt) {
    const bool anders = punkt != punkt_;
    punkt_ = punkt;
    if (!punkt) am_kreis_ = false;
    for (QShortcut* s : {links_, rechts_, escape_})
        if (s) s->setEnabled(punkt.has_value());
    if (anders) u_.flaeche.update();
}

void Frequenzcursor::setzen(std::optional<int> punkt, int ablesung_y) {
    am_kreis_ = false;
    ablesung_y_ = ablesung_y;
    zeigen(punkt);
}

void Frequenzcursor::schritt(int d) {
    if (punkt_) zeigen(std::clamp(*punkt_ + d, 0, n_freq));
}

bool Frequenzcursor::druecken(QPoint pos) {
    const Ebenenpunkt q = plan_punkt(pos.x(), pos.y());
    const Real radius = plan_pixel_je_einheit * std::hypot(q.re, q.im);
    if (!im_plan(pos.x(), pos.y()) || std::fabs(radius - plan_pixel_je_einheit) > fang)
        return false;
    kreis_zug_ = true;
    am_kreis_ = true;
    ablesung_y_ = pos.y();
    zeigen(frequenzpunkt_am_kreis(u_.dok.zustand(), q, punkt_.value_or(0)));
    return true;
}

void Frequenzcursor::bewegen(QPoint pos) {
    zeiger(pos);
    if (kreis_zug_) {
        const Ebenenpunkt q = plan_punkt(pos.x(), pos.y());
        if (q.re != 0 || q.im != 0)
            zeigen(frequenzpunkt_am_kreis(u_.dok.zustand(), q, punkt_.value_or(0)));
        return;
    }
    if (const std::optional<Diagramm> d = diagramm_bei(pos.x(), pos.y())) {
        am_kreis_ = false;
        zeigen(frequenzpunkt_bei(*d, pos.x()));
    } else if (punkt_ && !(am_kreis_ && im_plan(pos.x(), pos.y()))) {
        zeigen(std::nullopt);
    }
}

QPoint Frequenzcursor::ablesung_ort() const {
    // Beside the charts for a cursor set there, beside the plan for one set on the circle.
    return am_kreis_ ? QPoint(440, ablesung_y_ - 40) : QPoint(440, ablesung_y_ + 16);
}

QRect Frequenzcursor::ablesung_rechteck() const {
    if (!punkt_) return {};
    return kasten_rechteck(ablesung_zeilen(frequenz_ablesen(u_.dok.zustand(), *punkt_)),
                           ablesung_ort());
}

std::string Frequenzcursor::ansage() const {
    if (!punkt_) return "Frequenz-Cursor ausgeblendet";
    // The computed values, without the lines of the geometric reading.
    const Frequenzablesung a = frequenz_ablesen(u_.dok.zustand(), *punkt_);
    const std::vector<std::string> zeilen = ablesung_zeilen(a);
    const std::size_t n = a.db_modus && a.art != Frequenzpunkt::pol ? 4 : 3;
    std::string text = "Frequenz-Cursor: ";
    for (std::size_t k = 0; k < std::min(n, zeilen.size()); ++k) {
        if (k > 0) text += "; ";
        text += zeilen[k];
    }
    return text;
}

void Frequenzcursor::ueberlagerung_zeichnen(Leinwand& l) const {
    if (!punkt_) return;
    const Zustand& z = u_.dok.zustand();
    const int i = *punkt_;
    const Frequenzablesung a = frequenz_ablesen(z, i);
    // The line through both charts and the dots on the curves.
    l.stiftfarbe_setzen(farbe_cursor);
    const int xb = frequenz_x(Diagramm::betrag, i), xp = frequenz_x(Diagramm::phase, i);
    strecke(l, {xb, linie_oben(Diagramm::betrag)}, {xb, linie_unten(Diagramm::betrag)});
    strecke(l, {xp, linie_oben(Diagramm::phase)}, {xp, linie_unten(Diagramm::phase)});
    punkt_fuellen(l, {xb, betrag_y(z, i)});
    punkt_fuellen(l, {xp, phase_y(z, i)});

    // In the plan: e^{jΩ} and the vectors from every drawn root to it, solid from the
    // zeros, dotted from the poles.
    const QPoint e = qpunkt(plan_pixel(std::cos(a.omega), std::sin(a.omega)));
    auto vektoren = [&](const Wurzeln& re, const Wurzeln& im, const Vielfachheiten& v,
                        Stiftart art) {
        l.stiftfarbe_setzen(farbe_cursor);
        l.stiftart_setzen(art);
        for (int k = 1; k <= 6; ++k) {
            if (v[k] == 0 || !im_plan_gezeichnet(re[k], im[k])) continue;
            strecke(l, qpunkt(plan_pixel(re[k], im[k])), e);
            if (im[k] != 0) strecke(l, qpunkt(plan_pixel(re[k], -im[k])), e);
        }
        l.stiftart_setzen(Stiftart::durchgezogen);
    };
    // After a failed root search the product form lacks roots: no vectors then.
    if (a.geometrisch) {
        vektoren(z.zo_re, z.zo_im, z.vo, Stiftart::durchgezogen);
        vektoren(z.zp_re, z.zp_im, z.vp, Stiftart::gepunktet);
    }
    punkt_fuellen(l, e);

    textkasten(l, z, ablesung_zeilen(a), ablesung_ort());
}

} // namespace taktomat
