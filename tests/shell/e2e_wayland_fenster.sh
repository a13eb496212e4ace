#!/usr/bin/env bash
# End to end on Wayland (weston, wayland_sitzung.sh): the window on an output too low for
# the picture at 100 %, with weston's panel at the bottom (or at the top with
# WAYLAND_PANEL=oben), which the client is not told of. For each way of starting (native:
# Qt's wayland plugin; xwayland: on xcb through weston's Xwayland) the window must lie
# wholly beside the panel, its lower edge and its bar's "Beenden" with both edges and its
# text on the screen, after the start and after Ctrl++, which may not grow it off the
# screen (a Wayland window cannot be moved back).
# The small-screen information is answered by Enter after the start.
# Usage: e2e_wayland_fenster.sh <path of taktomat> <output WxH> <QT_SCALE_FACTOR>
# native|xwayland... With $E2E_BILDER (a folder) the screenshots are kept there.
# Exit 77 (skipped) when Xvfb, weston, Xwayland or Qt's wayland plugin is missing.
set -u

programm=$(realpath "$1")
export WAYLAND_AUSGABE=$2
skalierung=$3
shift 3
source "$(dirname "$0")/wayland_sitzung.sh" compare

# The window ends on the screen: the desktop shows below it, or (a window that fills the
# free rows) its last row is the window's own margin below the picture, not the picture's
# white cut off.
unterkante_sichtbar() {
    if [ $((ry + rh)) -lt "$frei_unten" ] || [ "$(farbe_schirm $((rx + rw - 30)) $((ry + rh - 1)))" != FFFFFF ]; then
        echo ja
    else
        echo nein
    fi
}
beenden_pruefen() { # <what>
    [ -n "${E2E_BILDER:-}" ] && cp "$arbeit/shot.png" "$E2E_BILDER/wayland_${ausgabe}_$1.png"
    pruefen "$1: „Beenden“ ganz auf dem Schirm (Fenster ${rw}x$rh+$rx+$ry)" ja "$(beenden_sichtbar)"
    pruefen "$1: Unterkante des Fensters auf dem Schirm (Fenster ${rw}x$rh+$rx+$ry)" ja "$(unterkante_sichtbar)"
}

if [[ " $* " == *" xwayland "* ]]; then weston_starten --xwayland; else weston_starten; fi
export QT_SCALE_FACTOR=$skalierung
for art in "$@"; do
    programm_starten_wayland "$art" "$programm"
    ruhig_warten
    xdotool key Return
    ruhig_warten
    beenden_pruefen "$art-Start"
    # weston gives the keyboard to the window clicked: a click into the impulse response's
    # chart, which changes nothing.
    klicken $((rx + rw / 2)) $((ry + rh / 3))
    xdotool key ctrl+plus
    ruhig_warten
    beenden_pruefen "$art-Strg++"
    kill "$programm_pid"
    wait "$programm_pid" 2>/dev/null
    programm_pid=
    sleep 0.5
done
[ "$fehler" -ne 0 ] && cat "$arbeit/programm.log" >&2
exit "$fehler"
