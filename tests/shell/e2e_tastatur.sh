#!/usr/bin/env bash
# End to end, keyboard only, with a screen reader's view: the real program on its own Xvfb
# screen with the resonator opened from the command line, and nothing but keys. Shift+Tab from
# the bar's first list enters the drawing area at its last stop; two more reach the frequency
# cursor, whose reading the area's accessible description gives (read over AT-SPI, as a screen
# reader reads it) and which must be the tool's frequency response; Tab chooses the pole pair,
# the arrow keys move it (Shift: fine steps), the Menu key opens the plan's context menu and
# changes its multiplicity, Ctrl+Z undoes that. Screenshots of each step are kept.
# Usage: e2e_tastatur.sh <path of taktomat> <the resonator's data set file>
# <path of taktomat-export>. Exit 77 (skipped) when Xvfb is not installed; without dbus-daemon,
# gdbus or the AT-SPI bus the description is not read and only the screen is checked.
set -u

programm=$1
vorlage=$2
exportprogramm=$3
source "$(dirname "$0")/xvfb_sitzung.sh" cp awk

# A session bus of its own, on which the program finds the accessibility bus.
lesen=nein
dbus_pid=
if command -v dbus-daemon >/dev/null && command -v gdbus >/dev/null &&
    [ -x /usr/libexec/at-spi-bus-launcher ]; then
    dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$arbeit/dbus" 2>/dev/null &&
        lesen=ja
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$arbeit/dbus")
    dbus_pid=$(sed -n 2p "$arbeit/dbus")
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
fi
trap '[ -n "$dbus_pid" ] && kill "$dbus_pid" 2>/dev/null; aufraeumen' EXIT
[ "$lesen" = ja ] || echo "AT-SPI fehlt: die Beschreibung der Grafik wird nicht gelesen."

cp "$vorlage" "$ordner/TAKTOMAT05.DAT"
programm_starten "$programm" TAKTOMAT05.DAT

# The drawing area ("Grafik") in the program's accessibility tree, found from the registry.
a11y=
app=
grafik=
grafik_finden() {
    a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress | sed "s/^('//; s/',)$//")
    kinder() {
        gdbus call --address "$a11y" --dest "$1" --object-path "$2" \
            --method org.a11y.atspi.Accessible.GetChildren 2>/dev/null |
            grep -o "objectpath '[^']*'" | sed "s/objectpath '//; s/'$//"
    }
    app=$(gdbus call --address "$a11y" --dest org.a11y.atspi.Registry \
        --object-path /org/a11y/atspi/accessible/root \
        --method org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | head -n1 | tr -d "'")
    local offen=/org/a11y/atspi/accessible/root p
    for _ in 1 2 3 4 5; do
        local neu=
        for p in $offen; do
            for k in $(kinder "$app" "$p"); do
                if [ "$(eigenschaft "$k" Name)" = Grafik ]; then
                    grafik=$k
                    return 0
                fi
                neu="$neu $k"
            done
        done
        offen=$neu
    done
    return 1
}
eigenschaft() { # <object path> <property>
    gdbus call --address "$a11y" --dest "$app" --object-path "$1" \
        --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$2" 2>/dev/null |
        sed "s/^(<'//; s/'>,)$//"
}
# What a screen reader reads as the drawing area's description now.
beschreibung() { eigenschaft "$grafik" Description; }
# The description begins with the text: ja or nein, and the description on a mismatch.
beginnt() { # <text>
    local b
    b=$(beschreibung)
    if [ "${b#"$1"}" != "$b" ]; then echo ja; else echo "nein: $b"; fi
}
if [ "$lesen" = ja ]; then
    for _ in $(seq 30); do grafik_finden && break; sleep 0.2; done
    [ -n "$grafik" ] || abbrechen "die Grafik ist im Baum der Barrierefreiheit nicht zu finden"
fi

taste() { xdotool key --delay 30 "$@"; sleep 0.4; }
schuss() { bild; cp "$arbeit/shot.png" "${E2E_BILD:-/tmp}/e2e_tastatur_$1.png" 2>/dev/null; }
orange() { [ "$(farbe "$1" "$2")" = FF8C00 ] && echo ja || echo nein; }
schwarz() { [ "$(farbe "$1" "$2")" = 000000 ] && echo ja || echo nein; }

