/*
 * Turns the data set into the window's caption and a spoken description of the drawing, and labels
 * the controls of the bottom bar. The two text functions only build and return UTF-8 strings,
 * sharing the helpers that trim blanks and format numbers. leiste_beschriften works on the widgets
 * themselves, which must already exist and lie in one window, as Qt's Tab order requires.
 */
#include "shell/beschriftung.h"

#include "model/zahltext.h"
#include "model/zeichensatz.h"
#include "shell/steuerelemente.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace taktomat {

namespace {

std::string ohne_randblanks(std::string s) {
    const auto anfang = s.find_first_not_of(' ');
    // Text of blanks alone has to end here, since substr from npos would throw. Otherwise "  ab "
    // gives first 2, last 3 and so a length of 2.
    if (anfang == std::string::npos) return {};
    return s.substr(anfang, s.find_last_not_of(' ') - anfang + 1);
}

std::string zahl(Real x) {
    return ohne_randblanks(text_fest(x, 1, 4));
}

// The roots of one side as words: "0.5000 plus j 0.3000, doppelt".
std::string wurzeln_text(int n, const Wurzeln& re, const Wurzeln& im, const Vielfachheiten& v) {
    if (n == 0) return "keine";
    std::string t;
    for (int i = 0; i < n; ++i) {
        if (i > 0) t += "; ";
        t += zahl(re[i]);
        // The sign becomes a word and the magnitude follows it: -0.3 is written as "minus j" and
        // then 0.3. A real root gets no j part.
        if (im[i] != 0)
            t += (im[i] < 0 ? " minus j " : " plus j ") + zahl(im[i] < 0 ? -im[i] : im[i]);
        // A simple root carries no multiplicity; a value of 2 adds ", 2-fach".
        if (v[i] > 1) t += ", " + std::to_string(v[i]) + "-fach";
    }
    return t;
}

} // namespace

std::string fenstertitel_text(int datensatz_nr, const std::string& kenntext_utf8) {
    std::string t = "TAKTOMAT – ";
    // Any number outside 1 to 99, such as 0, is left out of the caption.
    if (datensatz_nr >= 1 && datensatz_nr <= 99) t += text_nummer(datensatz_nr) + " ";
    t += ohne_randblanks(kenntext_utf8);
    t += "[*]      [ NUR FÜR KAUSALE FUNKTIONEN ]      Version ";
    t += TAKTOMAT_VERSION;
    return t;
}

std::string zeichnung_beschreibung(const Zustand& z) {
    std::string t;
    if (z.datensatz_nr >= 1 && z.datensatz_nr <= 99)
        t += "Datensatz " + text_nummer(z.datensatz_nr) + ", ";
    // The Kenntext in the Zustand is CP1252 and is converted here, while fenstertitel_text expects
    // its caller to pass UTF-8.
    t += "Kenntext " + ohne_randblanks(cp1252_nach_utf8(z.kenntext)) + ". ";
    t += "G(z) in Produktform: Zählerkonstante " + zahl(z.Qz) + ", Nullstellen " +
         wurzeln_text(z.Nz, z.zo_re, z.zo_im, z.vo) + "; Nennerkonstante " + zahl(z.Qn) +
         ", Polstellen " + wurzeln_text(z.Nn, z.zp_re, z.zp_im, z.vp) + ".";
    return t;
}

void leiste_beschriften(Steuerelemente& st) {
    struct Eintrag {
        QWidget* w;
        const char* name;
        const char* tipp;
    };
    // The order of the rows is the Tab order, because the loop below chains each control to the
    // one before it.
    const Eintrag eintraege[] = {
        {st.CBnzeit, "Abtastperioden N zeit",
         "Anzahl der Abtastperioden im Zeitverhalten (Alt+↓ öffnet die Liste)"},
        {st.CBfmax, "f max / f s",
         "Größte Frequenz des Frequenzgangs, bezogen auf die Abtastfrequenz (Alt+↓)"},
        {st.CBeinwahl, "Datensatz",
         "Eingabeform wählen, Datensatz speichern, einlesen oder löschen, Filterentwurf (Alt+↓)"},
        {st.CBwahl, "Anzeige",
         "Ansicht wählen: Übersicht, Wertetabellen, 3D-Bild, Lösungsweg (Alt+↓)"},
        {st.Btabende, "Zurück zur Übersichtsgrafik", "Zurück zur Übersichtsgrafik"},
        {st.Bhintergrund, "Bild invertieren", "Hintergrund zwischen hell und dunkel umschalten"},
        {st.Bdruck, "Anzeige als BMP-Datei",
         "Den Bildschirm als TAKTOMATnn.BMP im Arbeitsordner speichern (Strg+E: Bild exportieren)"},
        {st.Bende, "Beenden", "TAKTOMAT beenden, nach einer Rückfrage (Alt+F4)"},
    };
    QWidget* vorher = nullptr;
    for (const Eintrag& e : eintraege) {
        e.w->setAccessibleName(QString::fromUtf8(e.name));
        e.w->setToolTip(QString::fromUtf8(e.tipp));
        if (vorher != nullptr) QWidget::setTabOrder(vorher, e.w);
        vorher = e.w;
    }
    // A label names its list for screen readers and for the keyboard.
    st.Label20->setBuddy(st.CBnzeit);
    st.Label21->setBuddy(st.CBfmax);
    st.Label1->setBuddy(st.CBeinwahl);
    st.Label2->setBuddy(st.CBwahl);
    // Has to come last: buddy() is null before the setBuddy calls, and the lists get their
    // tooltips in the loop over the table.
    for (QLabel* l : {st.Label20, st.Label21, st.Label1, st.Label2})
        l->setToolTip(l->buddy()->toolTip());
    // This list is not in the table, so it gets a name here but no tooltip and no place in the Tab
    // chain.
    st.CBdatensaetze->setAccessibleName(QStringLiteral("Datensatzliste"));
}

} // namespace taktomat
