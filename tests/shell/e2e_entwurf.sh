#!/usr/bin/env bash
# End to end: a Cauer low-pass designed in the design mask of the real program on its own
# Xvfb screen, driven with xdotool. The mask opens from the last item of the data-set list;
# the method is chosen in its first list, the other values are the mask's defaults (order 4,
# edge 0.1, Rp 1 dB, Rs 40 dB). Then: the overview shows the design (its poles in the plan)
# and the tolerance scheme hatched over the magnitude chart, also after the frequency axis
# is set to 0.5; dragging a pole changes the system and the scheme goes.
# Usage: e2e_entwurf.sh <path of taktomat>. Exit 77 (skipped) when Xvfb is not installed.
# E2E_BILD=<folder> keeps the screenshot of the design with its scheme there.
set -u

programm=$1
source "$(dirname "$0")/xvfb_sitzung.sh"

programm_starten "$programm"

# A pixel's colour in the newest screenshot, as rrggbb.
pixel() { farbe "$1" "$2" | cut -c1-6; }
# Whether the scheme hatches the row from (x, y) over six pixels: the hatch lines lie six
# pixels apart along a row, so one of them at least is reddish, its red clearly above green
# and blue.
rot() {
    local i h r g b
    for i in 0 1 2 3 4 5; do
        h=$(pixel $(($1 + i)) "$2")
        r=$((16#${h:0:2})) g=$((16#${h:2:2})) b=$((16#${h:4:2}))
        if [ $((r - g)) -gt 30 ] && [ $((r - b)) -gt 30 ]; then
            echo ja
            return
        fi
    done
    echo nein
}

bild
pruefen "vor dem Entwurf kein Schema im Sperrbereich" nein "$(rot 900 150)"

# "Filterentwurf", the ninth item; the mask covers the window with its lists on the left.
datensatzmenue filterentwurf
bild
cp "$arbeit/shot.png" "${E2E_BILD:-/tmp}/e2e_entwurf_maske.png" 2>/dev/null
# The panel covers the bottom bar: where the list "Datensatz" was is the panel's face now.
pruefen "Maske offen" "$(pixel 5 300)" "$(pixel 400 696)"
# Entwurfsverfahren: the fourth entry is Cauer.
auswaehlen 340 195 3
maus 654 628 click 1
sleep 1.5
maus 600 600
sleep 0.5
bild

# The plan holds the design's poles, 0.754 + j 0.244 at (362, 145) and 0.762 + j 0.550 at
# (363, 114), each a black cross.
pruefen "Pol 1" 000000 "$(pixel 362 145)"
pruefen "Pol 2" 000000 "$(pixel 363 114)"
# f/fs runs to 2: the stopband from 0.11 to 0.5 is columns 782 to 821, hatched above 0.01.
pruefen "Schema im Sperrbereich" ja "$(rot 800 150)"
pruefen "Spiegelbild des Sperrbereichs" ja "$(rot 840 150)"
# The passband 0 .. 0.1 (columns 771 to 781) is hatched below the ripple band's lower limit,
# 0.891 of the top (row 78).
pruefen "unter dem Welligkeitsband" ja "$(rot 775 150)"

# The frequency axis to 0.5 (fourth entry): a setting, so the scheme stays, now wider.
auswaehlen 213 696 3
maus 600 600
sleep 0.5
bild
pruefen "Schema nach fmax 0.5" ja "$(rot 900 150)"
# Now 0 .. 0.1 is columns 771 to 811: free between the limits (rows 50 to 78) but for the
# curve, hatched below.
pruefen "Welligkeitsband frei bei fmax 0.5" FFFFFF "$(pixel 800 62)"
pruefen "unter dem Welligkeitsband bei fmax 0.5" ja "$(rot 790 295)"
cp "$arbeit/shot.png" "${E2E_BILD:-/tmp}/e2e_entwurf_schema.png" 2>/dev/null

# In dB the stopband's limit, -40 dB, lies at row 152: hatched above, and the passband's
# ripple band (0 to -1 dB, rows 50 to 53) is free.
maus 866 321 click 1
maus 600 600
sleep 0.5
bild
pruefen "Schema in dB über -40 dB" ja "$(rot 900 140)"
pruefen "Sperrgrenze in dB" C80000 "$(pixel 900 152)"
pruefen "Durchlass in dB unter -1 dB" ja "$(rot 780 120)"
cp "$arbeit/shot.png" "${E2E_BILD:-/tmp}/e2e_entwurf_schema_db.png" 2>/dev/null

# Drag the pole at (362, 145) to (340, 150): the system is no longer the design.
ziehen "362 145" "358 146" "352 147" "346 149" "340 150"
sleep 0.2
bild
pruefen "Pol gezogen" 000000 "$(pixel 340 150)"
pruefen "Schema nach dem Ziehen fort" nein "$(rot 900 150)"
pruefen "Welligkeitsband nach dem Ziehen fort" nein "$(rot 790 295)"
cp "$arbeit/shot.png" "${E2E_BILD:-/tmp}/e2e_entwurf_gezogen.png" 2>/dev/null

if [ "$fehler" -ne 0 ]; then
    cp "$arbeit/shot.png" /tmp/e2e_entwurf_fehler.png 2>/dev/null
    cat "$arbeit/programm.log" >&2
fi
exit "$fehler"
