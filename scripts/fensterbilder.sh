#!/usr/bin/env bash
# The README's and the handbook's pictures of the window, taken from the real program on an
# Xvfb screen of their own: the whole window with its menu bar, as a user sees it.
#
#   scripts/fensterbilder.sh TAKTOMAT DISPLAYNUMMER [ZIELORDNER]
#
# TAKTOMAT is the program (build/src/shell/taktomat), DISPLAYNUMMER a free X display number
# for Xvfb (85 gives :85), ZIELORDNER the folder the pictures go to (docs/ of this tree).
# Pictures: menueleiste.png (the menu Datei open), direkt_resonanz.png (the frequency cursor
# at the resonance), direkt_kontextmenue.png (the context menu on a pole), entwurf_maske.png
# (the design mask), entwurf_toleranzschema.png (a Cauer low-pass designed in the mask, in
# dB up to f/fs = 0.5) and uebersicht_200.png (the window at QT_SCALE_FACTOR=2 with the
# frequency cursor). The pictures the tool exports are made by taktomat-export instead.
set -euo pipefail

programm=$(realpath "$1")
anzeige=:$2
hier=$(dirname "$(realpath "$0")")
mkdir -p "${3:-$hier/../docs}"
ziel=$(realpath "${3:-$hier/../docs}")
for w in Xvfb xdotool import convert; do command -v "$w" >/dev/null || { echo "$w fehlt." >&2; exit 1; }; done

# The working folder and the processes this script started (Xvfb, the program) go on
# every exit.
arbeit=$(mktemp -d)
xvfb_pid=
programm_pid=
trap 'kill $programm_pid $xvfb_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$arbeit"' EXIT
mkdir -m 700 "$arbeit/xdg" "$arbeit/ordner"
export DISPLAY=$anzeige XDG_RUNTIME_DIR=$arbeit/xdg
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
cp "$hier/../docs/TAKTOMAT01.DAT" "$arbeit/ordner/TAKTOMAT01.DAT"

# Xvfb of the given size on the display; the display must be free.
xvfb_starten() { # <width>x<height>
    Xvfb "$anzeige" -screen 0 "$1x24" -nolisten tcp >"$arbeit/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "Xvfb startet nicht auf $anzeige:" >&2
    cat "$arbeit/xvfb.log" >&2
    exit 1
}
xvfb_beenden() {
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# The program with the resonant example; $fenster is its window, $ox, $oy the top-left
# corner of the picture below the menu bar on the screen, $s the screen pixels per picture
# pixel.
starten() { # <scale>
    s=$1
    (cd "$arbeit/ordner" && exec "$programm" TAKTOMAT01.DAT) >"$arbeit/programm.log" 2>&1 &
    programm_pid=$!
    fenster=
    for _ in $(seq 100); do
        fenster=$(xdotool search --name "^TAKTOMAT – " 2>/dev/null | head -n1 || true)
        [ -n "$fenster" ] && break
        sleep 0.1
    done
    [ -n "$fenster" ] || { cat "$arbeit/programm.log" >&2; exit 1; }
    sleep 1
    xdotool windowfocus --sync "$fenster"
    local X Y WIDTH HEIGHT SCREEN WINDOW # SCREEN and WINDOW as xdotool sets them, unused
    eval "$(xdotool getwindowgeometry --shell "$fenster")"
    fx=$X fy=$Y fb=$WIDTH fh=$HEIGHT
    ox=$X
    oy=$((Y + HEIGHT - 740 * s))
}
beenden() {
    kill "$programm_pid"
    wait "$programm_pid" 2>/dev/null || true
    programm_pid=
}
# The pointer to a picture pixel, then the xdotool commands that follow.
maus() { # <x> <y> [xdotool commands...]
    local x=$1 y=$2
    shift 2
    xdotool mousemove $((ox + s * x)) $((oy + s * y)) "$@"
}
# Opens a drop-down list of the window and picks its item by the keyboard: Home, then
# Down to the item.
auswaehlen() { # <x> <y> <item index>
    local tasten=(Home)
    for ((i = 0; i < $3; ++i)); do tasten+=(Down); done
    maus "$1" "$2" click 1 sleep 0.5 key "${tasten[@]}" Return sleep 0.8
}
# The whole window from the screen, menus and boxes over it included, after a wait (0.8 s
# unless given: a pointer resting longer over a chart brings its tooltip).
aufnehmen() { # <name> [seconds]
    sleep "${2:-0.8}"
    import -window root "$arbeit/schirm.png"
    convert "$arbeit/schirm.png" -crop "${fb}x${fh}+${fx}+${fy}" +repage "$ziel/$1"
    echo "$ziel/$1"
}

xvfb_starten 1024x768
starten 1
# The menu Datei over the overview.
xdotool mousemove $((fx + 25)) $((fy + 9)) click 1
aufnehmen menueleiste.png
xdotool key Escape
sleep 0.3
# f/fs up to 0.5; the frequency cursor at the resonance, point 89 at column 816.
auswaehlen 213 696 3
maus 815 200
maus 816 200
aufnehmen direkt_resonanz.png 0.3
# The context menu on the upper pole, 0.65 + j 0.61.
maus 352 108 click 3
aufnehmen direkt_kontextmenue.png
xdotool key Escape
sleep 0.3
# The design mask (the list's ninth item), then a Cauer low-pass with the mask's values,
# shown in dB.
auswaehlen 400 696 8
aufnehmen entwurf_maske.png
auswaehlen 340 195 3
maus 654 628 click 1
sleep 1.5
auswaehlen 213 696 3
maus 866 321 click 1
maus 600 600
aufnehmen entwurf_toleranzschema.png
beenden
xvfb_beenden

# 200 %: the window twice as large on a large screen, the frequency cursor over the
# magnitude chart near the resonance.
xvfb_starten 2560x1600
export QT_SCALE_FACTOR=2
starten 2
sleep 0.5
maus 792 150
maus 793 150
aufnehmen uebersicht_200.png 0.3
beenden
