#include "shell/direktbedienung.h"

#include "bearbeitung/frequenzablesung.h"
#include "bearbeitung/geometrie.h"
#include "graphics/leinwand.h"
#include "masks/feldpruefung.h"
#include "shell/zeichenflaeche.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace taktomat {

const char* const tooltip_plan =
    "Pole und Nullstellen mit der Maus ziehen · Rechtsklick: einfügen/entfernen · Strg+Z: "
    "rückgängig";
const char* const tooltip_diagramme =
    "Frequenz-Cursor: | G | und φ beim Punkt unter dem Mauszeiger, mit den Zeigern von den "
    "Null- und Polstellen zu e^jΩ im Plan · Pfeiltasten: ein Punkt weiter · Esc: ausblenden";

namespace {

QPoint qpunkt(Pixel p) {
    return {p.x, p.y};
}

// The plan's square in pixels: a dragged mark stops at its edge.
QPoint auf_plan(QPoint p) {
    return {std::clamp(p.x(), plan_mitte_x - plan_rand, plan_mitte_x + plan_rand),
            std::clamp(p.y(), plan_mitte_y - plan_rand, plan_mitte_y + plan_rand)};
}

QFont readout_schrift() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The box of text lines with its top-left corner near `nahe`, kept inside the canvas.
QRect kasten_rechteck(const std::vector<std::string>& zeilen, QPoint nahe) {
    const QFontMetrics m(readout_schrift());
    int breite = 0;
    for (const std::string& s : zeilen)
        breite = std::max(breite, m.horizontalAdvance(QString::fromStdString(s)));
    const int w = breite + 10, h = m.height() * static_cast<int>(zeilen.size()) + 6;
    const int x = std::clamp(nahe.x(), 0, Leinwand::breite - w - 1);
    const int y = std::clamp(nahe.y(), 0, Leinwand::hoehe - h - 1);
    return {x, y, w + 1, h + 1};
}

void textkasten(Leinwand& l, const Zustand& z, const std::vector<std::string>& zeilen,
                QPoint nahe) {
    const QFontMetrics m(readout_schrift());
    const QRect r = kasten_rechteck(zeilen, nahe);
    l.stiftfarbe_setzen(farbe_cursor);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.pinselfarbe_setzen(fensterfarbe(z));
    l.pinselart_setzen(Pinselart::voll);
    l.Rectangle(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    l.pinselart_setzen(Pinselart::leer);
    l.schriftfarbe_setzen(z.farbe_vordergrund);
    for (std::size_t k = 0; k < zeilen.size(); ++k)
        l.TextOut(r.x() + 5, r.y() + 3 + static_cast<int>(k) * m.height(), zeilen[k]);
}

// Where the cursor's readout stands: beside the charts for a cursor set there, beside the
// plan for one set on the circle.
QPoint ablesung_ort(bool am_kreis, QPoint zeiger) {
    return am_kreis ? QPoint(440, zeiger.y() - 40) : QPoint(440, zeiger.y() + 16);
}

// The plan's square and the charts' frames, in which each tooltip stays up.
QRect plan_rechteck() {
    return {plan_mitte_x - plan_rand, plan_mitte_y - plan_rand, 2 * plan_rand + 1,
            2 * plan_rand + 1};
}

QRect diagramme_rechteck() {
    return {diagramm_links, betrag_diagramm.oben, diagramm_rechts - diagramm_links,
            phase_diagramm.unten - betrag_diagramm.oben};
}

void punkt_fuellen(Leinwand& l, QPoint c) {
    l.stiftfarbe_setzen(farbe_cursor);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.pinselfarbe_setzen(farbe_cursor);
    l.pinselart_setzen(Pinselart::voll);
    l.Ellipse(c.x() - 3, c.y() - 3, c.x() + 4, c.y() + 4);
    l.pinselart_setzen(Pinselart::leer);
}

// A line with both end pixels.
void strecke(Leinwand& l, QPoint von, QPoint bis) {
    l.MoveTo(von.x(), von.y());
    l.LineTo(bis.x(), bis.y());
    l.LineTo(bis.x() + 1, bis.y());
}

} // namespace

Direktbedienung::Direktbedienung(QWidget& fenster, Dokument& dokument, Zeichenflaeche& flaeche,
                                 Meldungen& meldungen, std::function<bool()> bedienbar,
                                 std::function<void()> geaendert,
                                 std::function<void()> verlauf_geaendert)
    : QObject(&fenster), dok_(dokument), flaeche_(flaeche), meldungen_(meldungen),
      bedienbar_(std::move(bedienbar)), geaendert_(std::move(geaendert)),
      verlauf_geaendert_(std::move(verlauf_geaendert)) {
    flaeche_.setMouseTracking(true);
    flaeche_.installEventFilter(this);
    flaeche_.ueberlagerung_hinzufuegen([this](Leinwand& l) { ueberlagerung_zeichnen(l); });
    auto kuerzel = [&](QKeySequence k, auto f) {
        auto* s = new QShortcut(k, &fenster);
        connect(s, &QShortcut::activated, this, f);
        return s;
    };
    // The keys of the cursor only act while it is shown; otherwise they belong to the controls.
    links_ = kuerzel(QKeySequence(Qt::Key_Left), [this] {
        if (cursor_) cursor_setzen(std::max(0, *cursor_ - 1));
    });
    rechts_ = kuerzel(QKeySequence(Qt::Key_Right), [this] {
        if (cursor_) cursor_setzen(std::min(n_freq, *cursor_ + 1));
    });
    escape_ = kuerzel(QKeySequence(Qt::Key_Escape), [this] { cursor_setzen(std::nullopt); });
    cursor_setzen(std::nullopt);
}

bool Direktbedienung::eventFilter(QObject* o, QEvent* e) {
    if (o != &flaeche_) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        mit_fehlerbericht(meldungen_, [&] { druecken(static_cast<QMouseEvent*>(e)); });
        return true;
    case QEvent::MouseMove:
        mit_fehlerbericht(meldungen_, [&] {
            bewegen(flaeche_.bildpunkt(static_cast<QMouseEvent*>(e)->position()));
        });
        return true;
    case QEvent::MouseButtonRelease:
        mit_fehlerbericht(meldungen_, [&] { loslassen(static_cast<QMouseEvent*>(e)); });
        // The drag is over: the screen shows the newest picture again at once.
        if (!griff_) flaeche_.fluessig_setzen(false);
        return true;
    case QEvent::ContextMenu: {
        auto* c = static_cast<QContextMenuEvent*>(e);
        mit_fehlerbericht(meldungen_, [&] {
            kontextmenue(flaeche_.bildpunkt(QPointF(c->pos())), c->globalPos());
        });
        return true;
    }
    case QEvent::ToolTip:
        tooltip_zeigen(static_cast<QHelpEvent*>(e));
        return true;
    case QEvent::Leave:
        if (!griff_ && !kreis_zug_) cursor_setzen(std::nullopt);
        return false;
    default:
        return false;
    }
}

