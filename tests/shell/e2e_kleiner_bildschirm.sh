#!/usr/bin/env bash
# End to end on a 1280 x 720 Xvfb screen, too low for the picture at 100 %: the window
# starts scaled down, wholly on the screen, says so once over the shown window, and the zoom
# keys keep it there.
# Usage: e2e_kleiner_bildschirm.sh <path of taktomat>. Exit 77 (skipped) when Xvfb is not
# installed.
set -u

programm=$1
export XVFB_BILDSCHIRM=1280x720x24
source "$(dirname "$0")/xvfb_sitzung.sh"

auf_dem_schirm() { # <what>
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 1280 ] || [ $((Y + HEIGHT)) -gt 720 ]; then
        pruefen "$1: Fenster auf dem Bildschirm" "in 1280x720" "${WIDTH}x${HEIGHT}+$X+$Y"
    fi
}

programm_starten "$programm"
# The information stands over the shown window, not alone on an empty screen before it:
# while the box is up, the window is mapped and its bar is drawn (no window manager: the
# screen around it is black).
box_warten "Informationen" >/dev/null
pruefen "Fenster sichtbar unter der Box" IsViewable \
    "$(xwininfo -id "$fenster" | sed -n 's/^ *Map State: //p')"
eval "$(xdotool getwindowgeometry --shell "$fenster")"
bild
pruefen "Bild unter der Box" ja "$([ "$(farbe_schirm $((X + 5)) $((Y + HEIGHT - 5)))" != 000000 ] && echo ja || echo nein)"
box_bestaetigen "Informationen"
auf_dem_schirm "Start"
# The largest whole percent: the window fills the screen's height but for a few pixels.
[ "$HEIGHT" -gt 710 ] || pruefen "Fensterhöhe beim Start" ">710" "$HEIGHT"
# The bar's "Beenden" lies below the scaled picture, inside the window: the window colour
# around it is white, the button is not.
bild
pruefen "Leiste unten im Fenster" ja "$([ "$(farbe_schirm $((X + 980)) $((Y + 675)))" != ffffff ] && echo ja || echo nein)"

# Ctrl++ and Ctrl+0 cannot push it off the screen; Ctrl+- makes it smaller.
xdotool key ctrl+plus
sleep 0.5
auf_dem_schirm "Strg++"
xdotool key ctrl+0
sleep 0.5
auf_dem_schirm "Strg+0"
xdotool key ctrl+minus
sleep 0.5
auf_dem_schirm "Strg+-"
[ "$HEIGHT" -lt 720 ] || pruefen "kleiner nach Strg+-" "<720" "$HEIGHT"
exit $fehler