# The focus starts at "N zeit"; the picture comes before it in the Tab order. Entered backwards
# the area starts at its last root; two more Shift+Tab reach the frequency cursor.
taste shift+Tab shift+Tab shift+Tab
[ "$lesen" = ja ] && pruefen "Cursor am Punkt 0" ja \
    "$(beginnt "Frequenz-Cursor: f / f s = 0.000000E+000   (Punkt 0)")"
for _ in $(seq 60); do xdotool key Right; done
sleep 0.5
schuss cursor
# Point 60 lies at column 771 + Round(200 · 60 / 399) = 801 of the magnitude chart.
pruefen "Cursorlinie bei Punkt 60" ja "$(orange 801 200)"
pruefen "keine Cursorlinie daneben" nein "$(orange 803 200)"
if [ "$lesen" = ja ]; then
    pruefen "Cursor am Punkt 60" ja "$(beginnt "Frequenz-Cursor: f / f s = 1.500000E-001   (Punkt 60)")"
    # |G| as the reading says it, against the tool's frequency response at point 60.
    gelesen=$(beschreibung | sed -n 's/.*; | G | = \([0-9.E+-]*\) .*/\1/p')
    erwartet=$(QT_QPA_PLATFORM=offscreen "$exportprogramm" frequenz "$ordner/TAKTOMAT05.DAT" |
        awk -F, '$1 == 60 { print $3 }')
    pruefen "|G| der Ablesung wie das Werkzeug" ja "$(awk -v a="$gelesen" -v b="$erwartet" \
        'BEGIN { d = (a - b) / b; print (a != "" && d < 1e-6 && d > -1e-6) ? "ja" : "nein " a " " b }')"
fi

# Tab: the zero pair, then the pole pair at 0.65 ± j0.6144, framed in orange at (352, 108).
taste Tab Tab
[ "$lesen" = ja ] && pruefen "Polstelle gewählt" ja "$(beginnt "Polstelle 1: z = 0.65 ± j0.614")"
bild
pruefen "Rahmen um die Polstelle" ja "$(orange 343 108)"
# Up to the line j0.62, three steps left to 0.62, four fine steps down to j0.616.
taste Up Left Left Left
taste shift+Down shift+Down shift+Down shift+Down
schuss polstelle
if [ "$lesen" = ja ]; then
    pruefen "Polstelle verschoben" ja "$(beginnt "Polstelle 1: z = 0.62 ± j0.616.")"
    # The data set's own description has the new product form too.
    pruefen "Produktform in der Beschreibung" ja \
        "$(beschreibung | grep -q 'Polstellen 0.0000; 0.6200 plus j 0.6160\.' && echo ja || echo nein)"
fi
# The cross stands at (349, 107) (0.62 + j0.616) and its mirror image at (349, 231), whose
# lower left end (344, 236) no vector of the cursor crosses.
pruefen "Polkreuz an der neuen Stelle" ja "$(schwarz 344 236)"
pruefen "Spiegelbild nicht mehr an der alten Stelle" nein "$(schwarz 352 230)"

# The Menu key: the plan's context menu at the pole; its fourth item is "Vielfachheit +1".
xdotool key Menu
sleep 0.5
schuss menue
taste Down Down Down Down Return
[ "$lesen" = ja ] && pruefen "Vielfachheit 2" ja \
    "$(beginnt "Polstelle 1: z = 0.62 ± j0.616, Vielfachheit 2")"
bild
pruefen "Eckquadrat der Vielfachheit 2" ja "$(schwarz 343 225)"
# Ctrl+Z through the menu bar, the focus staying in the picture.
taste ctrl+z
bild
pruefen "Rückgängig: kein Eckquadrat" nein "$(schwarz 343 225)"
taste Left
[ "$lesen" = ja ] && pruefen "nach Rückgängig weiter bedienbar" ja \
    "$(beginnt "Polstelle 1: z = 0.61 ± j0.616.")"

if [ "$fehler" -ne 0 ]; then
    bild
    cp "$arbeit/shot.png" /tmp/e2e_tastatur_fehler.png 2>/dev/null
    cat "$arbeit/programm.log" >&2
fi
exit "$fehler"