void Direktbedienung::melden(const std::string& text) {
    meldungen_.melden(text, Meldungsart::fehler, Knoepfe::ok);
}

void Direktbedienung::druecken(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !bedienbar_()) return;
    const QPoint pos = flaeche_.bildpunkt(e->position());
    Zustand& z = dok_.zustand();
    if (const std::optional<Griff> g = treffer(z, pos.x(), pos.y())) {
        if (!produktform_vollstaendig(z)) {
            melden(text_produktform_unvollstaendig);
            return;
        }
        griff_ = g;
        versatz_ = qpunkt(plan_pixel(griff_punkt(z, *g).re, griff_punkt(z, *g).im)) - pos;
        zug_vorher_ = z;
        zug_ziel_ = pos;
        flaeche_.fluessig_setzen(true);
        flaeche_.setCursor(Qt::ClosedHandCursor);
        flaeche_.update();
        return;
    }
    // The cursor's point on the unit circle: pressing near the circle takes it.
    const Ebenenpunkt q = plan_punkt(pos.x(), pos.y());
    const Real radius = plan_pixel_je_einheit * std::hypot(q.re, q.im);
    if (im_plan(pos.x(), pos.y()) && std::fabs(radius - plan_pixel_je_einheit) <= fang) {
        kreis_zug_ = true;
        cursor_am_kreis_ = true;
        cursor_setzen(frequenzpunkt_am_kreis(z, q, cursor_.value_or(0)));
    }
}

