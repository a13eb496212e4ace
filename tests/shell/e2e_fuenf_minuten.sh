#!/usr/bin/env bash
# End to end: the README's "Five minutes with TAKTOMAT" as printed there, in its order, with
# the real program on its own Xvfb screen (no window manager), driven with xdotool:
#   1. the resonator through the polar mask (Betrag 0.9, Winkel 45, Vielfachheit 1,
#      Kenntext RESONATOR, "Eingabe beenden");
#   2. one of its poles dragged towards the unit circle, Ctrl+Z, Ctrl+Y;
#   3. the frequency cursor over the magnitude chart, Left and Right, Escape;
#   4. the worked solution from the list "Anzeige", " Lösungsweg für " switched to h(k);
#   5. there, Ctrl+S saves as TAKTOMAT01.DAT, " Datensatz einlesen " (from the menu, the
#      bottom bar is hidden in this view) loads it again, Ctrl+Shift+S saves into another
#      folder, Ctrl+O opens a data set file from a third;
#   6. Ctrl+E exports the view as a PDF.
# With $E2E_BILDER (a folder) the screenshot after each step is kept there.
# Usage: e2e_fuenf_minuten.sh <path of taktomat> <a data set file>. Exit 77 (skipped) when
# Xvfb is not installed.
set -u

programm=$1
vorlage=$2
source "$(dirname "$0")/xvfb_sitzung.sh" head

programm_starten "$programm"

kopie() { [ -n "${E2E_BILDER:-}" ] && cp "$arbeit/shot.png" "$E2E_BILDER/$1"; }
datei_warten() { # <path>
    for _ in $(seq 50); do [ -s "$1" ] && return 0; sleep 0.1; done
    abbrechen "$1 fehlt"
}
# Whether a picture pixel of a new screenshot is the foreground (black).
schwarz() { bild; [ "$(farbe "$1" "$2")" = 000000 ] && echo ja || echo nein; }
# Types into a mask field after a click on it, replacing what it holds.
eintragen() { # <x> <y> <text>
    maus "$1" "$2" click 1
    sleep 0.2
    xdotool key ctrl+a
    xdotool type --delay 20 -- "$3"
}

# 1. In the list "Datensatz" " G(z) Produktform [polar]"; the first pole row: Betrag 0.9,
# then by Tab Winkel 45 and Vielfachheit 1; the Kenntext; "Eingabe beenden".
datensatzmenue produktform_polar
eintragen 680 306 "0.9"
xdotool key Tab
xdotool type --delay 20 "45"
xdotool key Tab
xdotool type --delay 20 "1"
xdotool key Tab
sleep 0.3
eintragen 600 562 "RESONATOR"
xdotool key Tab
sleep 0.3
bild
kopie 1_maske.png
maus 790 613 click 1
sleep 1
pruefen "Titel nach der Maske" "TAKTOMAT – RESONATOR" "$(titel_warten "TAKTOMAT – RESONATOR")"
# The pole 0.9 e^(j45°) = 0.636 + j0.636 in the plan (100 pixels per unit about 287, 169).
pruefen "Polkreuz aus der Maske" ja "$(schwarz 351 105)"
kopie 1_uebersicht.png

# 2. Drag the upper pole towards the unit circle, to about 0.69 + j0.69; Ctrl+Z, Ctrl+Y.
ziehen "351 105" "352 104" "353 103" "355 101" "356 100"
pruefen "Polkreuz nach dem Ziehen" ja "$(schwarz 356 100)"
pruefen "Spiegelbild nach dem Ziehen" ja "$(schwarz 356 238)"
kopie 2_gezogen.png
xdotool key ctrl+z
sleep 0.5
pruefen "Polkreuz nach Strg+Z" ja "$(schwarz 351 105)"
xdotool key ctrl+y
sleep 0.5
pruefen "Polkreuz nach Strg+Y" ja "$(schwarz 356 100)"

# 3. The frequency cursor over the magnitude chart: its orange line at the pointer; Right
# and Left step it, Escape hides it.
cursor_x() { # the picture column of the cursor's line through the magnitude chart, or nichts
    local x
    bild
    x=$(convert "$arbeit/shot.png" -crop "$(ausschnitt 290 1 724 200)" +repage txt:- |
        grep -i "#FF8C00" | head -n1 | cut -d, -f1)
    if [ -n "$x" ]; then echo $((x + 724)); else echo nichts; fi
}
maus 850 200
sleep 0.5
x0=$(cursor_x)
pruefen "Frequenz-Cursor am Zeiger" 1 "$([ "$x0" != nichts ] && [ $((x0 - 850)) -le 2 ] && [ $((850 - x0)) -le 2 ] && echo 1)"
kopie 3_cursor.png
for _ in $(seq 10); do xdotool key Right; done
sleep 0.3
x1=$(cursor_x)
xdotool key Left
sleep 0.3
x2=$(cursor_x)
pruefen "Rechts, dann Links" 1 "$([ "$x1" != nichts ] && [ "$x2" != nichts ] && [ "$x1" -gt "$x0" ] && [ "$x2" -lt "$x1" ] && echo 1)"
xdotool key Escape
sleep 0.3
pruefen "Frequenz-Cursor nach Escape" nichts "$(cursor_x)"

