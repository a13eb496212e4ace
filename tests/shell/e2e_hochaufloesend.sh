#!/usr/bin/env bash
# End to end at 200 %: the real program with QT_SCALE_FACTOR=2 on a 2560 x 1600 Xvfb screen.
# Loads the resonator, checks that the picture is drawn at the screen's resolution (not
# doubled pixels), drags the upper pole from 0.65 + j 0.61 to 0.37 + j 0.81 at its scaled
# place, shows the frequency cursor over the magnitude chart, and keeps a screenshot.
# Usage: e2e_hochaufloesend.sh <path of taktomat> <the resonator's data set file>.
# Exit 77 (skipped) when Xvfb is not installed. With E2E_BILD=<folder> the window's picture
# is kept there as taktomat_200.png.
set -u

programm=$1
vorlage=$2
export XVFB_BILDSCHIRM=2560x1600x24
source "$(dirname "$0")/xvfb_sitzung.sh" cp
export QT_SCALE_FACTOR=2

cp "$vorlage" "$ordner/TAKTOMAT05.DAT"
programm_starten "$programm"

# The window's client area on the screen, in device pixels.
eval "$(xdotool getwindowgeometry --shell "$fenster")"
pruefen "Fensterbreite in Gerätepixeln" 2048 "$WIDTH"
# The picture lies below the menu bar, at the bottom of the window.
ox=$X
oy=$((Y + HEIGHT - 1480))
# Picture pixel -> screen pixel; the shared helpers then take screen pixels.
bx=0
by=0
sx() { echo $((ox + 2 * $1)); }
sy() { echo $((oy + 2 * $2)); }
# Whether the 4 x 4 screen pixels at a picture pixel hold a dark one.
dunkel() { # <x> <y>
    bild
    convert "$arbeit/shot.png" -crop "4x4+$(sx "$1" "$2")+$(sy "$1" "$2")" +repage -colorspace gray \
        -format "%[fx:minima.r<0.3?1:0]" info: | grep -q 1 && echo ja || echo nein
}

# Load the resonator (" Datensatz einlesen", the list holds 05 only).
einlesen=$(befehlsplatz einlesen) || exit 1
auswaehlen "$(sx 400 696)" "$(sy 400 696)" "$einlesen"
auswaehlen "$(sx 256 161)" "$(sy 256 161)" 0
sleep 0.5
pruefen "Polkreuz vor dem Ziehen" ja "$(dunkel 351 107)"

# Not doubled pixels: in the magnitude chart many 2 x 2 blocks of the screen are not of one
# colour. A doubled picture has none: scaled down by sampling and up again it is unchanged.
bild
convert "$arbeit/shot.png" -crop "584x680+$(sx 724 0)+$(sy 724 0)" +repage "$arbeit/betrag.png"
convert "$arbeit/betrag.png" -sample 50% -sample 200% "$arbeit/verdoppelt.png"
abweichend=$(compare -metric AE "$arbeit/betrag.png" "$arbeit/verdoppelt.png" null: 2>&1 | cut -d' ' -f1)
[ "${abweichend%.*}" -gt 2000 ] || pruefen "feiner als verdoppelte Pixel (abweichende Pixel)" ">2000" "$abweichend"

# Drag the upper pole at its scaled place, in steps as a hand would.
xdotool mousemove "$(sx 352 108)" "$(sy 352 108)" mousedown 1
for p in "348 104" "340 98" "330 92" "324 88"; do
    set -- $p
    xdotool mousemove "$(sx "$1" "$2")" "$(sy "$1" "$2")"
    sleep 0.1
done
xdotool mouseup 1
sleep 0.5
pruefen "Polkreuz nach dem Ziehen" ja "$(dunkel 323 87)"
pruefen "alte Stelle leer" nein "$(dunkel 351 107)"

# The frequency cursor: its orange line through the magnitude chart at the pointer.
xdotool mousemove "$(sx 850 200)" "$(sy 850 200)"
sleep 0.5
bild
orange=$(convert "$arbeit/shot.png" -crop "40x400+$(sx 840 60)+$(sy 840 60)" +repage \
    -format %c histogram:info: | grep -ci "#FF8C00")
pruefen "Frequenz-Cursor sichtbar" 1 "$orange"

if [ -n "${E2E_BILD:-}" ]; then
    convert "$arbeit/shot.png" -crop "2048x1480+$ox+$oy" +repage "$E2E_BILD/taktomat_200.png"
fi
exit $fehler