void Direktbedienung::bewegen(QPoint pos) {
    zeiger_ = pos;
    if (griff_) {
        zug_ziel_ = pos;
        if (!zug_offen_) {
            zug_offen_ = true;
            QTimer::singleShot(0, this, [this] { zugschritt(); });
        }
        return;
    }
    const Zustand& z = dok_.zustand();
    if (kreis_zug_) {
        const Ebenenpunkt q = plan_punkt(pos.x(), pos.y());
        if (q.re != 0 || q.im != 0)
            cursor_setzen(frequenzpunkt_am_kreis(z, q, cursor_.value_or(0)));
        return;
    }
    zeiger_anpassen(pos);
    if (!bedienbar_()) return;
    if (const std::optional<Diagramm> d = diagramm_bei(pos.x(), pos.y())) {
        cursor_am_kreis_ = false;
        cursor_setzen(frequenzpunkt_bei(*d, pos.x()));
    } else if (cursor_ && !(cursor_am_kreis_ && im_plan(pos.x(), pos.y()))) {
        cursor_setzen(std::nullopt);
    }
}

void Direktbedienung::zeiger_anpassen(QPoint pos) {
    const bool aktiv = bedienbar_();
    const char* tipp = "";
    if (aktiv && im_plan(pos.x(), pos.y())) tipp = tooltip_plan;
    if (aktiv && diagramm_bei(pos.x(), pos.y())) tipp = tooltip_diagramme;
    if (flaeche_.toolTip() != QString::fromUtf8(tipp)) flaeche_.setToolTip(QString::fromUtf8(tipp));
    // A tooltip shown for another area goes when the pointer leaves that area.
    if (QToolTip::isVisible() && QToolTip::text() != flaeche_.toolTip()) QToolTip::hideText();
    if (aktiv && treffer(dok_.zustand(), pos.x(), pos.y()))
        flaeche_.setCursor(Qt::OpenHandCursor);
    else
        flaeche_.unsetCursor();
}