# 4. In the list "Anzeige" "Lösungsweg g(k), h(k)", then " Lösungsweg für " on h(k).
auswaehlen 615 696 4
maus 940 660 click 1
sleep 1
bild
kopie 4_loesungsweg.png
pruefen "Ansicht Lösungsweg: Rahmen des Plans weg" nein "$(schwarz 433 100)"

# 5. Ctrl+S in this view: both boxes, TAKTOMAT01.DAT holds the resonator.
xdotool key ctrl+s
box_bestaetigen "Bestätigen"
box_bestaetigen "Bestätigen"
datei_warten "$ordner/TAKTOMAT01.DAT"
pruefen "Kenntext in TAKTOMAT01.DAT" RESONATOR "$(head -n1 "$ordner/TAKTOMAT01.DAT" | tr -d '\r')"
pruefen "Titel nach Strg+S" "TAKTOMAT – 01 RESONATOR" "$(titel_warten "TAKTOMAT – 01")"
bild
kopie 5_gespeichert.png
pruefen "nach Strg+S im Lösungsweg" nein "$(schwarz 433 100)"

# " Datensatz einlesen " from the menu (F10, its access key e): the list over the view,
# TAKTOMAT01.DAT its only entry; the loaded data set in the same view.
xdotool key F10
sleep 0.5
xdotool key e
sleep 0.5
bild
kopie 5_liste.png
auswaehlen 256 161 0
sleep 0.5
pruefen "Titel nach dem Einlesen" "TAKTOMAT – 01 RESONATOR" "$(titel_warten "TAKTOMAT – 01")"
bild
kopie 5_eingelesen.png
pruefen "eingelesen im Lösungsweg" nein "$(schwarz 433 100)"

# Ctrl+Shift+S into another folder under another name: the path typed into the dialog.
mkdir "$arbeit/anderswo"
xdotool key ctrl+shift+s
dialog=$(fenster_warten '^Datensatz speichern unter$')
[ -n "$dialog" ] || abbrechen "kein Dialog nach Strg+Umschalt+S"
sleep 0.5
xdotool windowfocus --sync "$dialog" key ctrl+a
xdotool type --delay 20 "$arbeit/anderswo/RESONATOR.DAT"
xdotool key Return
datei_warten "$arbeit/anderswo/RESONATOR.DAT"
pruefen "unter anderem Namen gespeichert" "$(cat "$ordner/TAKTOMAT01.DAT")" \
    "$(cat "$arbeit/anderswo/RESONATOR.DAT")"
xdotool windowfocus --sync "$fenster"

# Ctrl+O: a data set file from a third folder.
mkdir "$arbeit/dritter"
cp "$vorlage" "$arbeit/dritter/BEISPIEL.DAT"
xdotool key ctrl+o
dialog=$(fenster_warten '^Datensatz öffnen$')
[ -n "$dialog" ] || abbrechen "kein Dialog nach Strg+O"
sleep 0.5
xdotool windowfocus --sync "$dialog" type --delay 20 "$arbeit/dritter/BEISPIEL.DAT"
xdotool key Return
pruefen "Titel nach Strg+O" "TAKTOMAT – $(head -n1 "$vorlage" | tr -d '\r')" \
    "$(titel_warten "TAKTOMAT – $(head -n1 "$vorlage" | tr -d '\r')")"
xdotool windowfocus --sync "$fenster"
sleep 0.5
bild
kopie 5_geoeffnet.png

# 6. Ctrl+E: PDF as the file type, then a name; the view as a one-page PDF.
xdotool key ctrl+e
dialog=$(fenster_warten '^Bild exportieren$')
[ -n "$dialog" ] || abbrechen "kein Dialog nach Strg+E"
sleep 0.5
# From the name field Tab leads to the file type list, where End picks its last type, PDF;
# back in the name field, the name without its ending.
xdotool windowfocus --sync "$dialog" key Tab End
sleep 0.3
bild
kopie 6_dateityp.png
xdotool key shift+Tab ctrl+a
xdotool type --delay 20 "$ordner/loesungsweg"
sleep 0.3
bild
kopie 6_name.png
xdotool key Return
datei_warten "$ordner/loesungsweg.pdf"
pruefen "PDF" "%PDF" "$(head -c 4 "$ordner/loesungsweg.pdf")"
xdotool windowfocus --sync "$fenster" 2>/dev/null

if [ "$fehler" -ne 0 ]; then
    ls -la "$ordner" >&2
    cat "$arbeit/programm.log" >&2
fi
exit "$fehler"
