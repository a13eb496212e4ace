/*
 * Builds a menu for one pixel of the plan whose items hand the pixel, the action and the mark
 * settled at build time to wurzeln_, and runs it when the plan can take it.
 */
#include "shell/kontextmenue.h"

#include "shell/zeichenflaeche.h"

#include <QMenu>

namespace taktomat {

Kontextmenue::Kontextmenue(const Bedienumgebung& u, Wurzelbearbeitung& wurzeln)
    : u_(u), wurzeln_(wurzeln) {}

QMenu* Kontextmenue::bauen(QPoint pos, std::optional<Griff> griff) {
    auto* menue = new QMenu(&u_.flaeche);
    // Settled once and copied into every item, so the choice offered below and the action run
    // later refer to the same mark.
    const std::optional<Griff> g = griff ? griff : treffer(u_.dok.zustand(), pos.x(), pos.y());
    auto eintrag = [&](const char* text, Kontextaktion a) {
        menue->addAction(QString::fromUtf8(text), this, [this, pos, a, g] {
            mit_fehlerbericht(u_.meldungen, [&] { wurzeln_.kontextaktion_ausfuehren(pos, a, g); });
        });
    };
    eintrag("Pol hier einfügen", Kontextaktion::pol_einfuegen);
    eintrag("Nullstelle hier einfügen", Kontextaktion::nullstelle_einfuegen);
    if (g) {
        menue->addSeparator();
        eintrag("Entfernen", Kontextaktion::entfernen);
        eintrag("Vielfachheit +1", Kontextaktion::plus);
        eintrag("Vielfachheit \u22121", Kontextaktion::minus);
        if (teilbar(u_.dok.zustand(), *g)) eintrag("In Paar aufteilen", Kontextaktion::aufteilen);
    }
    return menue;
}

bool Kontextmenue::zeigen(QPoint pos, QPoint global, std::optional<Griff> griff) {
    if (wurzeln_.zieht() || !u_.bedienbar() || !im_plan(pos.x(), pos.y())) return false;
    QMenu* menue = bauen(pos, griff);
    menue->exec(global);
    // exec returns once the menu has closed. As a child of the drawing area it would otherwise
    // stay until that goes.
    menue->deleteLater();
    return true;
}

} // namespace taktomat
