/*
 * Builds the help text from two fixed blocks with one generated line between them. aufruf() starts
 * with the synopsis, adds the names found in ansichtsnamen and closes with the long description,
 * so a view added to that table shows up by itself. The rest is typed by hand and has to follow
 * the parsers, for example the option names that eingang_lesen accepts.
 */
#include "aufruftext.h"

#include "dokument/ansicht.h"

namespace taktomat {

namespace {

// Has to end with a newline, because aufruf() appends the ANSICHT line straight after it. That
// line uses the same indentation of eight blanks as the calls listed here.
constexpr const char* aufruf_kopf =
    "Aufruf: taktomat-export produktform|zeit|frequenz DATEI.DAT\n"
    "        taktomat-export produktform|zeit|frequenz --ausgabe ORDNER DATEI.DAT...\n"
    "        taktomat-export antwort DATEI.DAT --eingang ART [OPTIONEN]\n"
    "        taktomat-export antwort --ausgabe ORDNER DATEI.DAT... --eingang ART [OPTIONEN]\n"
    "        taktomat-export bild ANSICHT DATEI.DAT AUSGABE.png|.svg|.pdf [--dunkel]\n"
    "                        [--skala F] [--toleranz METHODE ART OPTIONEN] [--zuschneiden]\n"
    "        taktomat-export bild ANSICHT --ausgabe ORDNER DATEI.DAT... [--dunkel]\n"
    "                        [--format png|svg|pdf] [--skala F] [--toleranz ...] [--zuschneiden]\n"
    "        taktomat-export partialbruch DATEI.DAT [--sprung]\n"
    "        taktomat-export loesung DATEI.DAT [--format text|markdown|latex | --werte]\n"
    "        taktomat-export entwurf ... AUSGABE.DAT (taktomat-export entwurf --help)\n"
    "        taktomat-export --version\n";
// The leading newline makes an empty line, since aufruf() has already ended the ANSICHT line. The
// numbers in the text, such as k = 0 to 120 or the 401 frequency points, are plain characters:
// nothing ties them to constants like n_eingang and n_freq, so a change there has to be repeated
// here. The same holds for the return values 0, 1 and 2.
constexpr const char* aufruf_rumpf =
    "\n"
    "Liest einen Datensatz (TAKTOMATnn.DAT) wie das Programm und schreibt CSV:\n"
    "  produktform  Nullstellen und Pole mit Vielfachheit, Konstanten, Grade und\n"
    "               die Koeffizienten b, a, c, d\n"
    "  zeit         Impulsantwort g[k] und Sprungantwort h[k] für k = 0 bis 120\n"
    "  frequenz     Frequenzgang an 401 Punkten von f/fs = 0 bis fmax/fs\n"
    "  antwort      Eingangsfolge x(k) und Antwort y(k) des Systems für k = 0 bis 120\n"
    "  partialbruch Partialbruchzerlegung von G(z), mit --sprung von H(z) = G(z)/(1 - z^-1)\n"
    "  loesung      Lösungsweg von G(z) zu g(k) und h(k) als Text, Markdown oder LaTeX;\n"
    "               mit --werte g(k) und h(k) für k = 0 bis 120 aus der geschlossenen Form\n"
    "Die Eingangsfolge von antwort: --eingang impuls, sprung, rampe, exponential\n"
    "(--basis A), sinus oder kosinus (--frequenz F, [--phase GRAD]), rechteck\n"
    "(--laenge L), rechteckfolge (--periode P --laenge L), folge (--werte X0,X1,...),\n"
    "rauschen ([--saat S]) oder chirp (--frequenzen F0,F1); jede mit [--amplitude A]\n"
    "und [--verzoegerung N0]. F = f/fs von 0 bis 0.5.\n"
    "Jede reelle Zahl hat 21 gültige Stellen und \".\" als Dezimaltrennzeichen.\n"
    "\n"
    "bild schreibt eine Ansicht des Programms, mit --dunkel auf dunklem Grund: die\n"
    "Übersichtsgrafik, eine der Wertetabellen, das Pseudo-3D-Bild von |G(z)| mit allen\n"
    "oder nur den sichtbaren Linien oder den Lösungsweg von G(z) zu g(k); mit\n"
    "--zuschneiden ohne den leeren Streifen unter der Grafik (für Dokumente). Die Endung\n"
    "der Ausgabe wählt das Format:\n"
    "  .png  das Bild von 1024 x 740 Pixeln, genau wie im Programm; mit --skala F\n"
    "        (1 bis 8, z. B. 2 oder 2.5) F-mal so groß und scharf neu gezeichnet\n"
    "  .svg  Vektorgrafik, die Texte bleiben Text (durchsuchbar, bearbeitbar)\n"
    "  .pdf  eine Seite in der Größe des Bildes, Schriften eingebettet\n"
    "Mit --toleranz zeichnet die Übersicht das Toleranzschema eines IIR-Entwurfs über\n"
    "das Betragsdiagramm; der Entwurf wird wie bei entwurf genannt, ohne Ausgabe, z. B.\n"
    "--toleranz cauer tiefpass --ordnung 4 --grenze 0.1 --welligkeit 1 --daempfung 40.\n"
    "\n"
    "Mit --ausgabe ORDNER werden alle genannten Dateien in einem Lauf auf allen\n"
    "Prozessorkernen bearbeitet; jede Ausgabe heißt wie ihre Eingabe mit .csv oder der\n"
    "Endung des Bildformats (--format, ohne: png) statt der Endung und gleicht Byte für\n"
    "Byte der eines einzelnen Aufrufs. Eine Datei, die nicht bearbeitet werden kann,\n"
    "wird gemeldet, die übrigen werden geschrieben. Ein fehlender ORDNER wird\n"
    "angelegt.\n"
    "\n"
    "entwurf entwirft ein IIR- oder FIR-Filter oder eine Lehrvorlage und schreibt es als\n"
    "Datensatz; eine vorhandene Datei ersetzt es nur mit --ersetzen.\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 eine Datei war nicht zu gebrauchen oder nicht zu\n"
    "schreiben oder eine Ausgabe enthält nicht endliche Werte (sie wird geschrieben),\n"
    "2 falscher Aufruf, eine Ausgabe ist eine der Eingaben oder ein Bild braucht\n"
    "taktomat-export-maler, das fehlt. Näheres in man taktomat-export.\n";

} // namespace

std::string aufruf() {
    std::string s = aufruf_kopf;
    s += "        ANSICHT:";
    // A blank before the first printed name, a comma before the later ones. It changes after a
    // name has been appended, not once per table entry, so a skipped entry leaves no stray comma:
    // "a", a null entry and "b" give " a, b".
    const char* trenner = " ";
    for (const Ansichtsname& n : ansichtsnamen) {
        // A table entry may have no name; appending a null pointer to a string would be undefined
        // behaviour.
        if (n.name == nullptr) continue;
        s.append(trenner).append(n.name);
        trenner = ", ";
    }
    return s.append("\n").append(aufruf_rumpf);
}

} // namespace taktomat