void Direktbedienung::tooltip_zeigen(QHelpEvent* h) {
    const QString text = flaeche_.toolTip();
    const QPoint pos = flaeche_.bildpunkt(QPointF(h->pos()));
    if (text.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    if (im_plan(pos.x(), pos.y())) {
        QToolTip::showText(h->globalPos(), text, &flaeche_,
                           flaeche_.fensterrechteck(plan_rechteck()));
        return;
    }
    // Over the charts the tip stands below the cursor's readout, never over its lines.
    QPoint ort = pos;
    if (cursor_) {
        const QRect r = kasten_rechteck(ablesung_zeilen(frequenz_ablesen(dok_.zustand(), *cursor_)),
                                        ablesung_ort(cursor_am_kreis_, zeiger_));
        ort.setY(std::max(pos.y(), r.bottom() + 4));
    }
    QToolTip::showText(flaeche_.mapToGlobal(flaeche_.fensterpunkt(ort)), text, &flaeche_,
                       flaeche_.fensterrechteck(diagramme_rechteck()));
}

void Direktbedienung::zugschritt() {
    if (!zug_offen_ || !griff_) return;
    zug_offen_ = false;
    const QPoint ziel = auf_plan(zug_ziel_ + versatz_);
    zug_verschieben(zielpunkt(dok_.zustand(), *griff_, plan_punkt(ziel.x(), ziel.y())));
}

void Direktbedienung::zug_verschieben(Ebenenpunkt ziel) {
    if (Bearbeitung b = verschieben(dok_.zustand(), *griff_, ziel)) {
        // Cannot happen for a complete product form: a move keeps every degree.
        griff_.reset();
        melden(*b);
        return;
    }
    geaendert_();
}

void Direktbedienung::loslassen(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (kreis_zug_) {
        kreis_zug_ = false;
        return;
    }
    if (!griff_) return;
    zugschritt();
    if (!griff_) return;
    Zustand& z = dok_.zustand();
    const bool paar = griff_komplex(z, *griff_);
    Ebenenpunkt p = griff_punkt(z, *griff_);
    if (e->modifiers() & Qt::ShiftModifier) p = einrasten(p, !paar);
    if (paar && auf_achse(p)) {
        // The pair lands on the real axis as one real root of twice its multiplicity; where
        // the multiplicity field would refuse that, the drag is undone with its message.
        const Feldpruefung<std::uint8_t> v =
            Int_pruefen(std::to_string(vielfachheit_auf_achse(z, *griff_)));
        Bearbeitung b = v.fehlermeldung;
        if (v.angenommen()) b = auf_achse_legen(z, *griff_, p.re);
        if (b) {
            griff_.reset();
            z.datensatz() = zug_vorher_;
            geaendert_();
            melden(*b);
            zeiger_anpassen(flaeche_.bildpunkt(e->position()));
            return;
        }
        geaendert_();
    } else if (e->modifiers() & Qt::ShiftModifier) {
        zug_verschieben(zielpunkt(z, *griff_, p));
    }
    if (!griff_) return;
    griff_.reset();
    dok_.zug_merken(zug_vorher_);
    verlauf_geaendert_();
    zeiger_anpassen(flaeche_.bildpunkt(e->position()));
    flaeche_.update();
}

void Direktbedienung::aendern(const std::function<Bearbeitung(Zustand&)>& aenderung) {
    if (Bearbeitung b = dok_.bearbeiten(aenderung)) {
        melden(*b);
        return;
    }
    geaendert_();
}

QMenu* Direktbedienung::kontextmenue_bauen(QPoint pos) {
    auto* menue = new QMenu(&flaeche_);
    auto eintrag = [&](const char* text, Kontextaktion a) {
        menue->addAction(QString::fromUtf8(text), this, [this, pos, a] {
            mit_fehlerbericht(meldungen_, [&] { kontextaktion_ausfuehren(pos, a); });
        });
    };
    eintrag("Pol hier einfügen", Kontextaktion::pol_einfuegen);
    eintrag("Nullstelle hier einfügen", Kontextaktion::nullstelle_einfuegen);
    if (const std::optional<Griff> g = treffer(dok_.zustand(), pos.x(), pos.y())) {
        menue->addSeparator();
        eintrag("Entfernen", Kontextaktion::entfernen);
        eintrag("Vielfachheit +1", Kontextaktion::plus);
        eintrag("Vielfachheit \u22121", Kontextaktion::minus);
        if (teilbar(dok_.zustand(), *g)) eintrag("In Paar aufteilen", Kontextaktion::aufteilen);
    }
    return menue;
}

void Direktbedienung::kontextmenue(QPoint pos, QPoint global) {
    if (griff_ || !bedienbar_() || !im_plan(pos.x(), pos.y())) return;
    QMenu* menue = kontextmenue_bauen(pos);
    menue->exec(global);
    menue->deleteLater();
}

void Direktbedienung::kontextaktion_ausfuehren(QPoint pos, Kontextaktion a) {
    if (!bedienbar_()) return;
    const Ebenenpunkt p = plan_punkt(pos.x(), pos.y());
    // Near the real axis a new root is real; elsewhere it is a pair.
    const bool reell = std::abs(pos.y() - plan_mitte_y) <= fang;
    const std::optional<Griff> g = treffer(dok_.zustand(), pos.x(), pos.y());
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

void Direktbedienung::rueckgaengig() {
    if (griff_ || !bedienbar_()) return;
    if (dok_.rueckgaengig()) geaendert_();
    verlauf_geaendert_();
}

void Direktbedienung::wiederholen() {
    if (griff_ || !bedienbar_()) return;
    if (dok_.wiederholen()) geaendert_();
    verlauf_geaendert_();
}

bool Direktbedienung::kann_rueckgaengig() const {
    return !griff_ && bedienbar_() && dok_.kann_rueckgaengig();
}

bool Direktbedienung::kann_wiederholen() const {
    return !griff_ && bedienbar_() && dok_.kann_wiederholen();
}

void Direktbedienung::cursor_setzen(std::optional<int> punkt) {
    const bool geaendert = punkt != cursor_;
    cursor_ = punkt;
    if (!punkt) cursor_am_kreis_ = false;
    for (QShortcut* s : {links_, rechts_, escape_})
        if (s) s->setEnabled(punkt.has_value());
    if (geaendert) flaeche_.update();
}

void Direktbedienung::ueberlagerung_zeichnen(Leinwand& l) const {
    if (!bedienbar_()) return;
    const Zustand& z = dok_.zustand();

    if (cursor_) {
        const int i = *cursor_;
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

        textkasten(l, z, ablesung_zeilen(a), ablesung_ort(cursor_am_kreis_, zeiger_));
    }

    if (griff_) {
        const Ebenenpunkt w = griff_punkt(z, *griff_);
        textkasten(l, z, wurzel_zeilen(w.re, w.im), zeiger_ + QPoint(14, 14));
    }
}

} // namespace taktomat
